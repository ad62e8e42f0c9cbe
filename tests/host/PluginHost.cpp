/*
 * Holds the bundle path for the whole test program and turns it into descriptions and prepared
 * instances. load scans the bundle through describe on each call, creates the instance, sets its
 * buses and only then prepares it for playing. setBundlePath must run before any call that relies
 * on the default path.
 */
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

juce::PluginDescription describe (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());
    EXPECT_EQ (found.size(), 1) << bundle.getFullPathName();
    // found deletes its descriptions on return, so the result is a copy.
    return found.isEmpty() ? juce::PluginDescription() : *found[0];
}

std::unique_ptr<juce::AudioPluginInstance> load (double rate, int block, juce::AudioChannelSet output, const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (describe (bundle), rate, block, error);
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
