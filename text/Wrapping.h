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
    wider than maxWidth is broken between characters. */
std::vector<WrappedLine> wrapText (const juce::String& text, const juce::Font& font, float maxWidth,
                                   Direction direction);

/** Breaks one paragraph into at most maximumLines lines where juce::GlyphArrangement's fitted
    text breaks it, the layer's break opportunities standing for JUCE's spaces and hyphens: each
    line but the last runs to the first break opportunity after widthPerLine whose width is still
    below squeezeLimit, else to one among the last few characters before widthPerLine, else into
    its word as far as widthPerLine. The last line takes the rest, however wide. */
std::vector<WrappedLine> breakAsFitted (const juce::String& text, const juce::Font& font, Direction direction,
                                        float widthPerLine, float squeezeLimit, int maximumLines);

/** The longest start of the line's text, cut between characters and followed by "…" when
    ellipsis is set, whose width times scale is within maxWidth; an empty line when not even the
    ellipsis fits. The cut is at the logical end, so a right-to-left text loses its left end. */
Line curtail (const Line& line, const juce::Font& font, float maxWidth, float scale, bool ellipsis);

/** The narrowest width up to maxWidth at which wrapText gives no more lines than at maxWidth. */
float balancedWidth (const juce::String& text, const juce::Font& font, float maxWidth, Direction direction);
} // namespace typeset::detail
