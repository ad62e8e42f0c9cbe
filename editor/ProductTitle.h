#pragma once

#include "editor/EditorParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The painted title in the window's header: the brand line "ARDEMAR QUORREL" on top and, below
    it, the product's name in two words, "Quorrel" in the default serif, bold, and "Vantles" in
    the embedded Barlow Condensed Black. The two words share one transform that only ever scales
    them down, so they keep one baseline and their gap at every size. The title is the same in
    every language. Message thread only. */
class VantlesEditorParts::ProductTitle : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    /** The font of the second word: the typeface at 65 px, or a bold sans when the embedded font
        could not be read (typeface null). */
    static juce::Font secondWordFont (juce::Typeface::Ptr typeface);
};
