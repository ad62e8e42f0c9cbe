#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

/** Every text the window draws goes through here.

    JUCE 7 on Linux draws one glyph per character from one typeface: no shaping, no
    bidirectional reordering, no font fallback and no .ttc collections, so Arabic comes out
    unjoined and backwards and most scripts as boxes. This layer shapes with HarfBuzz, orders with
    FriBidi, finds faces with fontconfig, reads outlines with FreeType and breaks lines with ICU,
    then draws through juce::LowLevelGraphicsContext::drawGlyph so that JUCE's glyph cache,
    clipping, colour and transform apply as usual.

    A text is given with the juce::Font that would have gone to juce::Graphics: its family picks
    the primary face. JUCE's default sans-serif and serif names stand for Noto Sans and Noto Serif
    on Linux; on Windows for the families JUCE gives them there, Verdana and Times New Roman, then
    (for the sans-serif) the fallback families, then Noto where it is installed, the first
    installed one leading. A typeface from createTypefaceFor is used as it is; any other name is
    looked up by family. Height, bold, italic, horizontal scale and extra kerning mean what they
    mean to juce::Font. Characters that the primary face lacks come from the families after the
    default one (for the sans-serif, the fallback families), then from the Noto face of their
    script, then from the installed face that has them and suits the kind of text best: a serif
    for serif text, a symbol face only where no other has them. Baseline and line height always
    follow the primary face, so texts in different scripts line up.

    Justification, fitting and ellipsis follow juce::Graphics::drawText and drawFittedText. The
    colour is the juce::Graphics' current one. Message thread only.
*/
namespace typeset
{
/** The paragraph direction. fromText reads right to left when the text holds any right-to-left
    letter and left to right otherwise: every text of the window is in one language, and a
    right-to-left translation that starts with "MIDI" or "X" still reads from the right, while a
    lone "Español (Argentina)" in a right-to-left window keeps its brackets in place. */
enum class Direction
{
    fromText,
    leftToRight,
    rightToLeft
};

namespace detail
{
struct ShapedLine;
}

/** One glyph of a shaped line. */
struct Glyph
{
    int id = 0;        // the face's glyph id; 0 is the face's "missing glyph"
    int firstChar = 0; // code-point index of the first character of the glyph's cluster
    float x = 0, y = 0; // drawing position relative to the line's origin (left end of the baseline)
};

/** One shaped line of text, laid out from x 0 on baseline y 0. Cheap to copy; shaping results
    are cached, so building the same Line again costs a lookup. */
class Line
{
public:
    Line() = default;
    Line (const juce::String& text, const juce::Font& font, Direction direction = Direction::fromText);

    /** The advance width, extra kerning included, before any squeezing. */
    float getWidth() const noexcept;
    float getAscent() const noexcept;
    float getDescent() const noexcept;
    float getHeight() const noexcept { return getAscent() + getDescent(); }

    /** True when the paragraph direction came out right to left. */
    bool isRightToLeft() const noexcept;

    /** The union of the glyphs' outlines (blank glyphs add nothing), relative to the origin. */
    juce::Rectangle<float> getInkBounds() const;

    /** The glyphs in visual order, left to right. */
    const std::vector<Glyph>& getGlyphs() const noexcept;

    const juce::String& getText() const noexcept;

    /** Draws with the origin at (x, baselineY), every advance multiplied by horizontalScale. */
    void draw (juce::Graphics& g, float x, float baselineY, float horizontalScale = 1.0f) const;

    /** Draws with the origin mapped through transform. */
    void draw (juce::Graphics& g, const juce::AffineTransform& transform) const;

private:
    std::shared_ptr<const detail::ShapedLine> shaped;
};

/** Several lines: the text broken at its own line breaks and wherever a line would get wider
    than maxWidth (ICU's line breaking, so Thai, Lao and Khmer break between words; a word wider
    than maxWidth is broken between characters). Lines are aligned among themselves by the
    justification's horizontal flags and stacked one font height apart. */
class Block
{
public:
    Block() = default;
    Block (const juce::String& text, const juce::Font& font, float maxWidth,
           juce::Justification justification, Direction direction = Direction::fromText);

    /** As many lines as at maxWidth, but each as short as that allows (for tooltips). */
    static Block balanced (const juce::String& text, const juce::Font& font, float maxWidth,
                           juce::Justification justification, Direction direction = Direction::fromText);

    int getNumLines() const noexcept { return (int) lines.size(); }
    const Line& getLine (int index) const { return lines[(size_t) index].line; }

    /** The widest line, and the height of all lines. */
    float getWidth() const noexcept { return width; }
    float getHeight() const noexcept { return height; }

    /** Draws the block placed inside area by its justification. */
    void draw (juce::Graphics& g, juce::Rectangle<float> area) const;

private:
    struct PlacedLine
    {
        Line line;
        float x = 0, baseline = 0;
    };

    Block (std::vector<Line> shapedLines, juce::Justification justification);

    std::vector<PlacedLine> lines;
    juce::Justification justification { juce::Justification::topLeft };
    float width = 0, height = 0;
};

/** The width of text on one line, as juce::Font::getStringWidthFloat would give it. */
float getStringWidth (const juce::Font& font, const juce::String& text);

/** As juce::Graphics::drawText: one line, never squeezed; text wider than the area is cut at a
    character boundary, with "…" when useEllipsis is true. */
void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font,
               juce::Rectangle<float> area, juce::Justification justification, bool useEllipsis,
               Direction direction = Direction::fromText);

/** Text fitted into a box as juce::Graphics::drawFittedText fits it, laid out once, drawn as
    often as needed. The trimmed text goes on one line, squeezed horizontally down to
    minimumHorizontalScale (0 means JUCE's default, 0.7) if it is too wide. When that is not
    enough and more lines are allowed, it is broken over up to maximumLines lines as JUCE's glyph
    arrangement breaks it, the font shrinking to share the height out: each line but the last
    takes about its share of the text and ends at a break opportunity, or inside a word that
    offers none in reach; a text of up to 12 characters without one stays on one line. A line
    that still does not fit, squeezed, ends in "…" at its logical end. A text with line breaks of
    its own is laid out as a Block instead, as JUCE does. */
class FittedText
{
public:
    FittedText (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                juce::Justification justification, int maximumLines, float minimumHorizontalScale = 0.0f,
                Direction direction = Direction::fromText);

    int getNumLines() const noexcept;

    /** A line's text as it is drawn, ending in "…" when it was cut. */
    juce::String getLineText (int index) const;

    /** True when some of the text did not fit and was cut off. */
    bool isCurtailed() const noexcept { return curtailed; }

    void draw (juce::Graphics& g) const;

private:
    struct PlacedLine
    {
        Line line;
        float x = 0, baseline = 0, horizontalScale = 1;
    };

    void placeFitted (Line line, const juce::Font& font, juce::Rectangle<float> area, juce::Justification justification,
                      float minimumScale);
    void split (const juce::String& text, const juce::Font& font, float lineWidth, juce::Rectangle<float> area,
                juce::Justification justification, int maximumLines, float minimumScale, Direction direction);

    std::vector<PlacedLine> lines;
    Block block;
    juce::Rectangle<float> blockArea;
    bool curtailed = false;
};

/** As juce::Graphics::drawFittedText: draws a FittedText of the arguments. */
void drawFittedText (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                     juce::Rectangle<int> area, juce::Justification justification, int maximumLines,
                     float minimumHorizontalScale = 0.0f, Direction direction = Direction::fromText);

/** A typeface from the bytes of a TrueType or OpenType font, usable with juce::Font and with this
    layer; null when the data is not a font. The bytes are copied. */
juce::Typeface::Ptr createTypefaceFor (const void* data, size_t size);

/** Families tried, in order, after the family of JUCE's default sans-serif and before the Noto
    faces; families that are not installed are skipped. */
void setFallbackFamilies (const std::vector<juce::String>& families);

/** While it lives, the texts shaped, measured and broken into lines are in this language (a
    BCP 47 tag): it picks the Japanese, Korean, Traditional or Simplified Chinese forms of Han
    characters, language-specific shaping and the line-breaking rules. A language belongs to a
    window, not to the process: each window opens a scope with its own language around the text it
    draws or lays out, so two windows in two languages keep their own forms. Scopes nest and the
    innermost applies; outside every scope the language is undetermined. */
class ScopedLanguage
{
public:
    explicit ScopedLanguage (const juce::String& bcp47Tag);
    ~ScopedLanguage();

private:
    juce::String previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedLanguage)
};
} // namespace typeset
