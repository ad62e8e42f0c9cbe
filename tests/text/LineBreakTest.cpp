// Breaking text into lines: between words (by dictionary in Thai, Lao and Khmer, between
// characters in Chinese and Japanese), at line breaks, and inside words only when one is too wide.
#include "TextImages.h"
#include "text/Typeset.h"

#include <gtest/gtest.h>

namespace
{
// The table below holds plain char literals outside ASCII, so they are decoded as UTF-8 explicitly
// before reaching the text layer.
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

juce::StringArray linesOf (const typeset::Block& block)
{
    juce::StringArray lines;
    for (int i = 0; i < block.getNumLines(); ++i)
        lines.add (block.getLine (i).getText());
    return lines;
}

struct BreakCase
{
    const char* text;
    const char* widthOf; // the block is as wide as this text, plus a pixel
    std::vector<const char*> lines;
};

// The Thai, Lao, Khmer and Japanese rows have no space where they break. In the "first\nsecond"
// row the width has room for both words, so only the newline can part them.
const BreakCase breakCases[] = {
    { "one two three", "one two", { "one two", "three" } },
    { "one two three", "three", { "one", "two", "three" } },
    { "ภาษาไทย", "ภาษา", { "ภาษา", "ไทย" } },
    { "ພາສາລາວ", "ພາສາ", { "ພາສາ", "ລາວ" } },
    { "ភាសាខ្មែរ", "ភាសា", { "ភាសា", "ខ្មែរ" } },
    { "日本語の文章", "日本語", { "日本語", "の文章" } },
    { "first\nsecond", "first second third", { "first", "second" } },
    { "עברית קלה מאוד", "עברית קלה", { "עברית קלה", "מאוד" } },
};
} // namespace

TEST (LineBreaks, BreakBetweenWordsOfEveryScript)
{
    const juce::Font font (16.0f);

    for (const auto& c : breakCases)
    {
        const typeset::Block block (utf8 (c.text), font, typeset::getStringWidth (font, utf8 (c.widthOf)) + 1.0f,
                                    juce::Justification::topLeft);
        juce::StringArray expected;
        for (auto* line : c.lines)
            expected.add (utf8 (line));
        // Joining with a bar, which no case contains, checks the number of lines and their
        // contents in one comparison and shows in a failure where the breaks fell.
        EXPECT_EQ (linesOf (block).joinIntoString ("|"), expected.joinIntoString ("|")) << c.text;
    }
}

TEST (LineBreaks, AWordWiderThanTheBlockBreaksBetweenCharacters)
{
    const juce::Font font (16.0f);
    const auto maxWidth = typeset::getStringWidth (font, "Super");
    const typeset::Block block ("Supercalifragilistic", font, maxWidth, juce::Justification::topLeft);

    // Five of the word's twenty letters set the width, so two lines cannot hold it.
    EXPECT_GT (block.getNumLines(), 2);
    // Joined without a separator, the lines must give back the word: no letter lost or repeated,
    // no hyphen added.
    EXPECT_EQ (linesOf (block).joinIntoString (""), "Supercalifragilistic");
    for (int i = 0; i < block.getNumLines(); ++i)
        EXPECT_LE (block.getLine (i).getWidth(), maxWidth + 0.01f) << i;
}

TEST (LineBreaks, EveryLineOfAParagraphKeepsItsDirection)
{
    const juce::Font font (16.0f);
    // The Hebrew first word makes the paragraph right-to-left. At this width the Latin words fall
    // on lines without Hebrew, which would turn left-to-right if each line took its direction from
    // its own letters.
    const auto text = utf8 ("שלום Quorrel Vantles עולם");
    const typeset::Block block (text, font, typeset::getStringWidth (font, utf8 ("שלום")) + 1.0f, juce::Justification::topRight);

    ASSERT_GT (block.getNumLines(), 2);
    for (int i = 0; i < block.getNumLines(); ++i)
        EXPECT_TRUE (block.getLine (i).isRightToLeft()) << block.getLine (i).getText();
}

TEST (LineBreaks, LinesStackOneFontHeightApart)
{
    const juce::Font font (14.0f);
    const typeset::Block block ("a\nb\n\nc", font, 500.0f, juce::Justification::topLeft);
    // The empty line between the two newlines counts and takes full height: 4 lines of 14 make 56.
    EXPECT_EQ (block.getNumLines(), 4);
    EXPECT_FLOAT_EQ (block.getHeight(), 4 * font.getHeight());
}

TEST (LineBreaks, BalancedLinesAreEvenButNoMoreNumerous)
{
    const juce::Font font (13.0f, juce::Font::bold);
    const auto text = juce::String ("Use the arrow keys to adjust. Hold Shift for larger steps. Use Home and End for the limits. Double-click to reset.");
    const typeset::Block greedy (text, font, 400.0f, juce::Justification::centred);
    const auto balanced = typeset::Block::balanced (text, font, 400.0f, juce::Justification::centred);

    // With a single line there would be nothing to balance, and the comparisons below would mean
    // nothing.
    ASSERT_GE (greedy.getNumLines(), 2);
    EXPECT_EQ (balanced.getNumLines(), greedy.getNumLines());
    EXPECT_LT (balanced.getWidth(), greedy.getWidth());

    const auto shortest = [] (const typeset::Block& block)
    {
        // Starting from the block's width, that of its widest line, lets the minimum only shrink.
        auto width = block.getWidth();
        for (int i = 0; i < block.getNumLines(); ++i)
            width = juce::jmin (width, block.getLine (i).getWidth());
        return width;
    };
    // A narrower widest line together with a longer shortest line means the lengths moved closer.
    EXPECT_GT (shortest (balanced), shortest (greedy));
}

TEST (LineBreaks, BlockJustifiesItsLines)
{
    const juce::Font font (16.0f);
    // The 500 only limits wrapping. Lines align within the widest line's width, so the ink can end
    // at the right edge of a 300 pixel area.
    const typeset::Block block ("wide line here\nshort", font, 500.0f, juce::Justification::centredRight);
    auto image = textimages::blank (300, 80);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    block.draw (g, { 0.0f, 0.0f, 300.0f, 80.0f });

    // Two lines of 16 centred in 80 run from 24 to 56 and meet at 40, so each half of the image
    // holds one line.
    const auto firstLine = textimages::inkBounds (image, { 0, 0, 300, 40 });
    const auto secondLine = textimages::inkBounds (image, { 0, 40, 300, 40 });
    EXPECT_NEAR (firstLine.getRight(), 300, 3);
    EXPECT_NEAR (secondLine.getRight(), 300, 3);
    EXPECT_NEAR (firstLine.getCentreY() + secondLine.getCentreY(), 80, 8); // the pair centred vertically
}
