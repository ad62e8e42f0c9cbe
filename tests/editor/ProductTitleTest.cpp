// The title at the sizes the window gives it: the brand line on top, the two words below it.
#include "../text/TextImages.h"
#include "BinaryData.h"
#include "editor/EditorPalette.h"
#include "editor/ProductTitle.h"
#include "text/Typeset.h"

#include <gtest/gtest.h>

namespace
{
using ProductTitle = VantlesEditorParts::ProductTitle;

struct Painted
{
    juce::Image image;
    juce::Rectangle<int> brand, first, second; // ink of the brand line and of each word
};

Painted paintTitle (int width, int height)
{
    ProductTitle title;
    title.setSize (width, height);
    auto image = textimages::blank (width, height);
    juce::Graphics g (image);
    title.paint (g);

    const auto brandBand = juce::Rectangle<int> (0, 0, width, juce::jmin (height, 15));
    return { image, textimages::boundsOf (image, textimages::near (EditorPalette::textDim, 30), brandBand),
             textimages::boundsOf (image, textimages::near (EditorPalette::text, 12)),
             textimages::boundsOf (image, textimages::near (EditorPalette::accent, 12)) };
}

/** The two words at their natural size, as the title lays them out: each word's box is its glyph
    cells (advance by ascent and descent), the second box 11 px after the first. Gives where
    each word's ink lies relative to the left and the vertical centre of the two boxes. */
struct NaturalWords
{
    juce::Rectangle<float> firstInk, secondInk; // relative to (left of the boxes, their centre)
};

NaturalWords naturalWords()
{
    const typeset::Line first ("Quorrel", juce::Font (juce::Font::getDefaultSerifFontName(), 63.0f, juce::Font::bold)
                                              .withExtraKerningFactor (-0.038f));
    const auto typeface = typeset::createTypefaceFor (BinaryData::BarlowCondensedBlack_ttf,
                                                      (size_t) BinaryData::BarlowCondensedBlack_ttfSize);
    const typeset::Line second ("Vantles", ProductTitle::secondWordFont (typeface));

    const juce::Rectangle<float> firstCells (0.0f, -first.getAscent(), first.getWidth(), first.getHeight());
    const auto secondX = firstCells.getRight() + 11.0f;
    const juce::Rectangle<float> secondCells (secondX, -second.getAscent(), second.getWidth(), second.getHeight());
    const auto boxes = firstCells.getUnion (secondCells);
    const auto origin = juce::Point<float> (boxes.getX(), boxes.getCentreY());
    return { first.getInkBounds() - origin, second.getInkBounds().translated (secondX, 0.0f) - origin };
}
} // namespace

TEST (ProductTitle, EmbeddedFontIsARealFont)
{
    const auto typeface = typeset::createTypefaceFor (BinaryData::BarlowCondensedBlack_ttf,
                                                      (size_t) BinaryData::BarlowCondensedBlack_ttfSize);
    ASSERT_NE (typeface, nullptr);

    const typeset::Line word ("Vantles", ProductTitle::secondWordFont (typeface));
    EXPECT_FLOAT_EQ (word.getHeight(), 65.0f);
    for (const auto& glyph : word.getGlyphs())
        EXPECT_NE (glyph.id, 0);
}

TEST (ProductTitle, UnreadableFontFallsBackToBoldSans)
{
    const char garbage[] = "not a font at all, just some bytes";
    EXPECT_EQ (typeset::createTypefaceFor (garbage, sizeof (garbage)), nullptr);
    EXPECT_EQ (typeset::createTypefaceFor (nullptr, 0), nullptr);

    const auto font = ProductTitle::secondWordFont (nullptr);
    EXPECT_TRUE (font.isBold());
    EXPECT_FLOAT_EQ (font.getHeight(), 65.0f);
    EXPECT_FALSE (typeset::Line ("Vantles", font).getInkBounds().isEmpty());
}

TEST (ProductTitle, ShortAreasShowOnlyTheBrandLine)
{
    for (const auto height : { 10, 15, 19 })
    {
        const auto painted = paintTitle (400, height);
        EXPECT_FALSE (painted.brand.isEmpty()) << height;
        EXPECT_TRUE (painted.first.isEmpty()) << height;
        EXPECT_TRUE (painted.second.isEmpty()) << height;
        EXPECT_TRUE (textimages::inkBounds (painted.image, { 0, 15, 400, 10 }).isEmpty()) << height;
    }

    // Up to 15 px the brand line is centred in the whole height.
    const auto painted = paintTitle (400, 15);
    EXPECT_NEAR (painted.brand.getCentreY(), 7.5f, 2.0f);
}

TEST (ProductTitle, LargeAreasKeepTheNaturalSize)
{
    const auto large = paintTitle (1000, 300);
    const auto larger = paintTitle (2000, 600);

    ASSERT_FALSE (large.first.isEmpty());
    ASSERT_FALSE (large.second.isEmpty());
    EXPECT_EQ (large.first.getWidth(), larger.first.getWidth());
    EXPECT_EQ (large.second.getHeight(), larger.second.getHeight());

    // At the left edge, the two words' boxes centred in the area below the brand line (from
    // y 17, 281 high), the second box 11 px after the first.
    const auto expected = naturalWords();
    const juce::Point<float> anchor (0.0f, 17.0f + 281.0f / 2.0f);
    EXPECT_NEAR ((float) large.first.getX(), (expected.firstInk + anchor).getX(), 1.5f);
    EXPECT_NEAR ((float) large.first.getCentreY(), (expected.firstInk + anchor).getCentreY(), 1.5f);
    EXPECT_NEAR ((float) large.second.getX(), (expected.secondInk + anchor).getX(), 1.5f);
    EXPECT_NEAR ((float) large.second.getCentreY(), (expected.secondInk + anchor).getCentreY(), 1.5f);
}

TEST (ProductTitle, NarrowAreasShrinkBothWordsTogether)
{
    const auto natural = paintTitle (1000, 120);
    const auto narrow = paintTitle (160, 120);

    const auto naturalWidth = (float) natural.first.getUnion (natural.second).getWidth();
    const auto narrowWords = narrow.first.getUnion (narrow.second);
    ASSERT_LE (narrowWords.getRight(), 160);
    const auto scale = (float) narrowWords.getWidth() / naturalWidth;
    EXPECT_LT (scale, 0.8f);

    EXPECT_NEAR ((float) narrow.first.getHeight(), (float) natural.first.getHeight() * scale, 2.0f);
    const auto expected = naturalWords();
    EXPECT_NEAR ((float) (narrow.second.getX() - narrow.first.getRight()),
                 (expected.secondInk.getX() - expected.firstInk.getRight()) * scale, 2.0f);
}

TEST (ProductTitle, BrandLineEndsInAnEllipsisWhenTooWide)
{
    const auto painted = paintTitle (60, 80);
    ASSERT_FALSE (painted.brand.isEmpty());
    EXPECT_LE (painted.brand.getRight(), 60);

    // The last columns of the brand line hold only the dots of the ellipsis, low in the line.
    const auto end = painted.brand.withLeft (painted.brand.getRight() - 3);
    EXPECT_EQ (textimages::count (painted.image, textimages::isInk, end.withHeight (painted.brand.getHeight() / 2)), 0);
}
