#include "PluginHost.h"

#include <gtest/gtest.h>

namespace host
{
namespace
{
juce::File& storedBundle()
{
    static juce::File bundle;
    return bundle;
}
} // namespace

juce::File bundlePath() { return storedBundle(); }
void setBundlePath (const juce::File& bundle) { storedBundle() = bundle; }

juce::PluginDescription describe()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundlePath().getFullPathName());
    EXPECT_EQ (found.size(), 1) << bundlePath().getFullPathName();
    return found.isEmpty() ? juce::PluginDescription() : *found[0];
}

std::unique_ptr<juce::AudioPluginInstance> load (double rate, int block, juce::AudioChannelSet output)
{
    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (describe(), rate, block, error);
    EXPECT_NE (instance, nullptr) << error;
    if (instance == nullptr)
        return nullptr;

    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add (output);
    EXPECT_TRUE (instance->setBusesLayout (layout)) << output.getDescription();
    instance->prepareToPlay (rate, block);
    return instance;
}
} // namespace host
