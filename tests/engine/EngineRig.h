#pragma once

#include "BankFixture.h"
#include "engine/VantlesProcessor.h"

#include <vector>

/** Reaches the processor's window-event queue, whose time stamps a test cannot otherwise set. */
struct VantlesProcessorTestAccess
{
    /** Gives the events waiting in the queue the time stamps t0 + offsets (in queue order). */
    static void restampQueuedEvents (VantlesProcessor& processor, const std::vector<double>& offsetsMs)
    {
        int start1 = 0, size1 = 0, start2 = 0, size2 = 0;
        processor.uiFifo.prepareToRead ((int) offsetsMs.size(), start1, size1, start2, size2);
        for (int k = 0; k < size1 + size2; ++k)
            processor.uiEvents[k < size1 ? start1 + k : start2 + k - size1].timeMs = 1000.0 + offsetsMs[(size_t) k];
    }

    static int queuedEvents (VantlesProcessor& processor) { return processor.uiFifo.getNumReady(); }
};

namespace rig
{
constexpr double rate = 48000.0;

/** Recordings whose rendered output shows what the voices do. All are 32-bit float, 48 kHz. */
fixture::Record ramp (int frames = 48000);                    // value = frame / 65536: reads show the position
fixture::Record constant (float value, int frames = 96000);   // flat: the output is the envelope
fixture::Record impulse (int frames = 4800);                  // 1 at frame 0, silence after
fixture::Record sine (double hz, int frames = 96000);         // amplitude 0.5

/** A parameter value, in the parameter's own units. */
struct Setting
{
    const char* id;
    float value;
};

/** A note, controller or other message at a sample position of a performance. */
struct Event
{
    int sample;
    juce::MidiMessage message;
};

juce::MidiMessage on (int note, int velocity = 127, int channel = 1);
juce::MidiMessage off (int note, int channel = 1);
juce::MidiMessage cc (int controller, int value, int channel = 1);

/** A processor playing a bank written for it beside the test program. Parameters set before
    prepare() take effect at once; later ones ramp as a host's automation does. */
class Engine
{
public:
    explicit Engine (std::vector<fixture::Record> records);

    void set (const char* id, float value);        // in the parameter's own units
    void setRawNormalised (const char* id, float normalised);
    float get (const char* id);
    void prepare (double sampleRate = rate, int maximumBlock = 512);

    /** Renders numSamples in blocks, placing each event in the block that holds its sample. */
    juce::AudioBuffer<float> play (const std::vector<Event>& events, int numSamples, int channels = 2, int block = 512);

    /** One block of the given size with the given events (positions within the block). */
    juce::AudioBuffer<float> block (int numSamples, const std::vector<Event>& events = {}, int channels = 2);

    VantlesProcessor& processor() { return *instance; }

private:
    fixture::BankBesideExecutable bankFile;
    std::unique_ptr<VantlesProcessor> instance;
};

/** Samples of channel 0 (or the given channel) as a vector. */
std::vector<float> samples (const juce::AudioBuffer<float>& audio, int channel = 0);

/** The last index at which |x| exceeds the threshold, or -1. */
int lastAbove (const std::vector<float>& x, float threshold, int from = 0);

bool allFinite (const juce::AudioBuffer<float>& audio);
} // namespace rig
