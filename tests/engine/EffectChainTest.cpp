// The effect chain after the voices, measured from rendered audio: echo, drive, tone, formants,
// clipper, reverb, tail length and the sample rates that prepareToPlay accepts.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using rig::Engine;
using rig::Setting;

namespace
{
Engine engineWith (fixture::Record recording, std::initializer_list<Setting> settings, double sampleRate = rig::rate)
{
    Engine engine ({ std::move (recording) });
    for (const auto& s : settings)
        engine.set (s.id, s.value);
    engine.prepare (sampleRate);
    return engine;
}

double rms (const std::vector<float>& x, size_t from)
{
    double sum = 0.0;
    for (size_t i = from; i < x.size(); ++i)
        sum += (double) x[i] * x[i];
    return std::sqrt (sum / (double) (x.size() - from));
}
} // namespace

TEST (EffectChain, EchoRepeatsPingPongBetweenTheTwoLines)
{
    // At 48 kHz with time 0.5 the left line repeats after 24000 samples, the right one after
    // 1.13 × 24000 + 0.05371 × 48000 = 29698.08, each at 0.72 of the dry sound; with feedback each
    // repeat crosses to the other line.
    for (int channels : { 2, 1 })
    {
        auto engine = engineWith (rig::impulse(), { { "echo", 1.0f }, { "feedback", 0.5f }, { "time", 0.5f }, { "gain", 1.0f } });
        const auto audio = engine.play ({ { 0, rig::on (60) } }, 56000, channels);
        const auto left = rig::samples (audio, 0);
        const auto right = rig::samples (audio, channels - 1);
        const float dry = left[0];
        ASSERT_GT (dry, 0.0f);

        const float share = channels == 2 ? 0.72f : 0.36f; // a mono output gets the mean of the taps
        EXPECT_NEAR (left[24000], share * dry, 1e-7f) << channels;
        EXPECT_NEAR (right[29698] + right[29699], share * dry, 1e-7f) << channels;
        EXPECT_NEAR ((29698.0 * right[29698] + 29699.0 * right[29699]) / (right[29698] + right[29699]), 29698.08, 0.005);

        // Both lines' second repeats fall at 24000 + 29698.08 with half the level.
        EXPECT_NEAR (left[53698] + left[53699], (channels == 2 ? 1.0f : 2.0f) * 0.5f * share * dry, 1e-7f) << channels;

        int others = 0;
        for (int i = 1; i < 53698; ++i)
            if (i != 24000 && i != 29698 && i != 29699 && (left[(size_t) i] != 0.0f || right[(size_t) i] != 0.0f))
                ++others;
        EXPECT_EQ (others, 0) << channels;
    }
}

TEST (EffectChain, ClipperIsTheIdentityUpTo098AndBoundedBy1)
{
    const struct { float level; int voices; float expected; } cases[] = {
        { 0.5f, 1, 0.5f },
        { 0.97f, 1, 0.97f },
        { 0.99f, 1, 0.98f + 0.02f * std::tanh (0.5f) },
        { -0.99f, 1, -(0.98f + 0.02f * std::tanh (0.5f)) },
        { 0.5f, 4, 1.0f },
        { -0.5f, 12, -1.0f },
    };
    for (const auto& c : cases)
    {
        auto engine = engineWith (rig::constant (c.level), { { "gain", 1.0f } });
        std::vector<rig::Event> notes;
        for (int v = 0; v < c.voices; ++v)
            notes.push_back ({ 0, rig::on (50 + v) });
        const auto audio = engine.play (notes, 500);
        EXPECT_NEAR (audio.getSample (0, 499), c.expected, 2e-6f) << c.level << " × " << c.voices;
        EXPECT_EQ (audio.getSample (1, 499), audio.getSample (0, 499));
    }
}

TEST (EffectChain, DriveSaturatesWithTanh)
{
    const struct { float drive; float expected; } cases[] = {
        { 0.0f, 0.1f },
        { 0.5f, 0.1f + (std::tanh (5.0f * 0.1f) - 0.1f) * 0.5f },
        { 1.0f, std::tanh (0.9f) },
    };
    for (const auto& c : cases)
    {
        auto engine = engineWith (rig::constant (0.1f), { { "gain", 1.0f }, { "drive", c.drive } });
        EXPECT_NEAR (rig::samples (engine.play ({ { 0, rig::on (60) } }, 500))[499], c.expected, 1e-6f) << c.drive;
    }
}

TEST (EffectChain, ToneIsAOnePoleLowPassFrom220Hz)
{
    const struct { float tone; double cutoffHz; } cases[] = { { 0.0f, 220.0 }, { 0.5f, 220.0 * std::sqrt (85.0) }, { 1.0f, 0.0 } };
    const double hz = 5000.0;
    for (const auto& c : cases)
    {
        auto engine = engineWith (rig::sine (hz), { { "gain", 1.0f }, { "tone", c.tone } });
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) } }, 24000));

        double expectedGain = 1.0; // tone 1 opens the filter completely
        if (c.cutoffHz > 0.0)
        {
            const double a = 1.0 - std::exp (-juce::MathConstants<double>::twoPi * c.cutoffHz / rig::rate);
            const auto z = std::polar (1.0, -juce::MathConstants<double>::twoPi * hz / rig::rate);
            expectedGain = a / std::abs (1.0 - (1.0 - a) * z);
        }
        EXPECT_NEAR (rms (x, 4800) / (0.5 / std::sqrt (2.0)), expectedGain, 0.01 * expectedGain) << c.tone;
    }
}

TEST (EffectChain, FormantsAreSilentAtTheirDefaults)
{
    // "voice" 0.5 and "vowel" 0.45 give a formant mix of 0: the recording comes out as it is.
    auto recording = rig::sine (1234.5);
    const auto signal = recording.wav.signal;
    auto engine = engineWith (recording, { { "gain", 1.0f } });
    const auto x = rig::samples (engine.play ({ { 0, rig::on (60) } }, 4000));
    for (int i = 200; i < 4000; ++i)
        ASSERT_NEAR (x[(size_t) i], signal (i), 2e-7f) << i;

    auto coloured = engineWith (recording, { { "gain", 1.0f }, { "vowel", 1.0f } });
    const auto y = rig::samples (coloured.play ({ { 0, rig::on (60) } }, 4000));
    EXPECT_GT (std::abs (rms (y, 1000) - rms (x, 1000)), 0.01);
}

TEST (EffectChain, SpaceOffCutsTheReverbTailAndOnStartsClear)
{
    auto engine = engineWith (rig::impulse(), { { "space", 0.5f } });
    auto x = rig::samples (engine.play ({ { 0, rig::on (60) } }, 4000));
    EXPECT_GT (rms (x, 3000), 1e-5) << "the reverb rings on after the click";

    engine.set ("space", 0.0f);
    x = rig::samples (engine.play ({}, 2000));
    EXPECT_EQ (rig::lastAbove (x, 0.0f), -1);

    engine.set ("space", 0.5f);
    x = rig::samples (engine.play ({}, 2000));
    EXPECT_EQ (rig::lastAbove (x, 0.0f), -1);
}

TEST (EffectChain, TailLengthCoversReleaseEchoAndSpace)
{
    const auto t = [] (float time) { return 1.13 * (double) time + 0.05371; };
    const struct { std::vector<Setting> settings; double expected; } cases[] = {
        { {}, 0.045 + 0.005 },
        { { { "echo", 1.0f } }, (double) 0.045f + 0.005 + t (0.233f) * 11 + 0.012 },
        { { { "echo", 1.0f }, { "feedback", 0.0f } }, (double) 0.045f + 0.005 + t (0.233f) + 0.012 },
        { { { "echo", 0.00001f } }, (double) 0.045f + 0.005 },
        { { { "space", 0.3f } }, (double) 0.045f + 0.005 + 4.0 },
        { { { "release", 3.0f }, { "echo", 0.5f }, { "feedback", 0.85f }, { "time", 1.5f }, { "space", 1.0f } },
          3.005 + t (1.5f) * 55 + 0.012 + 4.0 },
    };
    for (const auto& c : cases)
    {
        Engine engine ({ rig::constant (0.5f) });
        for (const auto& s : c.settings)
            engine.set (s.id, s.value);
        EXPECT_NEAR (engine.processor().getTailLengthSeconds(), c.expected, 1e-6) << c.settings.size();
    }

    // Controller 12 counts as the echo amount, until the parameter moves.
    auto engine = engineWith (rig::constant (0.5f), {});
    engine.block (64, { { 0, rig::cc (12, 127) } });
    EXPECT_NEAR (engine.processor().getTailLengthSeconds(), (double) 0.045f + 0.005 + t (0.233f) * 11 + 0.012, 1e-6);
    engine.set ("gain", 0.5f); // another parameter moving leaves the echo override in place
    engine.block (64);
    EXPECT_NEAR (engine.processor().getTailLengthSeconds(), (double) 0.045f + 0.005 + t (0.233f) * 11 + 0.012, 1e-6);
    engine.set ("echo", 0.25f);
    engine.block (64);
    engine.set ("echo", 0.0f);
    engine.block (64);
    EXPECT_NEAR (engine.processor().getTailLengthSeconds(), (double) 0.045f + 0.005, 1e-6);
}

TEST (EffectChain, PrepareToPlayLimitsTheRate)
{
    // A three-second release lasts three seconds of samples at the rate the engine settled on.
    const struct { double offered; double used; } cases[] = {
        { 0.0, 1.0 }, { -5.0, 1.0 }, { 0.5, 1.0 }, { 1.0, 1.0 }, { 100.0, 100.0 }, { 44100.0, 44100.0 },
        { std::numeric_limits<double>::infinity(), 44100.0 }, { std::numeric_limits<double>::quiet_NaN(), 44100.0 },
        { 1.0e9, 384000.0 },
    };
    for (const auto& c : cases)
    {
        auto engine = engineWith (rig::constant (0.5f), { { "release", 3.0f } }, c.offered);
        const int expected = juce::roundToInt (3.0 * c.used);
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { 10, rig::off (60) } }, expected + 100, 2, 4096));
        EXPECT_NEAR (rig::lastAbove (x, 0.0f) - 10 + 1, expected, 2 + 0.003 * expected) << c.offered;
    }
}

TEST (EffectChain, TheReverbRunsSafelyAtTheLowestRates)
{
    // juce::Reverb's shortest line is empty below about 196 Hz; the engine must neither crash
    // nor lose the space effect there.
    for (double rate : { 0.0, 1.0, 60.0, 150.0, 195.0, 199.0, 250.0, 44100.0 })
    {
        auto dry = engineWith (rig::constant (0.5f), {}, rate);
        auto wet = engineWith (rig::constant (0.5f), { { "space", 0.5f } }, rate);
        const std::vector<rig::Event> notes { { 0, rig::on (60) }, { 500, rig::off (60) } };
        const auto withoutSpace = dry.play (notes, 2000);
        const auto withSpace = wet.play (notes, 2000);
        EXPECT_TRUE (rig::allFinite (withSpace)) << rate;
        EXPECT_NE (rig::samples (withSpace), rig::samples (withoutSpace)) << rate;
    }
}

TEST (EffectChain, TheRenderDoesNotDependOnTheBlockSize)
{
    // Hosts split the same performance into blocks of any size; the samples must not change.
    std::vector<rig::Event> performance;
    for (int k = 0; k < 14; ++k)
        performance.push_back ({ 700 * k + 3, rig::on (45 + 2 * k, 60 + 4 * k, 1 + k % 2) });
    performance.push_back ({ 4000, rig::cc (1, 100) });
    performance.push_back ({ 6001, juce::MidiMessage::pitchWheel (2, 4000) });
    performance.push_back ({ 9000, rig::off (47, 2) });
    performance.push_back ({ 15000, rig::cc (123, 0) });

    std::vector<float> reference;
    for (int block : { 4096, 1, 64, 333, 512, 1013 })
    {
        auto engine = engineWith (rig::sine (523.0), { { "drive", 0.6f }, { "echo", 0.7f }, { "feedback", 0.8f }, { "space", 0.5f },
                                                      { "vibrato", 0.4f }, { "glide", 0.2f }, { "vowel", 0.8f }, { "voice", 0.2f } });
        const auto x = rig::samples (engine.play (performance, 24000, 2, block));
        if (reference.empty())
            reference = x;
        else
            EXPECT_EQ (x, reference) << "blocks of " << block;
    }
}
