// Editors come and go while the processor stays: repeatedly, through createEditor, and over an
// empty bank.
#include "ComponentDriving.h"
#include "EditorRig.h"
#include "HeadlessWindow.h"

#include "bank/LanguageCatalogue.h"

using rig::child;
using rig::childAs;

using EditorLifecycle = rig::EditorTest;

TEST_F (EditorLifecycle, CreatedAndDestroyedRepeatedly)
{
    // The sizes grow from 620 x 520 to 1460 x 1024. Each round leaves the preview button down, so
    // the next reopenEditor, or the final reset, destroys an editor whose preview note is still
    // sounding. The timer is called directly, so no message loop is needed.
    for (int round = 0; round < 25; ++round)
    {
        reopenEditor();
        editor->setSize (620 + 35 * round, 520 + 21 * round);
        editor->timerCallback();
        childAs<juce::TextButton> (*editor, "preview").setState (juce::Button::buttonDown);
    }
    editor.reset();

    // The keyboard state belongs to the processor and outlives the editors, so a note that one of
    // them failed to release would still be on here. ASSERT stops at the first such note.
    for (int channel = 1; channel <= 16; ++channel)
        for (int note = 0; note < 128; ++note)
            ASSERT_FALSE (processor->keyboardState.isNoteOn (channel, note)) << channel << " " << note;
}

TEST_F (EditorLifecycle, ClosingWhileAKeyIsHeldLetsGoOfIt)
{
    HeadlessWindow window; // the keyboard finds the key under the mouse only in a window
    window.setSize (editor->getWidth(), editor->getHeight());
    window.addAndMakeVisible (*editor);
    auto& keys = childAs<juce::MidiKeyboardComponent> (*editor, "midi-keyboard");
    const auto keyArea = keys.getRectangleForKey (60);
    const juce::Point<float> key (keyArea.getCentreX(), keyArea.getBottom() - 4.0f); // below the black keys
    keys.mouseDown (driving::mouseAt (keys, key));
    ASSERT_TRUE (processor->keyboardState.isNoteOn (1, 60));

    // The window does not own the editor; the fixture does. It is therefore taken out of the
    // window first and then destroyed through its unique_ptr.
    window.removeChildComponent (editor.get());
    editor.reset();
    EXPECT_FALSE (processor->keyboardState.isNoteOn (1, 60));
}

TEST_F (EditorLifecycle, CreateEditorGivesTheInstrumentsWindow)
{
    editor.reset();
    auto* created = processor->createEditorIfNeeded();
    ASSERT_NE (dynamic_cast<VantlesEditor*> (created), nullptr);
    EXPECT_EQ (created->getWidth(), 936);
    // The processor remembers the editor it handed out as its active one, so it must be told
    // before the delete or it would keep a dangling pointer. The caller owns the raw pointer.
    processor->editorBeingDeleted (created);
    delete created;
}

TEST_F (EditorLifecycle, ANewEditorShowsTheCurrentSpeciesAndLanguage)
{
    auto* species = processor->apvts.getParameter ("species");
    // Both values change while the old editor is open, but the checks look at its replacement,
    // which has to read them from the processor as it is built. Species index 2 appears as item id
    // 3, since a ComboBox reserves id 0 for no selection.
    species->setValueNotifyingHost (species->convertTo0to1 (2.0f));
    processor->setUiLanguage ("fr");
    reopenEditor();

    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "species").getSelectedId(), 3);
    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "species").getText(), "Manchot de Magellan");
    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "language").getSelectedId(),
               LanguageCatalogue::get().findExact ("fr") + 1);
}

TEST (EditorOverAnEmptyBank, TheSpeciesControlsAreOff)
{
    auto processor = std::make_unique<VantlesProcessor>(); // no bank file beside the program
    ASSERT_EQ (processor->bank->size(), 0);
    processor->setUiLanguage ("es");
    auto editor = std::make_unique<VantlesEditor> (*processor, juce::KeyPress::isKeyCurrentlyDown);

    auto& box = childAs<juce::ComboBox> (*editor, "species");
    EXPECT_EQ (box.getNumItems(), 0);
    EXPECT_FALSE (box.isEnabled());
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_EQ (box.getTextWhenNoChoicesAvailable(), "No hay especies disponibles");
    EXPECT_EQ (rig::tooltipOf (box), "Especie");
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "");
    EXPECT_FALSE (child (*editor, "xy").isEnabled());
    EXPECT_FALSE (child (*editor, "preview").isEnabled());
    for (auto* c : editor->getChildren())
    {
        if (dynamic_cast<BirdScene*> (c) != nullptr)
        {
            EXPECT_FALSE (c->isVisible());
        }
    }

    // The synchronous notification applies the language before the next line, so the empty-list
    // texts must change in the open editor.
    childAs<juce::ComboBox> (*editor, "language").setSelectedId (LanguageCatalogue::get().findExact ("en") + 1,
                                                                 juce::sendNotificationSync);
    EXPECT_EQ (box.getTextWhenNoChoicesAvailable(), "No species available");
    EXPECT_EQ (box.getTextWhenNothingSelected(), "No species available");

    // A timer tick and a full paint must also work without any species.
    editor->timerCallback();
    auto image = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_TRUE (image.isValid());
    editor.reset();
}
