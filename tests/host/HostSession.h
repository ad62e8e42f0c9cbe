#pragma once

#include "PluginHost.h"

#include <cmath>
#include <vector>

namespace host
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

/** Drives a loaded instance block by block and keeps everything it rendered, counting every
    sample of every channel that is NaN or infinite. */
struct Session
{
    explicit Session (juce::AudioChannelSet layout, const juce::File& bundle = bundlePath())
        : plugin (load (rate, blockSize, layout, bundle)),
          channels (layout.size())
    {
    }

    /** Renders about seconds of audio; a message, when given, goes at the start of the first block. */
    std::vector<float> render (double seconds, const juce::MidiMessage* message = nullptr)
    {
        std::vector<float> mono;
        const int blocks = (int) std::ceil (seconds * rate / blockSize);
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioBuffer<float> audio (channels, blockSize);
            juce::MidiBuffer midi;
            if (b == 0 && message != nullptr)
                midi.addEvent (*message, 0);
            plugin->processBlock (audio, midi);

            for (int i = 0; i < blockSize; ++i)
            {
                for (int c = 0; c < channels; ++c)
                    if (! std::isfinite (audio.getSample (c, i)))
                        ++nonFinite;
                mono.push_back (audio.getSample (0, i));
            }
        }
        return mono;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    int channels;
    int nonFinite = 0;
};

inline float peak (const std::vector<float>& x, size_t from = 0)
{
    float p = 0.0f;
    for (size_t i = from; i < x.size(); ++i)
        p = juce::jmax (p, std::abs (x[i]));
    return p;
}
} // namespace host
