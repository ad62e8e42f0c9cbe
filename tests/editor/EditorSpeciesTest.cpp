// The species selector, the scientific-name display and the preview button against the processor.
#include "EditorRig.h"

using rig::child;
using rig::childAs;
using rig::tooltipOf;

namespace
{
/** Counts the host gestures of one parameter. */
struct GestureCounter : juce::AudioProcessorListener
{
    // Listener callbacks name a parameter by index, so the counter is given one index and adds 1
    // when it matches, 0 otherwise. It must be removed from the processor before it goes out of
    // scope, because the processor lives until TearDown.
    explicit GestureCounter (int index) : parameterIndex (index) {}
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changes += index == parameterIndex; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begins += index == parameterIndex; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ends += index == parameterIndex; }

    int parameterIndex;
    int begins = 0, ends = 0, changes = 0;
};

int parameterIndex (VantlesProcessor& processor, const char* id)
{
    return processor.apvts.getParameter (id)->getParameterIndex();
}

juce::StringArray itemTexts (juce::ComboBox& box)
{
    juce::StringArray texts;
    for (int i = 0; i < box.getNumItems(); ++i)
        texts.add (box.getItemText (i));
    return texts;
}
} // namespace

using EditorSpecies = rig::EditorTest;

TEST_F (EditorSpecies, ItemsAreLocalisedNamesInBankOrderAndTheStoredSpeciesIsSelected)
{
    auto& box = childAs<juce::ComboBox> (*editor, "species");
    EXPECT_EQ (itemTexts (box).joinIntoString ("|"),
               juce::String::fromUTF8 ("Zorzal americano|Tucán toco|Pingüino de Magallanes|Avis incognita"));
    // Item ids are the bank index plus 1, so the default species at index 1 is id 2.
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_EQ (box.getText(), juce::String::fromUTF8 ("Tucán toco"));
    EXPECT_TRUE (box.isEnabled());
}

TEST_F (EditorSpecies, ChoosingAnItemIsOneCompleteGesture)
{
    GestureCounter gestures (parameterIndex (*processor, "species"));
    processor->addListener (&gestures);
    auto& box = childAs<juce::ComboBox> (*editor, "species");

    // Sent synchronously, so the parameter, the label and the description are already up to date
    // in the checks below. Id 3 becomes species index 2.
    box.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (juce::roundToInt (processor->apvts.getRawParameterValue ("species")->load()), 2);
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "Spheniscus magellanicus");
    EXPECT_EQ (box.getDescription(), juce::String::fromUTF8 ("Pingüino de Magallanes · Spheniscus magellanicus"));

    box.setSelectedId (3, juce::sendNotificationSync); // already selected: nothing reaches the host
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.changes, 1);
    processor->removeListener (&gestures);
}

TEST_F (EditorSpecies, HostAutomationSelectsTheItemWithoutCallingBack)
{
    GestureCounter gestures (parameterIndex (*processor, "species"));
    processor->addListener (&gestures);
    auto* species = processor->apvts.getParameter ("species");
    // Sets the value without opening a gesture, as automation does, so any begin or end counted
    // below would come from the window. A second change would mean that the selector had written
    // the value back.
    species->setValueNotifyingHost (species->convertTo0to1 (0.0f));

    auto& box = childAs<juce::ComboBox> (*editor, "species");
    EXPECT_EQ (box.getSelectedId(), 1);
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "Turdus migratorius");
    EXPECT_EQ (gestures.changes, 1); // the host's own change, and nothing from the window
    EXPECT_EQ (gestures.begins + gestures.ends, 0);
    processor->removeListener (&gestures);
}

TEST_F (EditorSpecies, ANameThatIsItsScientificNameIsNotRepeated)
{
    auto& box = childAs<juce::ComboBox> (*editor, "species");
    box.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (box.getText(), "Avis incognita");
    // Other species join both names with a dot between them; here the two are equal, so the text
    // appears once.
    EXPECT_EQ (box.getDescription(), "Avis incognita");
    EXPECT_EQ (tooltipOf (box), "Avis incognita");
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "Avis incognita");
}

TEST_F (EditorSpecies, ThePreviewNoteFollowsTheButton)
{
    auto& button = childAs<juce::TextButton> (*editor, "preview");
    EXPECT_FALSE (processor->keyboardState.isNoteOn (16, 60));

    // Setting the button state stands in for the mouse. The preview plays note 60 on channel 16,
    // apart from the pad, which uses channel 1.
    button.setState (juce::Button::buttonDown);
    EXPECT_TRUE (processor->keyboardState.isNoteOn (16, 60));

    button.setState (juce::Button::buttonOver); // dragged off the held button, or let go over it
    EXPECT_FALSE (processor->keyboardState.isNoteOn (16, 60));

    button.setState (juce::Button::buttonDown);
    EXPECT_TRUE (processor->keyboardState.isNoteOn (16, 60));

    editor.reset(); // closing the window while it is held
    EXPECT_FALSE (processor->keyboardState.isNoteOn (16, 60));
}

// The space key starts the pad's note and opens a gesture on "tone" that is still open when the
// editor goes. Destroying the editor has to close it, or the host would be left with a begin
// without an end. The counter listens to the processor, so it still hears that end.
TEST_F (EditorSpecies, ClosingTheWindowWhileThePadPlaysReleasesItsNoteAndGesture)
{
    GestureCounter gestures (parameterIndex (*processor, "tone"));
    processor->addListener (&gestures);
    auto& pad = child (*editor, "xy");
    EXPECT_TRUE (pad.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_TRUE (processor->keyboardState.isNoteOn (1, 60));
    EXPECT_EQ (gestures.begins, 1);

    editor.reset();
    EXPECT_FALSE (processor->keyboardState.isNoteOn (1, 60));
    EXPECT_EQ (gestures.ends, 1);
    processor->removeListener (&gestures);
}

// Notes arriving in processBlock reach the keyboard state through the editor's timer, so the queue
// is pumped after each block. The host's channel 3 note is looked for on channel 15, where the
// window shows held host notes.
TEST_F (EditorSpecies, HostHeldNotesShowOnTheKeyboardAfterATimerTick)
{
    processor->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (3, 67, (juce::uint8) 100), 10);
    processor->processBlock (buffer, midi);

    rig::pumpMessages (120.0);
    EXPECT_TRUE (processor->keyboardState.isNoteOn (15, 67));

    // With the old note-on still in the buffer, the note-off at sample 0 would come before the
    // note-on at sample 10 and the note would be held again.
    midi.clear();
    midi.addEvent (juce::MidiMessage::noteOff (3, 67), 0);
    processor->processBlock (buffer, midi);
    rig::pumpMessages (120.0);
    EXPECT_FALSE (processor->keyboardState.isNoteOn (15, 67));
    processor->releaseResources();
}
