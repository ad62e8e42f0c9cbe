// One busy performance rendered bit for bit as the engine renders it today: notes past the
// voice count, glide, bends, the sustain pedal, every controller, every effect and parameter
// moves in the middle of notes, at two rates, in mono and stereo and in odd block sizes. Hosts
// compare renders, so a changed rounding (a float where a double was, an operation reordered)
// is a change of the instrument even when every measured property still holds.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>

using rig::Engine;
using rig::Event;

namespace
{
/** Recordings made of integer steps only, so that writing them involves no library maths:
    a quiet lead-in, a loud middle and a fading end give the loop finder something to find. */
fixture::Record synthetic (const juce::String& scientific, double sampleRate, int frames, int period, int seed)
{
    auto record = fixture::sineRecord (scientific, sampleRate, frames);
    record.wav.bitsPerSample = 32;
    record.wav.signal = [frames, period, seed] (int frame)
    {
        const int phase = frame % period;
        const float triangle = (float) (phase < period / 2 ? phase : period - phase) / (float) (period / 2) - 0.5f;
        const auto noise = (float) (((unsigned) (frame + seed) * 1103515245u + 12345u) >> 16 & 0x7fff) / 32768.0f - 0.5f;
        const int quarter = frames / 4;
        const float envelope = frame < quarter / 2 ? 0.01f
                             : frame < 3 * quarter ? 0.8f
                             : 0.8f * (float) (frames - frame) / (float) quarter;
        return envelope * (0.7f * triangle + 0.2f * noise);
    };
    return record;
}

/** A parameter move between blocks: it takes effect at the first block that starts at or after
    the sample, as a host's automation does. */
struct Move
{
    int sample;
    const char* id;
    float value;
};

struct Performance
{
    std::vector<Event> events;
    std::vector<Move> moves;
    int length;
};

/** The performance, its times in milliseconds turned into samples at the given rate. */
Performance busyPerformance (double rate)
{
    const auto at = [rate] (double ms) { return juce::roundToInt (ms * rate / 1000.0); };
    Performance p;
    p.length = at (1400.0);

    // Fourteen overlapping notes on two channels: the thirteenth and fourteenth steal.
    for (int k = 0; k < 14; ++k)
        p.events.push_back ({ at (15.0 * k), rig::on (40 + 3 * k, 40 + 6 * k, 1 + k % 2) });
    p.events.push_back ({ at (120.0), juce::MidiMessage::pitchWheel (1, 3000) });
    p.events.push_back ({ at (150.0), rig::cc (64, 100) });       // sustain down on channel 1
    p.events.push_back ({ at (160.0), rig::off (40) });
    p.events.push_back ({ at (170.0), rig::off (46) });
    p.events.push_back ({ at (180.0), rig::off (43, 2) });
    p.events.push_back ({ at (200.0), rig::cc (1, 90) });         // vibrato
    p.events.push_back ({ at (220.0), rig::cc (5, 30, 2) });      // glide
    p.events.push_back ({ at (240.0), rig::cc (7, 110) });        // gain
    p.events.push_back ({ at (260.0), rig::cc (12, 70) });        // echo
    p.events.push_back ({ at (280.0), rig::cc (13, 20) });        // voice character
    p.events.push_back ({ at (300.0), rig::cc (64, 0) });         // sustain up
    p.events.push_back ({ at (310.0), juce::MidiMessage::pitchWheel (2, 14000) });
    p.events.push_back ({ at (330.0), rig::on (79, 127, 2) });
    p.events.push_back ({ at (340.0), juce::MidiMessage::programChange (1, 5) }); // ignored
    p.events.push_back ({ at (400.0), rig::cc (123, 0, 2) });     // all notes off on channel 2
    p.events.push_back ({ at (450.0), rig::on (62, 90) });
    p.events.push_back ({ at (452.0), rig::on (62, 70) });
    p.events.push_back ({ at (520.0), rig::off (62) });
    p.events.push_back ({ at (600.0), rig::cc (120, 0) });        // all sound off on channel 1
    p.events.push_back ({ at (610.0), rig::on (57, 100) });
    p.events.push_back ({ at (640.0), rig::on (64, 100, 3) });
    p.events.push_back ({ at (800.0), rig::on (52, 110) });        // plays the second species
    p.events.push_back ({ at (900.0), rig::off (57) });
    p.events.push_back ({ at (950.0), rig::off (64, 3) });
    p.events.push_back ({ at (1000.0), juce::MidiMessage::pitchWheel (1, 8192) });
    p.events.push_back ({ at (1100.0), rig::off (52) });

    p.moves = {
        { at (100.0), "drive", 0.5f },  { at (350.0), "tone", 0.45f }, { at (380.0), "time", 0.09f },
        { at (420.0), "feedback", 0.7f }, { at (480.0), "vowel", 0.9f }, { at (500.0), "gain", 0.6f },
        { at (550.0), "attack", 0.03f }, { at (560.0), "release", 0.3f }, { at (650.0), "space", 0.0f },
        { at (700.0), "space", 0.6f },  { at (750.0), "species", 1.0f }, { at (760.0), "glide", 0.0f },
        { at (850.0), "echo", 0.2f },   { at (870.0), "vibrato", 0.0f }, { at (1050.0), "voice", 0.9f },
    };
    return p;
}

juce::AudioBuffer<float> perform (Engine& engine, const Performance& p, int channels, int blockSize)
{
    juce::AudioBuffer<float> out (channels, p.length);
    size_t nextMove = 0;
    for (int start = 0; start < p.length; start += blockSize)
    {
        for (; nextMove < p.moves.size() && p.moves[nextMove].sample <= start; ++nextMove)
            engine.set (p.moves[nextMove].id, p.moves[nextMove].value);

        const int n = juce::jmin (blockSize, p.length - start);
        std::vector<Event> inBlock;
        for (const auto& event : p.events)
            if (event.sample >= start && event.sample < start + n)
                inBlock.push_back ({ event.sample - start, event.message });
        const auto audio = engine.block (n, inBlock, channels);
        for (int c = 0; c < channels; ++c)
            out.copyFrom (c, start, audio, c, 0, n);
    }
    return out;
}

std::uint32_t bitsOf (float x)
{
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

/** FNV-1a over the bit patterns of every sample, channel after channel. */
std::uint64_t digestOf (const juce::AudioBuffer<float>& audio)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            for (auto bits = bitsOf (audio.getSample (c, i)), k = 0u; k < 4; ++k, bits >>= 8)
                hash = (hash ^ (bits & 0xffu)) * 1099511628211ull;
    return hash;
}

struct Golden
{
    double rate;
    int channels;
    int block;
    std::uint64_t digest;
    std::uint32_t probes[4]; // bit patterns of channel 0 at the probe times below
};

constexpr double probeMs[4] = { 130.0, 470.0, 820.0, 1390.0 };

const Golden goldens[] = {
    { 44100.0, 2, 333, 0xc67e336713ce463dull, { 0xbbde8b4cu, 0x3f0b2427u, 0x3e8e0e0eu, 0xbccf450du } },
    { 44100.0, 1, 1013, 0xa46f986edc94c4bcull, { 0xbbdfe210u, 0x3f01d5f3u, 0x3ea0af19u, 0xbc94dfe8u } },
    { 96000.0, 2, 1013, 0x71df6f2249205412ull, { 0xbbfa6aa9u, 0x3efa3d1du, 0x3e8e08bcu, 0xbc5aa9e3u } },
    { 96000.0, 1, 333, 0x83faa89f687dd7efull, { 0xbbfbda6eu, 0x3ee3c93bu, 0x3ea3a026u, 0xbb39e376u } },
};
} // namespace

TEST (GoldenRender, TheBusyPerformanceRendersBitForBitAsStored)
{
    for (const auto& g : goldens)
    {
        Engine engine ({ synthetic ("Golden first", 32000.0, 24000, 73, 1), synthetic ("Golden second", 48000.0, 30000, 50, 7) });
        for (const rig::Setting& s : { rig::Setting { "gain", 0.9f }, { "tone", 0.85f }, { "echo", 0.4f }, { "space", 0.35f },
                                       { "vowel", 0.7f }, { "voice", 0.3f }, { "glide", 0.05f }, { "vibrato", 0.2f },
                                       { "time", 0.12f }, { "feedback", 0.6f }, { "attack", 0.01f }, { "release", 0.2f } })
            engine.set (s.id, s.value);
        engine.prepare (g.rate);

        const auto p = busyPerformance (g.rate);
        const auto audio = perform (engine, p, g.channels, g.block);
        ASSERT_TRUE (rig::allFinite (audio));
        EXPECT_GT (audio.getMagnitude (0, p.length), 0.1f) << "the performance is heard";

        std::ostringstream actual;
        actual << "{ " << g.rate << ".0, " << g.channels << ", " << g.block << ", 0x" << std::hex << std::setfill ('0')
               << std::setw (16) << digestOf (audio) << "ull, {";
        bool same = digestOf (audio) == g.digest;
        for (int k = 0; k < 4; ++k)
        {
            const auto sample = audio.getSample (0, juce::roundToInt (probeMs[k] * g.rate / 1000.0));
            actual << " 0x" << std::setw (8) << bitsOf (sample) << "u" << (k < 3 ? "," : "");
            EXPECT_EQ (bitsOf (sample), g.probes[k]) << "at " << probeMs[k] << " ms: " << sample << ", rate " << g.rate
                                                     << ", " << g.channels << " channels";
            same = same && bitsOf (sample) == g.probes[k];
        }
        actual << " } },";
        EXPECT_TRUE (same) << "rendered: " << actual.str();
    }
}
