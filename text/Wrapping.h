#pragma once

#include "text/Typeset.h"

#include <vector>

namespace typeset::detail
{
struct WrappedLine
{
    juce::String text;   // trimmed
    Direction direction; // the paragraph's, resolved, so every line of it reads the same way
    int start = 0;       // code-point index of the line's start in its paragraph
};

/** Breaks text at its line breaks and wherever a line would get wider than maxWidth. A word
    wider than maxWidth is broken between characters when breakLongWords is true and stays whole
    otherwise. */
std::vector<WrappedLine> wrapText (const juce::String& text, const juce::Font& font, float maxWidth,
                                   Direction direction, bool breakLongWords);

/** The longest start of the line's text, cut between characters and followed by "…" when
    ellipsis is set, whose width times scale is within maxWidth; an empty line when not even the
    ellipsis fits. The cut is at the logical end, so a right-to-left text loses its left end. */
Line curtail (const Line& line, const juce::Font& font, float maxWidth, float scale, bool ellipsis);

/** The narrowest width up to maxWidth at which wrapText gives no more lines than at maxWidth. */
float balancedWidth (const juce::String& text, const juce::Font& font, float maxWidth, Direction direction);
} // namespace typeset::detail
