/*
 * Measures and draws shaped lines, and holds the setters for the language and fallback families
 * that shaping depends on. A Line shapes its text when it is made and afterwards only reads the
 * shared result, so a language has to be in force before the Line is created, not when it is
 * drawn. Where there is no shaped line, the getters give zeros or empty values and drawing does
 * nothing.
 */
#include "text/Typeset.h"

#include "text/FaceLibrary.h"
#include "text/Shaper.h"

#include <utility>

namespace typeset
{
Line::Line (const juce::String& text, const juce::Font& font, Direction direction)
    : shaped (detail::shapeLine (text, font, direction))
{
}

float Line::getWidth() const noexcept { return shaped != nullptr ? shaped->width : 0.0f; }
float Line::getAscent() const noexcept { return shaped != nullptr ? shaped->ascent : 0.0f; }
float Line::getDescent() const noexcept { return shaped != nullptr ? shaped->descent : 0.0f; }
bool Line::isRightToLeft() const noexcept { return shaped != nullptr && shaped->rightToLeft; }

const std::vector<Glyph>& Line::getGlyphs() const noexcept
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::vector<Glyph> none;
    return shaped != nullptr ? shaped->glyphs : none;
}

const juce::String& Line::getText() const noexcept
{
    static const juce::String none;
    return shaped != nullptr ? shaped->text : none;
}

juce::Rectangle<float> Line::getInkBounds() const
{
    if (shaped == nullptr)
        return {};

    // Worked out on first use and stored in the shaped line, which Lines with the same cache key
    // share. A line of blanks stores an empty rectangle and is not measured again.
    if (! shaped->ink.has_value())
    {
        juce::Rectangle<float> ink;

        for (const auto& run : shaped->runs)
        {
            auto typeface = run.font.getTypefacePtr();
            const auto scale = juce::AffineTransform::scale (run.font.getHeight() * run.font.getHorizontalScale(),
                                                             run.font.getHeight());

            for (int i = run.firstGlyph; i < run.firstGlyph + run.numGlyphs; ++i)
            {
                const auto& glyph = shaped->glyphs[(size_t) i];
                juce::Path outline;
                // Outlines come at a font height of 1, so they are scaled first and then moved by
                // the glyph's position, which is already in pixels.
                if (typeface->getOutlineForGlyph (glyph.id, outline) && ! outline.isEmpty())
                    ink = ink.getUnion (outline.getBoundsTransformed (scale.translated (glyph.x, glyph.y)));
            }
        }

        shaped->ink = ink;
    }

    return *shaped->ink;
}

namespace
{
void drawGlyphs (juce::Graphics& g, const detail::ShapedLine& shaped, float horizontalScale,
                 const juce::AffineTransform& placement)
{
    auto& context = g.getInternalContext();
    const auto savedFont = context.getFont();

    for (const auto& run : shaped.runs)
    {
        // A squeeze goes into the font, as JUCE does it, so that squeezed glyphs are cached too.
        context.setFont (horizontalScale == 1.0f ? run.font
                                                 : run.font.withHorizontalScale (run.font.getHorizontalScale() * horizontalScale));

        for (int i = run.firstGlyph; i < run.firstGlyph + run.numGlyphs; ++i)
        {
            const auto& glyph = shaped.glyphs[(size_t) i];
            // Positions were laid out unsqueezed, so x is scaled here: a glyph at 40 drawn at
            // scale 0.5 lands at 20, before placement moves it.
            context.drawGlyph (glyph.id, juce::AffineTransform::translation (glyph.x * horizontalScale, glyph.y).followedBy (placement));
        }
    }

    context.setFont (savedFont);
}
} // namespace

void Line::draw (juce::Graphics& g, float x, float baselineY, float horizontalScale) const
{
    if (shaped != nullptr && horizontalScale > 0.0f)
        drawGlyphs (g, *shaped, horizontalScale, juce::AffineTransform::translation (x, baselineY));
}

void Line::draw (juce::Graphics& g, const juce::AffineTransform& transform) const
{
    if (shaped != nullptr)
        drawGlyphs (g, *shaped, 1.0f, transform);
}

float getStringWidth (const juce::Font& font, const juce::String& text)
{
    return Line (text, font).getWidth();
}

juce::Typeface::Ptr createTypefaceFor (const void* data, size_t size)
{
    // The temporary lives to the end of the full expression, so the new pointer takes its
    // reference before the old one lets go.
    return juce::Typeface::Ptr (detail::FaceLibrary::get().createFromMemory (data, size).get());
}

void setFallbackFamilies (const std::vector<juce::String>& families)
{
    auto& settings = detail::layerSettings();
    if (settings.fallbackFamilies != families)
    {
        settings.fallbackFamilies = families;
        // Makes the line cache empty itself at its next lookup. Setting the same families again
        // keeps it.
        ++settings.generation;
    }
}

// Scopes may nest, as each one puts back the language it found. The generation stays as it is,
// since the language is part of the cache key.
ScopedLanguage::ScopedLanguage (const juce::String& bcp47Tag)
    : previous (std::exchange (detail::layerSettings().language, bcp47Tag))
{
}

ScopedLanguage::~ScopedLanguage()
{
    detail::layerSettings().language = previous;
}
} // namespace typeset
