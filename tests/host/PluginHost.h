#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The built bundle, loaded through juce::VST3PluginFormat. The bundle path is the test program's
    first argument. */
namespace host
{
juce::File bundlePath();
void setBundlePath (const juce::File& bundle);

/** The bundle's one plug-in description; fails the current test when there is none. */
juce::PluginDescription describe (const juce::File& bundle = bundlePath());

/** A new instance of the bundle, prepared for rate and block size with the given output layout. */
std::unique_ptr<juce::AudioPluginInstance> load (double rate = 48000.0, int block = 512,
                                                 juce::AudioChannelSet output = juce::AudioChannelSet::stereo(),
                                                 const juce::File& bundle = bundlePath());
} // namespace host
