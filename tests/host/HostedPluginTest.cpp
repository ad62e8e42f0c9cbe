/*
 * Checks what a host learns about the bundle without playing it: the scanned description, the
 * buses and the parameter list. Each test scans or loads the bundle again through host::describe
 * or host::load, so no plug-in state passes from one test to the next.
 */
#include "PluginHost.h"

#include <gtest/gtest.h>

TEST (HostedPlugin, DescribesItselfAsTheInstrument)
{
    const auto description = host::describe();
    EXPECT_EQ (description.name, "Quorrel Vantles");
    EXPECT_EQ (description.manufacturerName, "Trelvik Company");
    EXPECT_EQ (description.version, "0.2.3");
    EXPECT_EQ (description.category, "Instrument|Sampler");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST (HostedPlugin, OneStereoOutputAndMidiInput)
{
    auto plugin = host::load();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (plugin->getName(), "Quorrel Vantles");
    // The argument is isInput: true counts input buses, false counts output buses.
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());

    // The output here is the supported one, so only the added stereo input can be the reason for
    // the refusal.
    juce::AudioProcessor::BusesLayout withInput;
    withInput.inputBuses.add (juce::AudioChannelSet::stereo());
    withInput.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (withInput));
}

TEST (HostedPlugin, ListsItsParametersFirstAndInOrder)
{
    auto plugin = host::load();
    ASSERT_NE (plugin, nullptr);
    const auto& params = plugin->getParameters();
    // The literal is split after \xa1 because a hex escape takes in all hex digits that follow,
    // and the c of "cter" is one.
    const char* names[] = { "Especie", "Salida", "Tono", "Saturacion", "Eco", "Espacio", "Vocal",
                            "Car\xc3\xa1" "cter", "Portamento", "Vibrato", "Tiempo de eco", "Repeticiones",
                            "Ataque", "Liberaci\xc3\xb3n" };
    // More parameters may follow these; the assertion keeps the loop's indexes within the list.
    ASSERT_GE (params.size(), 14);
    for (int i = 0; i < 14; ++i)
    {
        EXPECT_EQ (params[i]->getName (100), juce::String::fromUTF8 (names[i])) << "parameter " << i;
        EXPECT_TRUE (params[i]->isAutomatable()) << "parameter " << i;
    }


    auto* species = params[0];
    // Parameter values run from 0 to 1, so with 65 steps choice i sits at i / 64: 0 is the first
    // species and 1 the last.
    EXPECT_EQ (species->getNumSteps(), 65);
    const auto toucan = species->getDefaultValue();
    EXPECT_EQ (species->getText (toucan, 100), "Toco Toucan");
    EXPECT_EQ (species->getText (0.0f, 100), "Spotted Sandpiper");
    EXPECT_EQ (species->getText (1.0f, 100), "White-crowned Sparrow");
}
