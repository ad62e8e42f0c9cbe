// Host MIDI: note counting, the sustain pedal, channel messages and block edges, all measured
// from rendered audio.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>

using rig::Engine;
using rig::Event;

namespace
{
/** A flat recording at 0.5 played at gain 0.1: each voice adds 0.05 × its velocity / 127. */
Engine flatEngine()
{
    // The recording's 0.5 times the gain of 0.1 is the 0.05 written into voiceLevel(), so a change
    // to either number has to be made there too.
    Engine engine ({ rig::constant (0.5f) });
    engine.set ("gain", 0.1f);
    engine.prepare();
    return engine;
}

// Level follows velocity in a straight line and voices simply add up, so a test can read from one
// sample which voices are sounding. Velocity 40 gives about 0.01575, velocity 100 about 0.03937,
// and both together 0.05512.
float voiceLevel (int velocity) { return 0.05f * (float) velocity / 127.0f; }

// 0.045 × 48000 = 2160. The release falls in a straight line, losing 1/2160 of the voice's level
// per sample, and the first step is already taken on the sample of the note-off.
constexpr int releaseSamples = 2160; // the default 45 ms release at 48 kHz
} // namespace

TEST (MidiHandling, RepeatedNotesReleaseTheOlderVoiceFirst)
{
    auto engine = flatEngine();
    // The same key sounds at two velocities so that the level left after the first note-off tells
    // which voice ended. That release is over by 3000 + 2160 = 5160, well before the sample read
    // at 7999.
    const auto x = rig::samples (engine.play ({ { 0, rig::on (60, 40) }, { 100, rig::on (60, 100) },
                                                { 3000, rig::off (60) }, { 8000, rig::off (60) } }, 12000));
    EXPECT_NEAR (x[2999], voiceLevel (40) + voiceLevel (100), 1e-6f);
    EXPECT_NEAR (x[7999], voiceLevel (100), 1e-6f);
    // The second release starts at 8000 and runs out at about 8000 + 2159 = 10159. The margin of
    // two samples covers rounding at the very end of the slope.
    EXPECT_NEAR (rig::lastAbove (x, 0.0f), 8000 + releaseSamples - 1, 2);
}

TEST (MidiHandling, TheSustainPedalHoldsReleasedKeysUntilItRises)
{
    auto engine = flatEngine();
    // In on (64, 70) the 64 is a key, while in cc (64, ...) it is the sustain controller. The
    // pedal goes down ahead of the notes at the same position, so events sharing a sample have to
    // be handled in the order they were added.
    const auto x = rig::samples (engine.play ({ { 0, rig::cc (64, 127) }, { 0, rig::on (60, 40) }, { 100, rig::on (60, 100) },
                                                { 2000, rig::off (60) }, { 3000, rig::off (60) }, { 4000, rig::on (64, 70) },
                                                { 9000, rig::cc (64, 0) } }, 16000));
    const float both = voiceLevel (40) + voiceLevel (100);
    // Without the pedal the later of the two releases would have ended at 3000 + 2160 = 5160, so
    // full level at 8999 shows that both note-offs were held back.
    EXPECT_NEAR (x[8999], both + voiceLevel (70), 1e-6f);
    EXPECT_NEAR (x[15999], voiceLevel (70), 1e-6f) << "a key still down keeps sounding after the pedal";
}

TEST (MidiHandling, NotesThatLostTheirVoiceOnlyCountDown)
{
    // Note 60 three times with eleven other notes between: the second 60 steals the first one's
    // voice, the third another note's. The first note-off only counts down; the next two end the
    // two voices left, oldest first.
    auto engine = flatEngine();
    // Each group has its own velocity, 30, 5, 60 and 90, so the sum of levels shows which voices
    // survived the stealing.
    std::vector<Event> events { { 0, rig::on (60, 30) } };
    for (int k = 0; k < 11; ++k)
        events.push_back ({ 10, rig::on (70 + k, 5) });
    // The first 60 and the eleven other notes already fill twelve voices, so this note and the one
    // after it can only sound by taking a voice over.
    events.push_back ({ 20, rig::on (60, 60) });
    events.push_back ({ 30, rig::on (60, 90) });
    events.push_back ({ 3000, rig::off (60) });
    events.push_back ({ 6000, rig::off (60) });
    events.push_back ({ 9000, rig::off (60) });

    const auto x = rig::samples (engine.play (events, 12000));
    const float others = 10.0f * voiceLevel (5); // one of the eleven was stolen by the third 60
    EXPECT_NEAR (x[2999], others + voiceLevel (60) + voiceLevel (90), 1e-5f);
    // Three note-ons were counted but only two voices of note 60 are left. The note-off at 3000
    // takes the count from three to two and ends nothing; a release begun there would have been
    // over by 5160.
    EXPECT_NEAR (x[5999], others + voiceLevel (60) + voiceLevel (90), 1e-5f);
    EXPECT_NEAR (x[8999], others + voiceLevel (90), 1e-5f);
    EXPECT_NEAR (x[11999], others, 1e-5f);
}

TEST (MidiHandling, AllSoundOffSilencesAtOnceAndAllNotesOffReleases)
{
    // silentAfter is the number of samples from the controller until channel 1 is quiet: none for
    // controller 120, a whole release for 123.
    const struct { int controller; int silentAfter; } cases[] = { { 120, 0 }, { 123, releaseSamples } };
    for (const auto& c : cases)
    {
        auto engine = flatEngine();
        // Notes 60 and 64 and the controller are on channel 1, note 67 on channel 2. Its level has
        // to survive both controllers, since each acts on its own channel only.
        const auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { 0, rig::on (64) }, { 0, rig::on (67, 100, 2) },
                                                    { 4000, rig::cc (c.controller, 0) } }, 8000));
        EXPECT_NEAR (x[3999], 2.0f * voiceLevel (127) + voiceLevel (100), 1e-6f);
        // For controller 123 this reads sample 4000 + 2160 + 2 = 6162, two samples past the end of
        // the release to allow for rounding.
        EXPECT_NEAR (x[(size_t) (4000 + c.silentAfter + 2)], voiceLevel (100), 1e-6f) << c.controller << ": channel 2 plays on";
        if (c.controller == 120)
            EXPECT_NEAR (x[4000], voiceLevel (100), 1e-6f);
        else
            EXPECT_NEAR (x[4000], 2.0f * voiceLevel (127) * (1.0f - 1.0f / releaseSamples) + voiceLevel (100), 1e-5f);
    }
}

TEST (MidiHandling, ControllerSevenOverridesTheGainUntilTheParameterMoves)
{
    for (int value : { 0, 64, 127 })
    {
        Engine engine ({ rig::constant (0.5f) });
        engine.prepare();
        auto x = rig::samples (engine.play ({ { 0, rig::on (60) }, { 1000, rig::cc (7, value) } }, 4000));
        // Nothing has set the gain here, so the level before the controller arrives is that of the
        // default 0.8.
        EXPECT_NEAR (x[999], 0.5f * 0.8f, 1e-6f);
        // The controller replaces the gain instead of scaling it: value 64 gives 0.5 × 64 / 127,
        // about 0.252, with no trace of the 0.8. Reading 3000 samples after the event leaves time
        // for a gradual change to finish.
        EXPECT_NEAR (x[3999], 0.5f * (float) value / 127.0f, 1e-6f) << value;
        EXPECT_FLOAT_EQ (engine.get ("gain"), 0.8f) << "the parameter keeps its value";

        engine.set ("gain", 0.6f);
        // The note from the first performance is still held, so an empty event list is enough to
        // hear the new gain. 0.5 × 0.6 = 0.3 is expected whatever the controller last said.
        x = rig::samples (engine.play ({}, 2000));
        EXPECT_NEAR (x[1999], 0.5f * 0.6f, 1e-6f) << value;
    }
}

TEST (MidiHandling, ControllerThirteenBringsInTheFormants)
{
    // A flat signal passes neither band-pass filter, so with the full formant mix it comes out at
    // the 0.55 share of the dry signal in the formant blend.
    for (int value : { 0, 32, 64, 127 })
    {
        Engine engine ({ rig::constant (0.5f) });
        engine.set ("gain", 1.0f);
        engine.prepare();
        const auto x = rig::samples (engine.play ({ { 0, rig::cc (13, value) }, { 0, rig::on (60) } }, 24000));
        // The mix grows with the distance from the middle, so 0 and 127 both reach the full mix
        // and 0.275. Value 32 gives a mix of about 0.496 and a level of 0.388; value 64 lies just
        // off the centre, with a mix of about 0.008.
        const float mix = juce::jmin (1.0f, 2.0f * std::abs ((float) value / 127.0f - 0.5f));
        EXPECT_NEAR (x[23999], 0.5f * (1.0f - 0.45f * mix), 1e-4f) << value;
        EXPECT_FLOAT_EQ (engine.get ("voice"), 0.5f);
    }
}

TEST (MidiHandling, ControllerOneAddsVibratoOfATenthOfAnOctave)
{
    Engine engine ({ rig::ramp() });
    engine.set ("gain", 1.0f);
    engine.prepare();
    const auto x = rig::samples (engine.play ({ { 0, rig::cc (1, 127) }, { 0, rig::on (60) } }, 12000));

    double lowest = 10.0, highest = 0.0;
    // Leaving out the first 1000 samples keeps the default attack, 0.002 × 48000 = 96 samples,
    // from distorting the slopes.
    for (size_t i = 1000; i < 11000; ++i)
    {
        // On a ramp the difference between neighbouring samples is proportional to the playback
        // speed. The factor 65536 scales it so that 1.0 means the original pitch.
        const double step = (double) (x[i] - x[i - 1]) * 65536.0;
        lowest = juce::jmin (lowest, step);
        highest = juce::jmax (highest, step);
    }
    // The measured depth is 0.12 of an octave each way: the speed swings between about 0.920 and
    // 1.087.
    EXPECT_NEAR (highest, std::pow (2.0, 0.12), 3e-3);
    EXPECT_NEAR (lowest, std::pow (2.0, -0.12), 3e-3);
    EXPECT_FLOAT_EQ (engine.get ("vibrato"), 0.0f);
}

TEST (MidiHandling, ControllerTwelveSendsToTheEcho)
{
    Engine engine ({ rig::impulse() });
    engine.prepare();
    const int dry = 1000; // the echo amount has ramped up by then
    const auto x = rig::samples (engine.play ({ { 0, rig::cc (12, 127) }, { dry, rig::on (60) } }, 12500));
    // 0.233 × 48000 = 11184, so the echo of the impulse is due at 12184, inside the 12500 samples
    // rendered.
    const int echoAt = dry + juce::roundToInt (0.233 * 48000.0); // the default echo time
    // The impulse falls on the first samples of the attack, so the dry value is small. That is why
    // the echo is compared with x[dry] itself and to a tolerance as fine as 1e-7.
    EXPECT_GT (x[dry], 0.0f);
    EXPECT_NEAR (x[(size_t) echoAt], 0.72f * x[dry], 1e-7f);
    // An exact zero right after the echo shows that the delay is a whole number of samples and
    // does not smear the impulse over its neighbours.
    EXPECT_EQ (x[(size_t) echoAt + 1], 0.0f);
    EXPECT_FLOAT_EQ (engine.get ("echo"), 0.0f);
}

TEST (MidiHandling, ThePitchWheelBendsTwoSemitonesEachWay)
{
    // The wheel rests at 8192 and two semitones are a sixth of an octave. 12288 is half way up,
    // one semitone or 2^(1/12). The top value 16383 is only 8191 steps above the centre, hence
    // 8191 / (8192 × 6) = 8191 / 49152.
    const struct { int wheel; double ratio; } cases[] = {
        { 0, std::pow (2.0, -1.0 / 6.0) }, { 8192, 1.0 }, { 16383, std::pow (2.0, 8191.0 / 49152.0) }, { 12288, std::pow (2.0, 1.0 / 12.0) },
    };
    for (const auto& c : cases)
    {
        Engine engine ({ rig::ramp() });
        engine.set ("gain", 1.0f);
        engine.prepare();
        // The last event bends channel 2 fully down at the same position and must leave the note
        // on channel 1 alone.
        const auto x = rig::samples (engine.play ({ { 0, juce::MidiMessage::pitchWheel (1, c.wheel) }, { 0, rig::on (60) },
                                                    { 0, juce::MidiMessage::pitchWheel (2, 0) } }, 1000));
        EXPECT_NEAR ((x[999] - x[998]) * 65536.0, c.ratio, 1e-3) << c.wheel;
    }
}

TEST (MidiHandling, EventsAtTheBlockEndOrBeyondAreNotHandled)
{
    auto engine = flatEngine();
    // A block of 256 samples has positions 0 to 255. The empty block that follows would reveal
    // events that were carried over instead of dropped.
    engine.block (256, { { 256, rig::on (60) }, { 300, rig::on (62) } });
    engine.block (256);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 0u);

    engine.block (256, { { 255, rig::on (60) } });
    EXPECT_EQ (engine.processor().noteOnCount.load(), 1u);
}

TEST (MidiHandling, SystemAndMalformedMessagesAreSkipped)
{
    auto engine = flatEngine();
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    // The raw messages are a system exclusive, a note-on that lacks its velocity byte, and a
    // note-on whose key 0xc8 = 200 is above the MIDI limit of 127.
    const juce::uint8 sysex[] = { 0xf0, 0x7e, 0x7f, 0x09, 0x01, 0xf7 };
    const juce::uint8 shortNote[] = { 0x90, 60 };
    const juce::uint8 wideNote[] = { 0x90, 0xc8, 100 };
    midi.addEvent (sysex, (int) sizeof (sysex), 0);
    midi.addEvent (shortNote, (int) sizeof (shortNote), 1);
    midi.addEvent (wideNote, (int) sizeof (wideNote), 2);
    midi.addEvent (juce::MidiMessage (0xf8), 3);
    // The one valid note comes last, so a count of one also shows that the messages before it did
    // not stop the loop over the buffer.
    midi.addEvent (rig::on (64), 4);
    engine.processor().processBlock (audio, midi);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 1u);
    EXPECT_TRUE (midi.isEmpty()) << "the processor produces no MIDI";
}

TEST (MidiHandling, NotesInBlocksWithoutSamplesAreNotLost)
{
    auto engine = flatEngine();
    engine.block (512, { { 0, rig::on (60) } });
    engine.block (0, { { 0, rig::off (60) } });     // the note-off arrives while nothing renders
    engine.block (0, { { 0, rig::on (67, 64) } });  // and so does the next note
    const auto x = rig::samples (engine.play ({}, 4000));
    EXPECT_NEAR (x[3999], voiceLevel (64), 1e-6f);
    // Both events take effect on the first sample rendered after the empty blocks: note 60 has
    // lost one release step, and note 67 is at the first of its 96 attack samples, together about
    // 0.0502.
    EXPECT_NEAR (x[0], voiceLevel (127) * (1.0f - 1.0f / releaseSamples) + voiceLevel (64) / 96.0f, 1e-5f);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 2u);

    // This buffer has 256 samples but no channels to write to. The note-off in it still counts,
    // yet the release does not advance: the whole 2160 samples are heard in the next performance.
    juce::AudioBuffer<float> noChannels (0, 256);
    juce::MidiBuffer midi;
    midi.addEvent (rig::off (67), 0);
    engine.processor().processBlock (noChannels, midi);
    EXPECT_NEAR (rig::lastAbove (rig::samples (engine.play ({}, 4000)), 0.0f), releaseSamples - 1, 2);
}

TEST (MidiHandling, NothingPlaysBeforePrepareToPlay)
{
    Engine engine ({ rig::constant (0.5f) });
    // lastAbove() gives -1 when no sample exceeds the threshold, so -1 stands for complete silence
    // here and after prepare(). The notes are dropped, not saved up for later.
    auto before = engine.block (512, { { 0, rig::on (60) } });
    engine.block (0, { { 0, rig::on (62) } });
    EXPECT_EQ (rig::lastAbove (rig::samples (before), 0.0f), -1);
    EXPECT_EQ (engine.processor().noteOnCount.load(), 0u);

    engine.prepare();
    EXPECT_EQ (rig::lastAbove (rig::samples (engine.block (512)), 0.0f), -1);
}

TEST (MidiHandling, HostNotesShowOnTheKeyboardWithoutSoundingTwice)
{
    auto engine = flatEngine();
    auto& processor = engine.processor();
    engine.block (512, { { 10, rig::on (50, 100, 3) } });
    processor.syncKeyboardState();
    // The note came in on channel 3 but is shown on channel 15 of the keyboard state. Putting it
    // there must not queue it as a played key, or the next block would sound it a second time.
    EXPECT_TRUE (processor.keyboardState.isNoteOn (15, 50));
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (processor), 0);

    engine.block (512, { { 10, rig::off (50, 3) } });
    processor.syncKeyboardState();
    EXPECT_FALSE (processor.keyboardState.isNoteOn (15, 50));
    EXPECT_EQ (VantlesProcessorTestAccess::queuedEvents (processor), 0);
    engine.block (512);
    EXPECT_EQ (processor.noteOnCount.load(), 1u);
}

TEST (MidiHandling, VoiceActivityFollowsTheVoices)
{
    auto engine = flatEngine();
    auto& activity = engine.processor().voiceActivity;
    EXPECT_EQ (activity.load(), 0.0f);
    engine.block (512, { { 0, rig::on (60) } });
    // The activity reads 1.0 although the gain is 0.1, so it follows the voice's envelope and not
    // the output level. The block is longer than the 96 samples of the attack.
    EXPECT_EQ (activity.load(), 1.0f);
    // 1080 of 2160 release samples leave the envelope at one half; the 2000 samples after that
    // cover the remaining 1080.
    engine.block (1080, { { 0, rig::off (60) } }); // half the release
    EXPECT_NEAR (activity.load(), 0.5f, 1e-3f);
    engine.block (2000);
    EXPECT_EQ (activity.load(), 0.0f);
}
