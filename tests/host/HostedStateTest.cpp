/*
 * Checks that a saved state brings parameter values back, first in the instance that wrote it and
 * then in a fresh one. The values are set, saved, changed and restored in that order, so the final
 * checks can pass only if the restore did the work.
 */
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
// Looks a parameter up by its shown name, so the test doesn't depend on its index; gives nullptr
// when no name matches.
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* param : plugin.getParameters())
        if (param->getName (100) == name)
            return param;
    return nullptr;
}
} // namespace

TEST (HostedState, ComesBackThroughTheHostInterface)
{
    auto plugin = host::load();
    ASSERT_NE (plugin, nullptr);
    auto* species = plugin->getParameters()[0];
    auto* gain = parameterNamed (*plugin, "Salida");
    auto* release = parameterNamed (*plugin, juce::String::fromUTF8 ("Liberaci\xc3\xb3n"));
    ASSERT_NE (gain, nullptr);
    ASSERT_NE (release, nullptr);

    // Choice 7 of 65: the value lies exactly on a step, so snapping to the nearest choice can't
    // move it.
    const auto chosenSpecies = 7.0f / 64.0f;
    species->setValueNotifyingHost (chosenSpecies);
    gain->setValueNotifyingHost (0.25f);
    release->setValueNotifyingHost (0.5f);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    ASSERT_GT (saved.getSize(), 0u);

    // Moves all three away from the saved values; without this a restore that did nothing would
    // pass.
    species->setValueNotifyingHost (0.0f);
    gain->setValueNotifyingHost (1.0f);
    release->setValueNotifyingHost (0.0f);

    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_NEAR (species->getValue(), chosenSpecies, 1.0e-6f);
    EXPECT_EQ (species->getText (species->getValue(), 100), species->getText (chosenSpecies, 100));
    EXPECT_NEAR (gain->getValue(), 0.25f, 1.0e-6f);
    EXPECT_NEAR (release->getValue(), 0.5f, 1.0e-6f);

    // A second instance, as a host reopening the project, gets the same state.
    auto reopened = host::load();
    ASSERT_NE (reopened, nullptr);
    reopened->setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_NEAR (reopened->getParameters()[0]->getValue(), chosenSpecies, 1.0e-6f);
    EXPECT_NEAR (parameterNamed (*reopened, "Salida")->getValue(), 0.25f, 1.0e-6f);
}
