// Notes played in the window: the keyboard state is pressed on the test thread, as the message
// thread would, and the next block plays the queued events.
#include "EngineRig.h"

#include <gtest/gtest.h>

using rig::Engine;

namespace
{
constexpr float gainDefault = 0.8f;
constexpr int releaseSamples = 2160;

Engine flatEngine (float attackSeconds = 0.002f)
{
    Engine engine ({ rig::constant (0.5f) });
    engine.set ("attack", attackSeconds);
    engine.prepare();
    return engine;
}

float voiceLevel (float velocityByte) { return 0.5f * gainDefault * velocityByte / 127.0f; }

/** Sample positions where a new voice starts: the rising slope grows by one voice's step. */
std::vector<int> onsets (const std::vector<float>& x, float stepOfOneVoice)
{
    std::vector<int> found;
    float previousSlope = 0.0f, previous = 0.0f;
    for (size_t i = 0; i < x.size(); ++i)
    {
        const float slope = x[i] - previous;
        if (slope - previousSlope > 0.5f * stepOfOneVoice)
            found.push_back ((int) i);
        previousSlope = slope;
        previous = x[i];
    }
    return found;
}
} // namespace

TEST (WindowEvents, QueuedEventsLandInProportionToTheirTimes)
{
    const struct { std::vector<double> timesMs; int blockSize; std::vector<int> positions; } cases[] = {
        { { 0.0, 2.0, 10.0 }, 481, { 0, 96, 480 } },
        { { 5.0 }, 481, { 0 } },
        { { 0.0, 1.0 }, 101, { 0, 100 } },
        { { 0.0, 0.0, 0.0004 }, 64, { 0, 0, 25 } }, // a spread below 1 µs is taken as 1 µs
    };

    for (const auto& c : cases)
    {
        auto engine = flatEngine (1.0f); // a one-second attack: every voice adds a slope
        auto& keys = engine.processor().keyboardState;
        for (size_t k = 0; k < c.timesMs.size(); ++k)
            keys.noteOn (1, 60 + (int) k, 1.0f);
        VantlesProcessorTestAccess::restampQueuedEvents (engine.processor(), c.timesMs);

        const auto x = rig::samples (engine.block (c.blockSize));
        const float step = voiceLevel (127.0f) / 48000.0f;
        std::vector<int> expectedOnsets;
        for (int p : c.positions)
            if (expectedOnsets.empty() || expectedOnsets.back() != p)
                expectedOnsets.push_back (p);
        EXPECT_EQ (onsets (x, step), expectedOnsets) << c.blockSize;
        EXPECT_EQ (engine.processor().noteOnCount.load(), c.timesMs.size());
    }
}

TEST (WindowEvents, PadAndPreviewVelocities)
{
    const struct { int channel; float velocity; float byte; } cases[] = {
        { 1, 0.86f, 109.0f }, { 16, 0.9f, 114.0f }, { 1, 1.0f, 127.0f }, { 1, 0.5f, 64.0f },
    };
    for (const auto& c : cases)
    {
        auto engine = flatEngine();
        engine.processor().keyboardState.noteOn (c.channel, 60, c.velocity);
        const auto x = rig::samples (engine.block (512));
        EXPECT_NEAR (x[511], voiceLevel (c.byte), 1e-6f) << c.velocity;
    }

    auto engine = flatEngine();
    engine.processor().setPreviewNote (true);
    EXPECT_TRUE (engine.processor().keyboardState.isNoteOn (16, 60));
    EXPECT_NEAR (rig::samples (engine.block (512))[511], voiceLevel (114.0f), 1e-6f);
    engine.processor().setPreviewNote (false);
    EXPECT_NEAR (rig::lastAbove (rig::samples (engine.block (4000)), 0.0f) + 1, releaseSamples, 2);
}

TEST (WindowEvents, TheWindowNeverLeavesAVoiceSoundingAfterItsKeysAreUp)
{
    // The on-screen keyboard and the pad press channel 1 of one keyboard state, which reports a
    // key pressed twice as one note-off. '+' presses key 60, '-' releases it, '|' renders a block.
    const struct { const char* script; int voicesLeft; } cases[] = {
        { "++--", 0 },      // keyboard and pad, then both let go (the second release sends nothing)
        { "+|+|-|-|", 0 },
        { "+-+", 1 },
        { "+-+-", 0 },
        { "++-+", 1 },      // pressed again after the key went up
        { "+|+|-|+|", 1 },
        { "+|+|-|+|-|", 0 },
    };

    for (const auto& c : cases)
    {
        auto engine = flatEngine();
        auto& keys = engine.processor().keyboardState;
        for (const char* action = c.script; *action != 0; ++action)
        {
            if (*action == '+')
                keys.noteOn (1, 60, 1.0f);
            else if (*action == '-')
                keys.noteOff (1, 60, 0.0f);
            else
                engine.block (256);
        }

        engine.block (256); // queued events spread over a whole block: the last lands at its end
        const auto x = rig::samples (engine.block (6000));
        const bool sounds = x.back() > 0.0f;
        EXPECT_EQ (sounds, c.voicesLeft > 0) << c.script;
        EXPECT_LT (x.back(), voiceLevel (127.0f) + 1e-6f) << c.script << ": at most one voice is left";
    }
}

TEST (WindowEvents, AFullQueueReleasesTheWindowsVoicesAndDropsItsEvents)
{
    auto engine = flatEngine();
    auto& processor = engine.processor();
    processor.keyboardState.noteOn (1, 60, 1.0f);
    engine.block (512, { { 0, rig::on (72, 127, 1) } }); // a host note on the same channel plays on
    EXPECT_EQ (processor.noteOnCount.load(), 2u);

    for (int i = 0; i < 256; ++i)
        processor.keyboardState.noteOn (2, i % 128, 1.0f);
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (processor), 255);

    const auto x = rig::samples (engine.block (4000));
    EXPECT_EQ (processor.noteOnCount.load(), 2u) << "the queued events are dropped";
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (processor), 0);
    EXPECT_NEAR (x[3999], voiceLevel (127.0f), 1e-6f) << "only the host's note is left";
    EXPECT_NEAR (x[releaseSamples / 2], voiceLevel (127.0f) * 1.5f, 1e-3f);

    // The window's count was forgotten: releasing the old key does nothing, a new press plays.
    processor.keyboardState.noteOff (1, 60, 0.0f);
    processor.keyboardState.noteOn (1, 64, 1.0f);
    engine.block (512);
    EXPECT_EQ (processor.noteOnCount.load(), 3u);
}

TEST (WindowEvents, TwoHundredFiftyFiveQueuedEventsAreAllPlayed)
{
    auto engine = flatEngine();
    auto& processor = engine.processor();
    for (int i = 0; i < 255; ++i)
        processor.keyboardState.noteOn (1 + i / 128, i % 128, 1.0f);
    engine.block (512);
    EXPECT_EQ (processor.noteOnCount.load(), 255u);
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (processor), 0);
}

TEST (WindowEvents, EventsWaitWhileBlocksHaveNoSamples)
{
    auto engine = flatEngine();
    engine.processor().keyboardState.noteOn (1, 60, 1.0f);
    engine.block (0);
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (engine.processor()), 1);
    engine.block (512);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 1u);
}
