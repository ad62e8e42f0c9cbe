#include "editor/ProductTitle.h"

#include "BinaryData.h"
#include "editor/EditorPalette.h"
#include "editor/UiFont.h"
#include "text/Typeset.h"

namespace
{
/** The embedded display face, read once per process on the first paint and kept to the end. */
juce::Typeface::Ptr titleTypeface()
{
    static const juce::Typeface::Ptr typeface =
        typeset::createTypefaceFor (BinaryData::BarlowCondensedBlack_ttf, (size_t) BinaryData::BarlowCondensedBlack_ttfSize);
    return typeface;
}

const char* const brandLine = "ARDEMAR QUORREL";
const char* const firstWord = "Quorrel";
const char* const secondWord = "Vantles";
constexpr float wordGap = 11.0f;

/** The box of a word's glyph cells (advance by ascent and descent), as a glyph arrangement's
    bounding box measures it; the ink would shift the gap and the fitting with each letter. */
juce::Rectangle<float> glyphCells (const typeset::Line& word)
{
    return { 0.0f, -word.getAscent(), word.getWidth(), word.getHeight() };
}
} // namespace

juce::Font VantlesEditorParts::ProductTitle::secondWordFont (juce::Typeface::Ptr typeface)
{
    return typeface != nullptr ? juce::Font (typeface).withHeight (65.0f) : makeUiFont (65.0f, true);
}

void VantlesEditorParts::ProductTitle::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    const auto brandHeight = juce::jmin (b.getHeight(), 15.0f);

    g.setColour (EditorPalette::textDim);
    typeset::drawText (g, brandLine, makeUiFont (12.0f, true).withExtraKerningFactor (0.08f),
                       b.withHeight (brandHeight), juce::Justification::centredLeft, true);

    const typeset::Line first (firstWord, juce::Font (juce::Font::getDefaultSerifFontName(), 63.0f, juce::Font::bold)
                                              .withExtraKerningFactor (-0.038f));
    const auto firstBounds = glyphCells (first);
    const auto secondX = firstBounds.getRight() + wordGap;
    const typeset::Line second (secondWord, secondWordFont (titleTypeface()));
    const auto secondBounds = glyphCells (second).translated (secondX, 0.0f);

    const juce::Rectangle<float> target (b.getX(), b.getY() + brandHeight + 2.0f, juce::jmax (b.getWidth(), 0.0f),
                                         juce::jmax (b.getHeight() - brandHeight - 4.0f, 0.0f));
    if (target.isEmpty())
        return;

    // Scaled down only, placed at the left edge and centred vertically.
    const auto transform = juce::RectanglePlacement (juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid
                                                     | juce::RectanglePlacement::onlyReduceInSize)
                               .getTransformToFit (firstBounds.getUnion (secondBounds), target);

    g.setColour (EditorPalette::text);
    first.draw (g, transform);
    g.setColour (EditorPalette::accent);
    second.draw (g, juce::AffineTransform::translation (secondX, 0.0f).followedBy (transform));
}
