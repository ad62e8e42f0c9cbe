// A bank of fewer than two recordings, seen through a real VST3 host connection: the bundle is
// copied into a folder of the test's own and its bank removed, damaged or replaced by a bank of
// one species. The species choice must then stay a sound one-choice parameter (value and default
// 0, never NaN, the one choice as its text whatever the host sets), and a note must play the one
// species or, without a bank, silence, never NaN.
#include "BankFixture.h"
#include "HostSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct SmallBankCase
{
    const char* label;
    std::function<void (const juce::File& bankFile)> placeBank;
    const char* onlyChoice;
    bool sounds;
};

/** The instrument's bundle copied into folder, with its bank left to placeBank. */
juce::File copyOfBundle (const juce::File& folder, const SmallBankCase& c)
{
    const auto copy = folder.getChildFile (host::bundlePath().getFileName());
    EXPECT_TRUE (host::bundlePath().copyDirectoryTo (copy));
    const auto bankFile = copy.getChildFile ("Contents/Resources/Quorrel Vantles.bank");
    EXPECT_TRUE (bankFile.existsAsFile()) << "the built bundle carries its bank";
    c.placeBank (bankFile);
    return copy;
}

/** The species value as the plug-in itself holds it: hosts read it back after a state restore. */
float speciesAfterRoundTrip (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    plugin.setStateInformation (state.getData(), (int) state.getSize());
    return plugin.getParameters()[0]->getValue();
}
} // namespace

TEST (HostedSmallBank, OneChoiceStaysSound)
{
    const SmallBankCase cases[] = {
        { "no bank", [] (const juce::File& bank) { bank.deleteFile(); }, "Banco de aves ausente", false },
        { "damaged bank", [] (const juce::File& bank) { bank.replaceWithText ("not a zip archive"); }, "Banco de aves ausente", false },
        { "bank of one species",
          [] (const juce::File& bank) { fixture::makeBank ({ fixture::sineRecord ("Ramphastos toco") }).writeTo (bank); },
          "Ramphastos toco", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        fixture::TempFolder folder;
        host::Session session (juce::AudioChannelSet::stereo(), copyOfBundle (folder.folder, c));
        ASSERT_NE (session.plugin, nullptr);
        auto* species = session.plugin->getParameters()[0];
        ASSERT_EQ (species->getName (100), "Especie");

        EXPECT_EQ (species->getDefaultValue(), 0.0f);
        EXPECT_EQ (species->getValue(), 0.0f);
        for (const float value : { 0.0f, 0.25f, 0.5f, 1.0f })
            EXPECT_EQ (species->getText (value, 100), c.onlyChoice) << "text at " << value;
        EXPECT_EQ (species->getValueForText (c.onlyChoice), 0.0f);

        for (const float value : { 0.7f, 1.0f, 0.5f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN() })
        {
            species->setValueNotifyingHost (value);
            session.render (0.05); // the change reaches the plug-in with the next block
            EXPECT_EQ (speciesAfterRoundTrip (*session.plugin), 0.0f) << "after the host set " << value;
        }

        const auto on = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);
        const auto played = session.render (0.5, &on);
        EXPECT_EQ (session.nonFinite, 0);
        if (c.sounds)
        {
            EXPECT_GT (host::peak (played), 0.05f);
        }
        else
        {
            EXPECT_EQ (host::peak (played), 0.0f);
        }
    }
}
