// Stopping and starting playback: after releaseResources and prepareToPlay the engine must
// render a performance exactly as it did the first time, whatever the first time left behind.
#include "EngineRig.h"

#include <gtest/gtest.h>


using rig::Engine;
using rig::Setting;
using rig::Event;

namespace
{
/** A performance and what it leaves in the engine when it ends. */
struct ResetCase
{
    const char* leftBehind;
    std::vector<Setting> settings;
    std::vector<Event> events;
    double rate = 48000.0;
    int channels = 2;
    int block = 512;
    bool windowNoteWaiting = false; // a key pressed in the window after the last block
    int length = 6000;
};

std::vector<Event> stealingNearTheEnd (int end)
{
    std::vector<Event> events;
    for (int k = 0; k < 13; ++k)
        events.push_back ({ k < 12 ? 10 * k : end - 4, rig::on (48 + k, 100) });
    return events;
}

const ResetCase cases[] = {
    { "a held key, a key with two voices and its counts",
      {}, { { 0, rig::on (60) }, { 50, rig::on (60) }, { 100, rig::on (64) }, { 1000, rig::off (60) } } },
    { "the sustain pedal down",
      {}, { { 0, rig::on (60) }, { 500, rig::off (60) }, { 1000, rig::cc (64, 127) }, { 2000, rig::on (62) }, { 2500, rig::off (62) } } },
    { "a bent pitch wheel", {}, { { 0, rig::on (60) }, { 3000, juce::MidiMessage::pitchWheel (1, 1000) }, { 4000, rig::off (60) } } },
    { "controller overrides",
      {}, { { 0, rig::on (60) }, { 100, rig::on (67, 127, 2) }, { 3000, rig::cc (1, 100) }, { 3100, rig::cc (5, 60) },
            { 3200, rig::cc (7, 30) }, { 3300, rig::cc (12, 90) }, { 3400, rig::cc (13, 10) }, { 4000, rig::on (72) } } },
    // The second render reads its longest delays from the far end of the lines before it writes
    // there, which the first render filled: kept lines would sound at once.
    { "full echo lines", { { "echo", 0.8f }, { "feedback", 0.8f }, { "time", 1.5f } }, { { 0, rig::on (60) }, { 20000, rig::off (60) } },
      48000.0, 2, 512, false, 30000 },
    { "a ringing room", { { "space", 1.0f } }, { { 0, rig::on (60) }, { 2000, rig::off (60) } } },
    { "ringing formant and tone filters", { { "vowel", 1.0f }, { "voice", 0.0f }, { "tone", 0.3f } }, { { 0, rig::on (60) }, { 3000, rig::on (55) } } },
    { "the vibrato part way through its cycle", { { "vibrato", 1.0f } }, { { 0, rig::on (60) } } },
    { "a stolen voice still fading", {}, stealingNearTheEnd (6000) },
    { "a key pressed in the window, not yet played", {}, { { 0, rig::on (60) }, { 1000, rig::off (60) } }, 48000.0, 2, 512, true },
    { "everything at once, mono, at 44.1 kHz in odd blocks",
      { { "echo", 0.5f }, { "space", 0.4f }, { "vibrato", 0.3f }, { "vowel", 0.8f }, { "drive", 0.5f }, { "glide", 0.1f } },
      { { 0, rig::on (60) }, { 300, rig::cc (64, 127) }, { 400, rig::off (60) }, { 500, juce::MidiMessage::pitchWheel (1, 12000) },
        { 600, rig::cc (13, 100) }, { 700, rig::on (67) } },
      44100.0, 1, 333, true },
};
} // namespace

TEST (EngineReset, PlayingAgainAfterAResetGivesTheFirstRender)
{
    for (const auto& c : cases)
    {
        Engine engine ({ rig::sine (587.0) });
        for (const auto& s : c.settings)
            engine.set (s.id, s.value);
        engine.prepare (c.rate);

        const auto first = engine.play (c.events, c.length, c.channels, c.block);
        if (c.windowNoteWaiting)
            engine.processor().keyboardState.noteOn (1, 70, 0.8f);

        engine.processor().releaseResources();
        engine.prepare (c.rate);
        const auto again = engine.play (c.events, c.length, c.channels, c.block);

        for (int ch = 0; ch < c.channels; ++ch)
        {
            const auto a = rig::samples (again, ch), f = rig::samples (first, ch);
            EXPECT_EQ (a, f) << c.leftBehind << ", channel " << ch;
        }
    }
}
