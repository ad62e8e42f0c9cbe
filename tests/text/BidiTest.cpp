// Visual order of mixed-direction lines: the characters as they appear from left to right.
#include "text/Typeset.h"

#include <gtest/gtest.h>

namespace
{
/** The line's characters in visual order: the first character of each glyph's cluster, once. */
juce::String visualText (const typeset::Line& line)
{
    juce::String result;
    int lastCluster = -1;
    for (const auto& glyph : line.getGlyphs())
    {
        if (glyph.firstChar != lastCluster)
            result << juce::String::charToString (line.getText()[glyph.firstChar]);
        lastCluster = glyph.firstChar;
    }
    return result;
}

juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

struct OrderCase
{
    const char* text;
    typeset::Direction direction;
    const char* visual;
    bool rightToLeft;
};

const OrderCase orderCases[] = {
    { "abc", typeset::Direction::fromText, "abc", false },
    { "אבג", typeset::Direction::fromText, "גבא", true },
    { "abc אבג", typeset::Direction::fromText, "גבא abc", true },
    { "abc אבג", typeset::Direction::rightToLeft, "גבא abc", true },
    { "אבג abc", typeset::Direction::leftToRight, "גבא abc", false },
    { "אבג 123", typeset::Direction::fromText, "123 גבא", true },
    { "X · אבג", typeset::Direction::rightToLeft, "גבא · X", true },
    { "X · אבג", typeset::Direction::fromText, "גבא · X", true },
    { "MIDI abc", typeset::Direction::fromText, "MIDI abc", false },
    // Brackets pair up: the parenthesised number stays in one piece, inside the right-to-left run.
    { "שלב (12)", typeset::Direction::fromText, ")12( בלש", true },
    // A lone left-to-right name in a right-to-left window reads as itself.
    { "Español (Argentina)", typeset::Direction::fromText, "Español (Argentina)", false },
    { "12 %", typeset::Direction::fromText, "12 %", false },
};
} // namespace

TEST (BidiOrder, CharactersAppearInVisualOrder)
{
    for (const auto& c : orderCases)
    {
        const typeset::Line line (utf8 (c.text), juce::Font (16.0f), c.direction);
        EXPECT_EQ (visualText (line), utf8 (c.visual)) << c.text;
        EXPECT_EQ (line.isRightToLeft(), c.rightToLeft) << c.text;
    }
}

TEST (BidiOrder, GlyphsAdvanceFromLeftToRight)
{
    const typeset::Line line (utf8 ("abc אבג 123 (דהו)"), juce::Font (16.0f));
    float previous = -1.0f;
    for (const auto& glyph : line.getGlyphs())
    {
        EXPECT_GT (glyph.x, previous);
        previous = glyph.x;
    }
    EXPECT_GT (line.getWidth(), previous);
}

TEST (BidiOrder, BracketsAreMirroredInRightToLeftRuns)
{
    // The brackets' own glyphs in the Hebrew face, unmirrored (left-to-right, after a Hebrew letter).
    const juce::Font font (16.0f);
    const auto open = typeset::Line (utf8 ("א("), font, typeset::Direction::leftToRight).getGlyphs().back().id;
    const auto close = typeset::Line (utf8 ("א)"), font, typeset::Direction::leftToRight).getGlyphs().back().id;
    ASSERT_NE (open, close);

    // ")12( בלש" on screen: the leftmost glyph is the logical ")", drawn as "(".
    const auto glyphs = typeset::Line (utf8 ("שלב (12)"), font).getGlyphs();
    EXPECT_EQ (glyphs.front().id, open);
    EXPECT_EQ (glyphs[3].id, close);
}

TEST (BidiOrder, ArabicJoinsIntoFewerGlyphsThanLetters)
{
    // "لا" is one ligature, and the word's letters take their joining forms.
    const typeset::Line lamAlef (utf8 ("لا"), juce::Font (16.0f));
    EXPECT_EQ (lamAlef.getGlyphs().size(), 1u);

    const typeset::Line isolated (utf8 ("ب"), juce::Font (16.0f));
    const typeset::Line initial (utf8 ("بب"), juce::Font (16.0f));
    EXPECT_NE (initial.getGlyphs().back().id, isolated.getGlyphs().front().id); // visual right = initial form
}
