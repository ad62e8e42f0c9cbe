/*
 * Supplies recordings with known sample values and drives a processor through timed performances.
 * An Engine has its bank written first, then takes parameter values, then prepare, then rendering.
 * Rendering goes through one processBlock call per block; play only cuts a performance into such
 * blocks. The processor keeps its state between calls, so a second play continues the sound while
 * its event positions count from zero again.
 */
#include "EngineRig.h"

#include <cmath>

namespace rig
{
namespace
{
fixture::Record floatRecord (const juce::String& scientific, int frames, std::function<float (int)> signal)
{
    auto record = fixture::sineRecord (scientific, rate, frames);
    // Float samples keep the small steps of ramp exact, and let its values pass 1.0 after frame
    // 65536.
    record.wav.bitsPerSample = 32;
    record.wav.signal = std::move (signal);
    return record;
}
} // namespace

fixture::Record ramp (int frames)
{
    return floatRecord ("Ramp ramp", frames, [] (int frame) { return (float) frame / 65536.0f; });
}

fixture::Record constant (float value, int frames)
{
    return floatRecord ("Constant " + juce::String (value), frames, [value] (int) { return value; });
}

fixture::Record impulse (int frames)
{
    return floatRecord ("Impulse impulse", frames, [] (int frame) { return frame == 0 ? 1.0f : 0.0f; });
}

fixture::Record sine (double hz, int frames)
{
    return floatRecord ("Sine " + juce::String (hz), frames, [hz] (int frame)
    {
        // The phase comes from the frame number in double precision, so no error builds up over a
        // long recording.
        return 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * hz * frame / rate);
    });
}

juce::MidiMessage on (int note, int velocity, int channel) { return juce::MidiMessage::noteOn (channel, note, (juce::uint8) velocity); }
juce::MidiMessage off (int note, int channel) { return juce::MidiMessage::noteOff (channel, note); }
juce::MidiMessage cc (int controller, int value, int channel) { return juce::MidiMessage::controllerEvent (channel, controller, value); }

// The bank is declared before the processor, so it exists when the processor is constructed and
// outlives it.
Engine::Engine (std::vector<fixture::Record> records)
    : bankFile (fixture::makeBank (records)),
      instance (std::make_unique<VantlesProcessor>())
{
}

void Engine::set (const char* id, float value)
{
    // The host interface takes 0 to 1, hence the conversion; the id must name an existing
    // parameter.
    auto* parameter = instance->apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void Engine::setRawNormalised (const char* id, float normalised)
{
    instance->apvts.getParameter (id)->setValueNotifyingHost (normalised);
}

float Engine::get (const char* id) { return instance->apvts.getRawParameterValue (id)->load(); }

void Engine::prepare (double sampleRate, int maximumBlock) { instance->prepareToPlay (sampleRate, maximumBlock); }

juce::AudioBuffer<float> Engine::block (int numSamples, const std::vector<Event>& events, int channels)
{
    juce::AudioBuffer<float> audio (channels, numSamples);
    juce::MidiBuffer midi;
    // Events at the same sample keep their order in the list.
    for (const auto& event : events)
        midi.addEvent (event.message, event.sample);
    instance->processBlock (audio, midi);
    return audio;
}

juce::AudioBuffer<float> Engine::play (const std::vector<Event>& events, int numSamples, int channels, int blockSize)
{
    juce::AudioBuffer<float> out (channels, numSamples);
    for (int start = 0; start < numSamples; start += blockSize)
    {
        // The last block may be shorter: 6000 samples in blocks of 512 end with one of 368.
        const int n = juce::jmin (blockSize, numSamples - start);
        std::vector<Event> inBlock;
        // An event at 1000 lands in the block starting at 512, at position 488. Events outside the
        // performance are dropped.
        for (const auto& event : events)
            if (event.sample >= start && event.sample < start + n)
                inBlock.push_back ({ event.sample - start, event.message });

        const auto audio = block (n, inBlock, channels);
        for (int c = 0; c < channels; ++c)
            out.copyFrom (c, start, audio, c, 0, n);
    }
    return out;
}

std::vector<float> samples (const juce::AudioBuffer<float>& audio, int channel)
{
    const auto* x = audio.getReadPointer (channel);
    return { x, x + audio.getNumSamples() };
}

int lastAbove (const std::vector<float>& x, float threshold, int from)
{
    // Searching backwards makes the first hit the last index, counted from the start of x, not
    // from `from`.
    for (int i = (int) x.size() - 1; i >= from; --i)
        if (std::abs (x[(size_t) i]) > threshold)
            return i;
    return -1;
}

bool allFinite (const juce::AudioBuffer<float>& audio)
{
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (c, i)))
                return false;
    return true;
}
} // namespace rig
