/*
 * Sets up JUCE's keyboard component with a fixed key range and the window's colours; playing and
 * painting stay with the base class.
 */
#include "editor/MidiKeys.h"

#include "editor/EditorPalette.h"

using MidiKeys = VantlesEditorParts::MidiKeys;

// The base class keeps a reference to the state, which must outlive this component.
MidiKeys::MidiKeys (juce::MidiKeyboardState& keyboardState)
    : juce::MidiKeyboardComponent (keyboardState, juce::KeyboardComponentBase::horizontalKeyboard)
{
    // The note names follow the pad's readout, where middle C is C3.
    setOctaveForMiddleC (3);
    // Both ends are included: 61 keys.
    setAvailableRange (lowestKey, highestKey);
    setLowestVisibleKey (lowestKey);
    setComponentID ("midi-keyboard");

    setColour (whiteNoteColourId, EditorPalette::text);
    setColour (blackNoteColourId, EditorPalette::background);
    setColour (keySeparatorLineColourId, EditorPalette::outline);
    setColour (keyDownOverlayColourId, EditorPalette::accent.withAlpha (0.87f));
    setColour (mouseOverKeyOverlayColourId, EditorPalette::effectsColour.withAlpha (0.4f));
    setColour (textLabelColourId, EditorPalette::background);
}
