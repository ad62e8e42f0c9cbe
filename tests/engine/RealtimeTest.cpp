// processBlock must never allocate or free: every block of a busy session runs under an
// allocation watch. Everything a host or the window prepares (MIDI buffers, parameter changes,
// keyboard presses) happens before the watched call, as it would on other threads.
#include "AllocationWatch.h"
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <functional>

using rig::Engine;

namespace
{
/** One block of the session: what the other threads do before it, then its size and MIDI. */
struct Step
{
    const char* what;
    // Runs before the watch starts, so it may allocate. Steps with nothing to prepare leave it
    // empty, and calling an empty std::function throws, so the caller tests it first.
    std::function<void (Engine&)> before;
    int samples;
    std::vector<rig::Event> midi;
};

// One note more than the twelve that sound together, so the last has to steal a voice. The last, k
// = 12, is note 72 at sample 84 with velocity 112 on channel 1.
std::vector<rig::Event> thirteenNotes()
{
    std::vector<rig::Event> notes;
    for (int k = 0; k < 13; ++k)
        notes.push_back ({ 7 * k, rig::on (48 + 2 * k, 40 + 6 * k, 1 + k % 3) });
    return notes;
}

// The order matters for controller 64: it goes down at sample 50, note 48 is released at 70 while
// it is still held, and it comes up at 80.
std::vector<rig::Event> controllers()
{
    return { { 0, rig::cc (1, 100) }, { 10, rig::cc (5, 30) }, { 20, rig::cc (7, 90) }, { 30, rig::cc (12, 80) },
             { 40, rig::cc (13, 10) }, { 50, rig::cc (64, 127) }, { 60, juce::MidiMessage::pitchWheel (1, 12000) },
             { 70, rig::off (48) }, { 80, rig::cc (64, 0) }, { 90, juce::MidiMessage::programChange (1, 3) },
             { 100, juce::MidiMessage::channelPressureChange (2, 50) }, { 110, juce::MidiMessage::aftertouchChange (1, 50, 9) } };
}

// Even steps press a key and odd steps release the same one, over keys 40 to 79. An odd count
// leaves the last key down: 3 presses 40, releases 40 and presses 41. A count of 300 overflows the
// window's queue, which holds 255 events.
void pressWindowKeys (Engine& engine, int count)
{
    auto& keys = engine.processor().keyboardState;
    for (int i = 0; i < count; ++i)
    {
        if (i % 2 == 0)
            keys.noteOn (1, 40 + (i / 2) % 40, 0.86f);
        else
            keys.noteOff (1, 40 + (i / 2) % 40, 0.0f);
    }
}

// The steps build on each other, so their order is part of the test: the held block sustains the
// notes before it, and the preview note stays down until the last step. Block sizes run from 0 to
// 4096, the size given to prepare.
std::vector<Step> session()
{
    // With the F0 and F7 that JUCE adds, the message is 11 bytes, more than a MidiMessage stores
    // inline, so copying it inside the block would allocate and be counted.
    const auto sysex = juce::MidiMessage::createSysExMessage ("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9);
    return {
        { "thirteen notes", {}, 512, thirteenNotes() },
        { "held", {}, 512, {} },
        { "controllers", {}, 512, controllers() },
        { "system exclusive", {}, 256, { { 0, sysex }, { 5, rig::on (66) } } },
        { "window keys", [] (Engine& e) { pressWindowKeys (e, 40); }, 480, {} },
        { "preview", [] (Engine& e) { e.processor().setPreviewNote (true); }, 128, {} },
        { "parameters", [] (Engine& e) { e.set ("tone", 0.3f); e.set ("space", 0.9f); e.set ("time", 1.2f); e.set ("vowel", 0.1f); }, 512, {} },
        { "space off", [] (Engine& e) { e.set ("space", 0.0f); }, 512, { { 3, rig::on (70) } } },
        { "space on", [] (Engine& e) { e.set ("space", 0.6f); e.set ("release", 0.5f); }, 512, {} },
        { "queue overflow", [] (Engine& e) { pressWindowKeys (e, 300); }, 512, {} },
        { "no samples", {}, 0, { { 0, rig::off (66) }, { 0, rig::on (71) }, { 0, rig::cc (7, 127) } } },
        { "one sample", [] (Engine& e) { pressWindowKeys (e, 3); }, 1, { { 0, rig::on (73) } } },
        { "all notes off", {}, 512, { { 100, rig::cc (123, 0) }, { 200, rig::cc (120, 0, 2) } } },
        { "odd block", {}, 1013, { { 1012, rig::on (60) } } },
        { "release", [] (Engine& e) { e.processor().setPreviewNote (false); }, 4096, { { 0, rig::off (60) } } },
    };
}

/** One watched processBlock; the audio and MIDI buffers are made before the watch starts. */
long heapCallsOfBlock (Engine& engine, int channels, const Step& step)
{
    juce::AudioBuffer<float> audio (channels, step.samples);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    for (const auto& event : step.midi)
        midi.addEvent (event.message, event.sample);

    allocations::Watch watch;
    engine.processor().processBlock (audio, midi);
    // The count is read before the locals are destroyed, so freeing the two buffers is not
    // included.
    return watch.calls();
}
class Realtime : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without counting, zero calls would prove nothing. A skip in SetUp keeps the test body
        // from running.
        if (! allocations::counted)
            GTEST_SKIP() << "a sanitizer owns the allocation functions here; the build without one runs this test";
    }
};
} // namespace

// Gives the zero expected by the next test its meaning: releases must be counted as well as
// allocations.
TEST_F (Realtime, TheWatchSeesEveryKindOfHeapCall)
{
    // Pointers go through volatile variables so that the compiler cannot drop the pairs.
    static void* volatile kept = nullptr;
    static void* (*volatile cMalloc) (size_t) = std::malloc;
    static void* (*volatile cRealloc) (void*, size_t) = std::realloc;
    static void (*volatile cFree) (void*) = std::free;

    // The actions share one pointer and must run in this order, since each release frees what the
    // entry before it made.
    const std::pair<const char*, std::function<void()>> actions[] = {
        { "new", [] { kept = new double (1.0); } },
        { "delete", [] { delete static_cast<double*> (kept); } },
        { "new[]", [] { kept = new float[64]; } },
        { "delete[]", [] { delete[] static_cast<float*> (kept); } },
        { "aligned new", [] { kept = new (std::align_val_t (64)) char[100]; } },
        { "aligned delete", [] { ::operator delete[] (kept, std::align_val_t (64)); } },
        { "malloc", [] { kept = cMalloc (32); } },
        { "realloc", [] { kept = cRealloc (kept, 4096); } },
        { "free", [] { cFree (kept); } },
        { "juce::String", [] { juce::String text ("long enough to need a heap block of its own"); kept = (void*) text.toRawUTF8(); } },
        { "std::vector", [] { std::vector<int> grows; grows.push_back (1); kept = grows.data(); } },
    };
    for (const auto& [what, action] : actions)
    {
        allocations::Watch watch;
        action();
        // At least one, not exactly one: the string and the vector both allocate and free within a
        // single action.
        EXPECT_GE (watch.calls(), 1) << what;
    }
}

TEST_F (Realtime, ProcessBlockNeverTouchesTheHeap)
{
    for (int channels : { 2, 1 })
    {
        Engine engine ({ rig::sine (523.0), rig::constant (0.2f) });
        // Spelling out std::pair once fixes the list's element type for the bare braces after it.
        for (const auto& [id, value] : { std::pair { "drive", 0.6f }, { "echo", 0.7f }, { "feedback", 0.8f }, { "space", 0.5f },
                                         { "vibrato", 0.4f }, { "glide", 0.2f }, { "vowel", 0.8f }, { "voice", 0.2f } })
            engine.set (id, value);
        engine.prepare (48000.0, 4096);

        // The engine is kept between rounds, so later rounds start from the voices and settings
        // left behind. Species is set to 1 for the second round and back to 0 for the third.
        for (int round = 0; round < 3; ++round)
        {
            for (const auto& step : session())
            {
                if (step.before)
                    step.before (engine);
                EXPECT_EQ (heapCallsOfBlock (engine, channels, step), 0) << step.what << ", " << channels << " channels";
            }
            engine.set ("species", (float) ((round + 1) % 2));
        }
    }
}
