// The voices, measured from rendered audio: playback speed, envelopes, stealing, glide and loops.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>

using rig::Engine;

namespace
{
/** Frames read per output sample between from and to, from a ramp recording played at gain 1. */
std::vector<double> framesPerSample (const std::vector<float>& x, int from, int to)
{
    std::vector<double> steps;
    for (int i = from; i < to; ++i)
        steps.push_back ((double) (x[(size_t) i] - x[(size_t) i - 1]) * 65536.0);
    return steps;
}

double mean (const std::vector<double>& values)
{
    double sum = 0.0;
    for (auto v : values)
        sum += v;
    return sum / (double) values.size();
}
} // namespace

TEST (Voices, EachNoteReadsTheRecordingAtItsOwnSpeed)
{
    const struct { int note; double recordingRate; double expected; } cases[] = {
        { 48, 48000.0, 0.5 }, { 60, 48000.0, 1.0 }, { 72, 48000.0, 2.0 },
        { 67, 48000.0, std::pow (2.0, 7.0 / 12.0) }, { 60, 24000.0, 0.5 }, { 72, 96000.0, 4.0 },
    };

    for (const auto& c : cases)
    {
        auto recording = rig::ramp();
        recording.wav.sampleRate = c.recordingRate;
        Engine engine ({ recording });
        engine.set ("gain", 1.0f);
        engine.prepare();

        const auto x = rig::samples (engine.play ({ { 0, rig::on (c.note) } }, 2000));
        const auto steps = framesPerSample (x, 200, 2000); // past the 2 ms attack
        for (auto step : steps)
            ASSERT_NEAR (step, c.expected, 2e-3 * c.expected) << "note " << c.note << " at " << c.recordingRate;
        EXPECT_NEAR (mean (steps), c.expected, 1e-5 * c.expected) << "note " << c.note;
    }
}

TEST (Voices, AttackRisesLinearlyOverItsTime)
{
    for (float attack : { 0.002f, 0.01f, 0.25f })
    {
        Engine engine ({ rig::constant (0.5f) });
        engine.set ("gain", 1.0f);
        engine.set ("attack", attack);
        engine.prepare();

        const int length = juce::roundToInt (attack * rig::rate);
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) } }, length + 200));
        EXPECT_NEAR (x[0], 0.5f / (float) length, 1e-6f) << attack;
        EXPECT_NEAR (x[(size_t) length / 2 - 1], 0.25f, 1e-4f) << attack;
        EXPECT_LT (x[(size_t) length - 3], 0.5f) << attack;
        EXPECT_NEAR (x[(size_t) length + 1], 0.5f, 1e-6f) << attack;
    }
}

TEST (Voices, ReleaseFallsLinearlyToSilenceOverItsTime)
{
    for (float release : { 0.005f, 0.045f, 0.5f, 3.0f })
    {
        Engine engine ({ rig::constant (0.5f) });
        engine.set ("gain", 1.0f);
        engine.set ("release", release);
        engine.prepare();

        const int noteOff = 4800;
        const int length = juce::roundToInt (release * rig::rate);
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { noteOff, rig::off (60) } }, noteOff + length + 500));
        EXPECT_NEAR (x[(size_t) noteOff - 1], 0.5f, 1e-6f);
        // The level falls by one step on the note-off's own sample; the float steps of a long
        // release add up to a few tenths of a percent.
        const int half = length / 2;
        EXPECT_NEAR (x[(size_t) (noteOff + half)], 0.5f * (1.0f - (float) (half + 1) / (float) length),
                     length > 20000 ? 2e-3f : 1e-4f) << release;
        EXPECT_NEAR (rig::lastAbove (x, 0.0f) - noteOff + 1, length, juce::jmax (2.0, 0.003 * length)) << release;
    }
}

TEST (Voices, ANoteReleasedBeforeItsFirstSampleNeverSounds)
{
    Engine engine ({ rig::constant (0.5f) });
    engine.prepare();
    const auto x = rig::samples (engine.play ({ { 100, rig::on (60) }, { 100, rig::off (60) } }, 1000));
    EXPECT_EQ (rig::lastAbove (x, 0.0f), -1);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 1u);
}

TEST (Voices, TheThirteenthNoteStealsTheOldestVoice)
{
    Engine engine ({ rig::constant (0.5f) });
    engine.set ("gain", 0.1f);
    engine.prepare();

    // Voice k plays note 40 + k with velocity 10 (k + 1); the thirteenth note has velocity 127.
    std::vector<rig::Event> events;
    float heldVelocities = 0.0f;
    for (int k = 0; k < 12; ++k)
    {
        events.push_back ({ 0, rig::on (40 + k, 10 * (k + 1)) });
        heldVelocities += k > 0 ? (float) (10 * (k + 1)) / 127.0f : 0.0f;
    }
    const int steal = 1000;
    events.push_back ({ steal, rig::on (52, 127) });
    events.push_back ({ 3000, rig::off (40) }); // the stolen note: nothing left to release
    events.push_back ({ 5000, rig::off (41) }); // the next oldest, velocity 20

    const auto x = rig::samples (engine.play (events, 8000));
    const float stolenLevel = 0.05f * 10.0f / 127.0f;
    const float newLevel = 0.05f * 1.0f;
    const float afterSteal = 0.05f * heldVelocities + newLevel;
    EXPECT_NEAR (x[steal - 1], 0.05f * (heldVelocities + 10.0f / 127.0f), 1e-5f);
    EXPECT_NEAR (x[2999], afterSteal, 1e-5f);
    EXPECT_NEAR (x[4999], afterSteal, 1e-5f);
    EXPECT_NEAR (x[7999], afterSteal - 0.05f * 20.0f / 127.0f, 1e-5f);

    // The stolen voice's last sample continues and decays with a 0.45 ms time constant
    // (21.6 samples), while the new voice rises by 1/96 per sample.
    const float decay = (float) std::exp (-1.0 / 21.6);
    for (int k : { 0, 10, 22, 60 })
    {
        const float rising = newLevel * juce::jmin (1.0f, (float) (k + 1) / 96.0f);
        const float residual = stolenLevel * std::pow (decay, (float) k);
        EXPECT_NEAR (x[(size_t) (steal + k)], 0.05f * heldVelocities + rising + residual, 1e-5f) << k;
    }
}

TEST (Voices, GlideStartsFromTheNewestVoiceOfTheChannel)
{
    // Note 60 plays, then note 72 starts: the two ramps together read 1 + r frames per sample,
    // r being the new voice's ratio.
    const struct { float glide; int secondChannel; double expectedSum; } cases[] = {
        { 0.0f, 1, 3.0 },                               // no glide: straight at pitch
        { 1.0f, 1, 2.0 + (1.0 - std::exp (-100.0 / 48000.0)) }, // starts at ratio 1, 100 samples in
        { 1.0f, 2, 3.0 },                               // another channel: nothing to glide from
    };

    for (const auto& c : cases)
    {
        Engine engine ({ rig::ramp() });
        engine.set ("gain", 1.0f);
        engine.set ("glide", c.glide);
        engine.prepare();
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { 1000, rig::on (72, 127, c.secondChannel) } }, 1200));
        const auto steps = framesPerSample (x, 1100, 1101);
        EXPECT_NEAR (steps[0], c.expectedSum, 3e-3) << "glide " << c.glide << " channel " << c.secondChannel;
    }
}

TEST (Voices, ControllerFiveGlidesOverTwoSeconds)
{
    Engine engine ({ rig::ramp() });
    engine.set ("gain", 1.0f);
    engine.prepare();
    const auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { 500, rig::cc (5, 127) }, { 1000, rig::on (72) } }, 6000));
    // Two seconds of glide: after 4800 samples the new voice has moved 1 - e^(-0.05) of the octave.
    EXPECT_NEAR (framesPerSample (x, 5800, 5801)[0], 2.0 + (1.0 - std::exp (-4800.0 / 96000.0)), 3e-3);
    EXPECT_FLOAT_EQ (engine.get ("glide"), 0.0f);
}

TEST (Voices, LoopPointsFollowTheLoudPartOfTheRecording)
{
    const auto loud = [] (int from, int to) { return [from, to] (int f) { return f >= from && f <= to ? 0.5f : 0.001f; }; };
    const struct { const char* what; int frames; double sampleRate; std::function<float (int)> signal; LoopPoints expected; } cases[] = {
        { "loud middle", 48000, 48000.0, loud (10000, 19999), { 9520, 20719, 1200 } },
        { "loud to the end", 48000, 48000.0, loud (30000, 47999), { 29520, 47999, 1200 } },
        { "loud from the start", 20000, 8000.0, loud (0, 5000), { 0, 5120, 200 } },
        { "silence loops whole", 1000, 48000.0, [] (int) { return 0.0f; }, { 0, 999, 249 } },
        { "two frames", 2, 48000.0, [] (int f) { return (float) f; }, { 0, 1, 0 } },
    };

    for (const auto& c : cases)
    {
        BirdRecording recording;
        recording.sampleRate = c.sampleRate;
        recording.audio.setSize (1, c.frames);
        for (int i = 0; i < c.frames; ++i)
            recording.audio.setSample (0, i, c.signal (i));

        const auto points = VantlesProcessor::findLoopPoints (recording);
        EXPECT_EQ (points.start, c.expected.start) << c.what;
        EXPECT_EQ (points.end, c.expected.end) << c.what;
        EXPECT_EQ (points.fade, c.expected.fade) << c.what;
    }

    BirdRecording cleared;
    cleared.sampleRate = 48000.0;
    cleared.audio.setSize (1, 100);
    cleared.audio.clear();
    const auto points = VantlesProcessor::findLoopPoints (cleared);
    EXPECT_EQ (points.start, 0);
    EXPECT_EQ (points.end, 99);
    EXPECT_EQ (points.fade, 24);
}

TEST (Voices, AHeldNoteRepeatsItsLoopUntilReleased)
{
    // A 0.1 s ramp loops from its fade length to its last frame; a three-frame one has no room
    // for a crossfade and wraps straight back to its start.
    for (int frames : { 4800, 3 })
    {
        Engine engine ({ rig::ramp (frames) });
        engine.set ("gain", 1.0f);
        engine.prepare();
        const auto x = rig::samples (engine.play ({ { 0, rig::on (61) } }, 96000));
        const float top = (float) (frames - 1) / 65536.0f;
        float lowest = 1.0f, highest = 0.0f;
        for (size_t i = 90000; i < x.size(); ++i)
        {
            lowest = juce::jmin (lowest, x[i]);
            highest = juce::jmax (highest, x[i]);
        }
        EXPECT_GT (highest, 0.5f * top) << frames;
        EXPECT_LE (highest, top * 1.0001f) << frames;
        EXPECT_GE (lowest, 0.0f) << frames;
    }
}

TEST (Voices, TheLoopSeamCrossfadesWithEqualPower)
{
    // A flat recording loops from frame 0 to its last frame; across the fade before the seam the
    // end and the start are mixed as cos t and sin t, t going from 0 to π/2, so a flat input
    // swells to √2 halfway, then the wrap lands on the start side and the next pass does the same.
    const struct { double rate; int frames; int fade; } cases[] = {
        { 48000.0, 4801, 1200 }, // 25 ms
        { 44100.0, 4801, 1102 }, // 25 ms rounds to 1102 (halves to even)
        { 48000.0, 401, 100 },   // a quarter of a short loop
    };
    for (const auto& c : cases)
    {
        auto recording = rig::constant (0.5f, c.frames);
        recording.wav.sampleRate = c.rate;
        Engine engine ({ recording });
        engine.set ("gain", 1.0f);
        engine.prepare (c.rate);

        const int loopEnd = c.frames - 1;
        const int pass = loopEnd - c.fade;                      // frames from the wrap to the seam
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) } }, loopEnd + 2 * pass + 10));
        for (int seam : { loopEnd, loopEnd + pass, loopEnd + 2 * pass })
        {
            for (int d = 0; d < c.fade; ++d)
            {
                const double t = d * juce::MathConstants<double>::halfPi / c.fade;
                ASSERT_NEAR (x[(size_t) (seam - c.fade + d)], 0.5 * (std::cos (t) + std::sin (t)), 1e-6)
                    << "rate " << c.rate << ", " << d << " into the fade before " << seam;
            }
            EXPECT_EQ (x[(size_t) seam], 0.5f) << "after the wrap at " << seam;
            EXPECT_EQ (x[(size_t) (seam - c.fade - 1)], 0.5f) << "before the fade at " << seam;
        }
    }
}
