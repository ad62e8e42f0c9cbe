#pragma once

#include "text/Typeset.h"

#include <optional>

namespace typeset::detail
{
/** Glyphs of one face, drawn with one juce::Font. */
struct GlyphRun
{
    juce::Font font;
    int firstGlyph = 0, numGlyphs = 0;
};

struct ShapedLine
{
    juce::String text;
    std::vector<Glyph> glyphs;   // visual order
    std::vector<GlyphRun> runs;  // visual order
    std::vector<float> advances; // per code point, logical order: each cluster's advance sits on its first character
    float width = 0, ascent = 0, descent = 0;
    bool rightToLeft = false;
    mutable std::optional<juce::Rectangle<float>> ink;
};

/** One line of text shaped with the font; results are cached. */
std::shared_ptr<const ShapedLine> shapeLine (const juce::String& text, const juce::Font& font, Direction direction);
} // namespace typeset::detail
