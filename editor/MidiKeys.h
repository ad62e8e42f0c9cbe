#pragma once

#include "editor/EditorParts.h"

#include <juce_audio_utils/juce_audio_utils.h>

/** The on-screen keyboard (component id "midi-keyboard"): JUCE's horizontal keyboard that can
    carry a tooltip, playing the processor's keyboard state on JUCE's default channel 1 with its
    default velocity and key mapping. Notes C1 (36) to C6 (96) in the window's colours, middle C
    named C3. Host-held notes show on it because the processor mirrors them into the same state.
    Message thread only. */
class VantlesEditorParts::MidiKeys : public juce::MidiKeyboardComponent,
                                     public juce::SettableTooltipClient
{
public:
    explicit MidiKeys (juce::MidiKeyboardState& keyboardState);

    static constexpr int lowestKey = 36;
    static constexpr int highestKey = 96;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiKeys)
};
