#include "BankFixture.h"
#include "ComponentDriving.h"
#include "bank/LanguageCatalogue.h"
#include "editor/EditorPalette.h"
#include "editor/ScenePad.h"
#include "engine/VantlesProcessor.h"

#include <gtest/gtest.h>

#include <memory>

using ScenePad = VantlesEditorParts::ScenePad;

namespace
{
bool spaceIsDown = false;
bool fakeKeyIsDown (int keyCode) { return keyCode == juce::KeyPress::spaceKey && spaceIsDown; }

/** Writes the pad's notes as "+60" / "-60"; anything off channel 1 or at another velocity than
    0.86 on / 0 off shows its channel and velocity, so it cannot pass for a pad note. */
class NoteLog : private juce::MidiKeyboardState::Listener
{
public:
    NoteLog (juce::MidiKeyboardState& s, std::function<void (const juce::String&)> w) : state (s), write (std::move (w))
    {
        state.addListener (this);
    }
    ~NoteLog() override { state.removeListener (this); }

private:
    void handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity) override
    {
        write ("+" + juce::String (note) + extras (channel, velocity, ScenePad::noteOnVelocity));
    }
    void handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity) override
    {
        write ("-" + juce::String (note) + extras (channel, velocity, 0.0f));
    }
    static juce::String extras (int channel, float velocity, float expected)
    {
        return channel == 1 && velocity == expected ? juce::String() : "(ch" + juce::String (channel) + " v" + juce::String (velocity) + ")";
    }

    juce::MidiKeyboardState& state;
    std::function<void (const juce::String&)> write;
};

/** A processor with a small bank, a pad on it, and one log of the pad's notes and tone traffic. */
struct PadRig
{
    explicit PadRig (int width = 226, int height = 239)
    {
        spaceIsDown = false;
        pad = std::make_unique<ScenePad> (processor, fakeKeyIsDown);
        pad->setSize (width, height);
        pad->setVisible (true); // so that hiding it is a change
        toneLog.write = [this] (const juce::String& s) { log.add (s); };
    }

    juce::AudioProcessorParameter& tone() { return *processor.apvts.getParameter ("tone"); }

    int padNotesOn() const
    {
        int count = 0;
        for (int note = 0; note < 128; ++note)
            count += processor.keyboardState.isNoteOn (ScenePad::midiChannel, note) ? 1 : 0;
        return count;
    }

    fixture::BankBesideExecutable bank { fixture::makeBank ({ fixture::sineRecord ("Ramphastos toco") }) };
    VantlesProcessor processor;
    juce::StringArray log;
    driving::ParameterLog toneLog { tone() };
    NoteLog noteLog { processor.keyboardState, [this] (const juce::String& s) { log.add (s); } };
    std::unique_ptr<ScenePad> pad;

    PadRig (const PadRig&) = delete;
};

/** The point of the 226 x 239 pad's area (9, 27, 208, 191) for a note and a tone. */
juce::Point<float> at (int note, float tone)
{
    return { 9.0f + 208.0f * (float) (note - 36) / 48.0f, 27.0f + 191.0f * (1.0f - tone) };
}

enum class Act { press, pressRight, drag, release, spaceDown, spaceUp, otherKey, otherKeyUp, left, right, up, down, loseFocus, hide, destroy };

struct Step
{
    Act act;
    juce::Point<float> point {};
};

void perform (PadRig& rig, const Step& step)
{
    auto& pad = *rig.pad;
    const auto keyPress = [&pad] (int code) { EXPECT_TRUE (pad.keyPressed (juce::KeyPress (code))); };

    switch (step.act)
    {
        case Act::press:      pad.mouseDown (driving::mouseAt (pad, step.point)); break;
        case Act::pressRight: pad.mouseDown (driving::mouseAt (pad, step.point, juce::ModifierKeys::rightButtonModifier)); break;
        case Act::drag:       pad.mouseDrag (driving::mouseAt (pad, step.point)); break;
        case Act::release:    pad.mouseUp (driving::mouseAt (pad, step.point, {})); break;
        case Act::spaceDown:  spaceIsDown = true; keyPress (juce::KeyPress::spaceKey); break;
        case Act::spaceUp:    spaceIsDown = false; pad.keyStateChanged (false); break;
        case Act::otherKey:   EXPECT_FALSE (pad.keyPressed (juce::KeyPress ('a'))); break;
        case Act::otherKeyUp: pad.keyStateChanged (false); break;
        case Act::left:       keyPress (juce::KeyPress::leftKey); break;
        case Act::right:      keyPress (juce::KeyPress::rightKey); break;
        case Act::up:         keyPress (juce::KeyPress::upKey); break;
        case Act::down:       keyPress (juce::KeyPress::downKey); break;
        case Act::loseFocus:  pad.focusLost (juce::Component::focusChangedByMouseClick); break;
        case Act::hide:       pad.setVisible (false); break;
        case Act::destroy:    rig.pad.reset(); break;
    }
}

struct Scenario
{
    const char* name;
    std::vector<Step> steps;
    const char* log;
};
} // namespace

// Every path through the three states, with what reaches the keyboard state and "tone". After
// every step one "tone" gesture is open and one pad note sounds exactly while the pad plays.
TEST (ScenePad, PlayingStatesSendBalancedNotesAndGestures)
{
    const auto mid = at (60, 0.5f);
    const Scenario scenarios[] = {
        { "press, release", { { Act::press, mid }, { Act::release } }, "[ t=0.50 +60 -60 ]" },
        { "drag within a note's span moves only the tone",
          { { Act::press, mid }, { Act::drag, mid + juce::Point<float> (1.0f, -95.5f) }, { Act::release } },
          "[ t=0.50 +60 t=1.00 -60 ]" },
        { "drag into the next span retriggers",
          { { Act::press, mid }, { Act::drag, at (61, 0.5f) }, { Act::release } }, "[ t=0.50 +60 t=0.50 -60 +61 -61 ]" },
        { "right button does nothing", { { Act::pressRight, mid }, { Act::release } }, "" },
        { "drag and release without a press do nothing", { { Act::drag, mid }, { Act::release } }, "" },
        { "space plays the current note, tone untouched", { { Act::spaceDown }, { Act::spaceUp } }, "[ +60 -60 ]" },
        { "space repeat and other key releases change nothing",
          { { Act::spaceDown }, { Act::spaceDown }, { Act::otherKeyUp }, { Act::spaceUp } }, "[ +60 -60 ]" },
        { "space while the mouse plays does nothing",
          { { Act::press, at (62, 0.5f) }, { Act::spaceDown }, { Act::release } }, "[ t=0.50 +62 -62 ]" },
        { "a press while space plays takes over",
          { { Act::spaceDown }, { Act::press, at (64, 0.25f) }, { Act::spaceUp }, { Act::release } },
          "[ +60 -60 ] [ t=0.25 +64 -64 ]" },
        { "drags and mouse-ups are ignored in space play",
          { { Act::spaceDown }, { Act::drag, at (70, 0.0f) }, { Act::release }, { Act::spaceUp } }, "[ +60 -60 ]" },
        { "left at 36 sends nothing", { { Act::press, at (36, 0.5f) }, { Act::left }, { Act::release } }, "[ t=0.50 +36 -36 ]" },
        { "right at 84 sends nothing", { { Act::press, at (84, 0.5f) }, { Act::right }, { Act::release } }, "[ t=0.50 +84 -84 ]" },
        { "arrows retrigger while playing",
          { { Act::spaceDown }, { Act::right }, { Act::left }, { Act::spaceUp } }, "[ +60 -60 +61 -61 +60 -60 ]" },
        { "arrows while idle move the note silently",
          { { Act::right }, { Act::right }, { Act::spaceDown }, { Act::spaceUp } }, "[ +62 -62 ]" },
        { "up at the top while idle is still one gesture", { { Act::up } }, "[ t=1.00 ]" },
        { "idle tone steps are gestures of their own", { { Act::down }, { Act::down } }, "[ t=0.95 ] [ t=0.90 ]" },
        { "tone steps join the open gesture",
          { { Act::press, mid }, { Act::down }, { Act::down }, { Act::release } }, "[ t=0.50 +60 t=0.45 t=0.40 -60 ]" },
        { "focus loss stops", { { Act::press, mid }, { Act::loseFocus } }, "[ t=0.50 +60 -60 ]" },
        { "hiding stops", { { Act::spaceDown }, { Act::hide } }, "[ +60 -60 ]" },
        { "destruction stops", { { Act::press, mid }, { Act::destroy } }, "[ t=0.50 +60 -60 ]" },
        { "a new press restarts the gesture",
          { { Act::press, mid }, { Act::press, at (72, 1.0f) }, { Act::release } }, "[ t=0.50 +60 -60 ] [ t=1.00 +72 -72 ]" },
        { "other keys are not used", { { Act::otherKey }, { Act::otherKeyUp } }, "" },
        { "stops while idle do nothing", { { Act::loseFocus }, { Act::hide }, { Act::destroy } }, "" },
    };

    for (const auto& scenario : scenarios)
    {
        SCOPED_TRACE (scenario.name);
        PadRig rig;

        for (size_t i = 0; i < scenario.steps.size(); ++i)
        {
            perform (rig, scenario.steps[i]);
            const bool playing = rig.pad != nullptr && rig.pad->isPlaying();
            EXPECT_EQ (rig.toneLog.openGestures(), playing ? 1 : 0) << "after step " << i;
            EXPECT_EQ (rig.padNotesOn(), playing ? 1 : 0) << "after step " << i;
        }

        EXPECT_EQ (rig.log.joinIntoString (" "), scenario.log);
    }
}

// Across: notes 36 to 84, clamped, ties to even; up: tone 1 at the top, 0 at the bottom. The axes
// are the same in both reading directions.
TEST (ScenePad, PointerPositionGivesNoteAndTone)
{
    const struct { int width, height; juce::Point<float> point; int note; float tone; } cases[] = {
        { 226, 239, { 9, 27 }, 36, 1.0f },         // top-left corner of the area
        { 226, 239, { -50, -50 }, 36, 1.0f },      // beyond it
        { 226, 239, { 217, 218 }, 84, 0.0f },      // bottom-right corner
        { 226, 239, { 500, 500 }, 84, 0.0f },
        { 226, 239, { 113, 122.5f }, 60, 0.5f },   // the middle
        { 114, 148, { 57, 52 }, 60, 0.75f },       // area (9, 27, 96, 100): two pixels per note
        { 114, 148, { 56, 77 }, 60, 0.5f },        // 23.5 steps rounds to the even 24
        { 114, 148, { 58, 77 }, 60, 0.5f },        // 24.5 steps rounds to the even 24
        { 114, 148, { 59, 102 }, 61, 0.25f },
        { 114, 148, { 60, 102 }, 62, 0.25f },      // 25.5 steps rounds to 26
        { 10, 10, { 5, 5 }, 36, 1.0f },            // no area left: every point is note 36, tone 1
    };

    for (const bool rtl : { false, true })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height) + " at " + c.point.toString()
                          + (rtl ? " rtl" : " ltr"));
            PadRig rig (c.width, c.height);
            rig.pad->applyLanguage (LanguageCatalogue::get().findExact (rtl ? "ar" : "es"));
            rig.pad->mouseDown (driving::mouseAt (*rig.pad, c.point));

            EXPECT_EQ (rig.pad->getCurrentNote(), c.note);
            EXPECT_FLOAT_EQ (rig.tone().getValue(), c.tone);
            EXPECT_TRUE (rig.processor.keyboardState.isNoteOn (1, c.note));
        }
}

TEST (ScenePad, FollowsTheToneParameterOnlyWhileIdle)
{
    PadRig rig;
    EXPECT_FLOAT_EQ (rig.pad->getTimbre(), rig.tone().getValue()); // taken at construction

    rig.tone().setValueNotifyingHost (0.3f);
    rig.pad->syncTimbre();
    EXPECT_FLOAT_EQ (rig.pad->getTimbre(), 0.3f);

    rig.pad->mouseDown (driving::mouseAt (*rig.pad, at (60, 0.75f)));
    rig.tone().setValueNotifyingHost (0.1f);
    rig.pad->syncTimbre();
    EXPECT_FLOAT_EQ (rig.pad->getTimbre(), 0.75f);

    rig.pad->mouseUp (driving::mouseAt (*rig.pad, {}, {}));
    rig.pad->syncTimbre();
    EXPECT_FLOAT_EQ (rig.pad->getTimbre(), 0.1f);
}

TEST (ScenePad, ReadoutNamesTheNoteAndTheTonePercent)
{
    const struct { int note; float timbre; const char* text; } cases[] = {
        { 60, 0.5f, "C3  /  50%" },   { 61, 1.0f, "C#3  /  100%" }, { 36, 0.0f, "C1  /  0%" },
        { 84, 0.125f, "C5  /  12%" }, // 12.5 goes to the even 12
        { 70, 0.375f, "A#3  /  38%" }, // 37.5 goes to the even 38
    };

    for (const auto& c : cases)
        EXPECT_EQ (ScenePad::readoutText (c.note, c.timbre), c.text) << c.note << " " << c.timbre;
}

// Right to left, the title and the readout swap sides with the axis labels; the axes do not
// flip, so note 40 is still drawn near the left edge.
TEST (ScenePad, RightToLeftSwapsTheTextsButNotTheAxes)
{
    const juce::Rectangle<int> headerLeft (10, 2, 103, 24), headerRight (113, 2, 103, 24);
    const juce::Rectangle<int> readoutLeft (10, 220, 68, 17), readoutRight (148, 220, 68, 17);
    const auto ringBox = [] (juce::Point<float> p) { return juce::Rectangle<float> (p.x - 8, p.y - 8, 16, 16).toNearestInt(); };

    for (const bool rtl : { false, true })
    {
        SCOPED_TRACE (rtl ? "rtl" : "ltr");
        PadRig rig;
        rig.pad->applyLanguage (LanguageCatalogue::get().findExact (rtl ? "ar" : "es"));
        rig.pad->mouseDown (driving::mouseAt (*rig.pad, at (40, 0.5f)));
        const auto image = driving::paintToImage (*rig.pad);

        const auto titleIn = [&] (juce::Rectangle<int> r) { return driving::countNear (image, r, EditorPalette::text, 20); };
        const auto readoutIn = [&] (juce::Rectangle<int> r) { return driving::countNear (image, r, EditorPalette::accent, 25); };

        EXPECT_GT (titleIn (rtl ? headerRight : headerLeft), 0);
        EXPECT_EQ (titleIn (rtl ? headerLeft : headerRight), 0);
        EXPECT_GT (readoutIn (rtl ? readoutLeft : readoutRight), 0);
        EXPECT_EQ (readoutIn (rtl ? readoutRight : readoutLeft), 0);
        EXPECT_GT (readoutIn (ringBox (at (40, 0.5f))), 0);
        EXPECT_EQ (readoutIn (ringBox (at (80, 0.5f))), 0);
    }
}

TEST (ScenePad, LanguageGivesTitleHelpAndAxisLabels)
{
    PadRig rig;
    const auto& catalogue = LanguageCatalogue::get();
    const auto es = catalogue.findExact ("es");
    rig.pad->applyLanguage (es);

    EXPECT_EQ (rig.pad->getTitle(), catalogue.getText (es, "pad"));
    EXPECT_EQ (rig.pad->getDescription(), catalogue.getText (es, "padHelp"));
    EXPECT_EQ (rig.pad->getTooltip(), catalogue.getText (es, "padHelp"));
    EXPECT_EQ (rig.pad->getComponentID(), "xy");
    EXPECT_TRUE (rig.pad->getWantsKeyboardFocus());
}
