// The effect chain's numbers read back from rendered audio: the formant resonances and their
// shares, the reverb's settings, the length of the parameter ramps, the two echo times and the
// vibrato's rate and depth. Each is measured at the rates where a rate mistake would show.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using rig::Engine;
using rig::Setting;

namespace
{
constexpr double pi = juce::MathConstants<double>::pi;

/** A recording made at the host's rate, so that note 60 reads one frame per output sample. */
fixture::Record atRate (fixture::Record recording, double sampleRate)
{
    recording.wav.sampleRate = sampleRate;
    return recording;
}

std::vector<float> render (fixture::Record recording, const std::vector<Setting>& settings, double sampleRate,
                           const std::vector<rig::Event>& events, int numSamples, int channel = 0, int channels = 2)
{
    Engine engine ({ std::move (recording) });
    for (const auto& s : settings)
        engine.set (s.id, s.value);
    engine.prepare (sampleRate);
    return rig::samples (engine.play (events, numSamples, channels), channel);
}

/** The level of a voice's first sample at full velocity: one attack step of the shortest attack. */
float firstAttackStep (double sampleRate)
{
    return (float) (1.0 / juce::jmax ((double) 0.002f * sampleRate, 1.0));
}

/** The band output of a Chamberlin state-variable filter (low updated first, then high from the
    previous band, then band) for frequency coefficient f and damping q, at z = e^(jw). */
std::complex<double> chamberlinBand (double f, double q, double w)
{
    const auto zi = std::polar (1.0, -w); // z^-1
    const auto d = 1.0 - zi;
    return f * d / (d * d + f * q * zi * d + f * f * zi);
}

std::complex<double> spectrumAt (const std::vector<float>& x, double w)
{
    std::complex<double> sum;
    for (size_t n = 0; n < x.size(); ++n)
        sum += (double) x[n] * std::polar (1.0, -w * (double) n);
    return sum;
}

/** The weighted position and the sum of the samples in [from, to): where an interpolated tap put
    an impulse, and how loud. */
std::pair<double, double> centroidAndSum (const std::vector<float>& x, int from, int to)
{
    double sum = 0.0, weighted = 0.0;
    for (int i = from; i < to; ++i)
    {
        sum += x[(size_t) i];
        weighted += (double) i * x[(size_t) i];
    }
    return { sum != 0.0 ? weighted / sum : -1.0, sum };
}
} // namespace

TEST (MeasuredEffects, FormantsAreTwoResonancesMixedInTheirShares)
{
    // An impulse through the chain gives the formant stage's impulse response; its spectrum must
    // be the direct share plus the two resonances: y = u + mix × (0.55u + 0.45 b1 + 0.32 b2 − u),
    // resonances at (300 + 1000 vowel) K and (2400 − 1300 vowel) K Hz, K = 2^((voice − 0.5) × 1.5),
    // their frequency ratios limited to 0.16 and 0.18, dampings 0.65 and 0.70.
    const struct { double rate; float vowel, voice; } cases[] = {
        { 48000.0, 0.0f, 0.5f }, { 48000.0, 1.0f, 0.5f }, { 48000.0, 0.45f, 0.0f }, { 48000.0, 0.45f, 1.0f },
        { 44100.0, 0.3f, 0.8f }, { 44100.0, 0.45f, 0.5f }, // the defaults: no formant at all
        { 8000.0, 1.0f, 1.0f },  { 8000.0, 0.0f, 1.0f },   // both frequency limits, then the second alone
    };

    for (const auto& c : cases)
    {
        const auto x = render (atRate (rig::impulse(), c.rate), { { "gain", 1.0f }, { "vowel", c.vowel }, { "voice", c.voice } },
                               c.rate, { { 0, rig::on (60) } }, 4096);
        const double impulse = firstAttackStep (c.rate);

        const double k = std::pow (2.0, ((double) c.voice - 0.5) * 1.5);
        const double f1 = 2.0 * std::sin (pi * juce::jmin ((300.0 + 1000.0 * c.vowel) * k / c.rate, 0.16));
        const double f2 = 2.0 * std::sin (pi * juce::jmin ((2400.0 - 1300.0 * c.vowel) * k / c.rate, 0.18));
        const double mix = juce::jmin (1.0f, 2.0f * juce::jmax (std::abs (c.voice - 0.5f), std::abs (c.vowel - 0.45f)));

        double largestError = 0.0, worstHz = 0.0;
        for (double hz = 20.0; hz < 0.48 * c.rate; hz += c.rate / 997.0)
        {
            const double w = 2.0 * pi * hz / c.rate;
            const auto expected = (1.0 - mix) + mix * (0.55 + 0.45 * chamberlinBand (f1, 0.65, w) + 0.32 * chamberlinBand (f2, 0.70, w));
            const double error = std::abs (spectrumAt (x, w) / impulse - expected);
            if (error > largestError)
            {
                largestError = error;
                worstHz = hz;
            }
        }
        EXPECT_LT (largestError, 1e-3) << "at " << worstHz << " Hz; rate " << c.rate << " vowel " << c.vowel << " voice " << c.voice;
    }
}

TEST (MeasuredEffects, TheSpaceIsAJuceReverbWithTheInstrumentsSettings)
{
    // The chain before the reverb does not depend on "space", so the render without it, passed
    // through a reverb made here with the instrument's settings, must give the render with it,
    // sample for sample (gain 1 and levels below the clipper's knee leave the reverb's output as
    // it is).
    const struct { double rate; float space; int channels; } cases[] = {
        { 48000.0, 0.5f, 2 }, { 44100.0, 1.0f, 2 }, { 96000.0, 0.2f, 1 },
    };
    const std::vector<rig::Event> notes { { 0, rig::on (60, 64) }, { 9000, rig::on (67, 48) }, { 12000, rig::off (60) }, { 15000, rig::off (67) } };

    for (const auto& c : cases)
    {
        std::vector<std::vector<float>> dry, wet;
        for (int ch = 0; ch < c.channels; ++ch)
        {
            dry.push_back (render (rig::sine (523.0), { { "gain", 1.0f } }, c.rate, notes, 40000, ch, c.channels));
            wet.push_back (render (rig::sine (523.0), { { "gain", 1.0f }, { "space", c.space } }, c.rate, notes, 40000, ch, c.channels));
        }

        juce::Reverb reverb;
        juce::Reverb::Parameters settings;
        settings.roomSize = 0.55f;
        settings.damping = 0.52f;
        settings.wetLevel = 0.24f * c.space;
        settings.dryLevel = 0.5f;
        settings.width = 0.9f;
        settings.freezeMode = 0.0f;
        reverb.setParameters (settings);
        reverb.setSampleRate (c.rate); // after the settings, so the room starts at them, no glide
        if (c.channels == 2)
            reverb.processStereo (dry[0].data(), dry[1].data(), (int) dry[0].size());
        else
            reverb.processMono (dry[0].data(), (int) dry[0].size());

        for (int ch = 0; ch < c.channels; ++ch)
        {
            EXPECT_EQ (wet[(size_t) ch], dry[(size_t) ch]) << "rate " << c.rate << " space " << c.space << " channel " << ch;
            EXPECT_GT (rig::lastAbove (wet[(size_t) ch], 1e-4f), 15000 + 2160 + 2000) << "the room rings on after the notes";
        }
    }
}

TEST (MeasuredEffects, ParameterChangesRampOver12Milliseconds)
{
    // A flat recording held while a parameter moves: the output moves linearly for
    // floor(0.012 × rate) samples and stands at the new value from the last of them on.
    const struct { double rate; const char* id; float from, to; int rampSamples; } cases[] = {
        { 44100.0, "gain", 1.0f, 0.5f, 529 }, { 96000.0, "gain", 1.0f, 0.5f, 1152 },
        { 44100.0, "drive", 0.0f, 0.4f, 529 }, { 96000.0, "drive", 0.0f, 0.4f, 1152 },
    };

    for (const auto& c : cases)
    {
        Engine engine ({ atRate (rig::constant (0.5f, 40000), c.rate) });
        engine.set ("gain", 0.8f);
        engine.set (c.id, c.from);
        engine.prepare (c.rate);
        engine.play ({ { 0, rig::on (60) } }, 6000);

        engine.set (c.id, c.to);
        const auto x = rig::samples (engine.block (4096));
        const float settled = x.back();
        ASSERT_NE (x[0], settled) << c.id;

        int firstSettled = 0;
        while (x[(size_t) firstSettled] != settled)
            ++firstSettled;
        EXPECT_EQ (firstSettled + 1, c.rampSamples) << c.id << " at " << c.rate;
        for (size_t i = (size_t) firstSettled; i < x.size(); ++i)
            ASSERT_EQ (x[i], settled) << c.id << " at " << c.rate << ", sample " << i;
    }

    // Linear: halfway through the gain ramp the output is halfway (to the float rounding that 264
    // additions of the step collect, a small fraction of one step).
    Engine engine ({ atRate (rig::constant (0.5f, 40000), 44100.0) });
    engine.set ("gain", 1.0f);
    engine.prepare (44100.0);
    engine.play ({ { 0, rig::on (60) } }, 6000);
    engine.set ("gain", 0.5f);
    const auto x = rig::samples (engine.block (1024));
    EXPECT_NEAR (x[263], 0.5f * (1.0f - 0.5f * 264.0f / 529.0f), 2e-5f);
}

TEST (MeasuredEffects, EchoLinesRepeatAfterTheirTimesAtEveryRate)
{
    // The left line repeats after time × rate samples, the right one after 1.13 times that plus
    // 53.71 ms; each repeat is 0.72 of the dry sound, spread over two samples by the
    // interpolated tap so that its centroid falls on the fractional delay.
    const struct { double rate; float time; double left, right; } cases[] = {
        { 44100.0, 0.5f, 22050.0, 27285.111 }, { 44100.0, 0.02f, 882.0, 3365.271 },
        { 96000.0, 0.5f, 48000.0, 59396.16 }, { 96000.0, 1.5f, 144000.0, 167876.16 },
    };

    for (const auto& c : cases)
    {
        const int length = (int) c.right + 100;
        const std::vector<Setting> settings { { "gain", 1.0f }, { "echo", 1.0f }, { "feedback", 0.0f }, { "time", c.time } };
        const auto left = render (atRate (rig::impulse(), c.rate), settings, c.rate, { { 0, rig::on (60) } }, length, 0);
        const auto right = render (atRate (rig::impulse(), c.rate), settings, c.rate, { { 0, rig::on (60) } }, length, 1);
        const float dry = left[0];
        ASSERT_EQ (dry, firstAttackStep (c.rate));

        const auto [leftAt, leftSum] = centroidAndSum (left, 1, length);
        const auto [rightAt, rightSum] = centroidAndSum (right, 1, length);
        EXPECT_NEAR (leftAt, c.left, 0.02) << c.rate << " / " << c.time;
        EXPECT_NEAR (rightAt, c.right, 0.02) << c.rate << " / " << c.time;
        EXPECT_NEAR (leftSum, 0.72 * dry, 1e-7) << c.rate << " / " << c.time;
        EXPECT_NEAR (rightSum, 0.72 * dry, 1e-7) << c.rate << " / " << c.time;
    }
}

TEST (MeasuredEffects, VibratoSwingsAt54HzUpTo012Octave)
{
    // A ramp recording read at a vibrato's pitch: the frames read per sample are
    // 2^(sin(2π × 5.4 Hz × t) × depth × 0.12). Rounding makes single steps noisy, so the rate is
    // measured from the upward crossings of a short moving average, the depth from its extremes.
    const struct { double rate; float depth; } cases[] = { { 48000.0, 1.0f }, { 44100.0, 0.5f } };
    for (const auto& c : cases)
    {
        const auto x = render (atRate (rig::ramp (110000), c.rate), { { "gain", 0.5f }, { "vibrato", c.depth } }, c.rate,
                               { { 0, rig::on (60) } }, (int) (2.0 * c.rate));

        std::vector<double> octaves;
        for (size_t i = 200; i < x.size(); ++i)
            octaves.push_back (std::log2 ((double) (x[i] - x[i - 1]) * 65536.0 / 0.5));

        constexpr int half = 400;
        std::vector<double> smooth;
        double sum = 0.0;
        for (int i = 0; i < (int) octaves.size(); ++i)
        {
            sum += octaves[(size_t) i];
            if (i >= 2 * half + 1)
                sum -= octaves[(size_t) (i - 2 * half - 1)];
            if (i >= 2 * half)
                smooth.push_back (sum / (2 * half + 1));
        }

        std::vector<size_t> upward;
        double deepest = 0.0;
        for (size_t i = 1; i < smooth.size(); ++i)
        {
            if (smooth[i - 1] < 0.0 && smooth[i] >= 0.0)
                upward.push_back (i);
            deepest = juce::jmax (deepest, std::abs (smooth[i]));
        }

        ASSERT_GE (upward.size(), 8u) << c.rate;
        const double hz = (double) (upward.size() - 1) * c.rate / (double) (upward.back() - upward.front());
        EXPECT_NEAR (hz, 5.4, 0.01) << c.rate;
        EXPECT_NEAR (deepest, 0.12 * c.depth, 0.002 * c.depth) << c.rate;
    }
}
