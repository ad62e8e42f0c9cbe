// Single lines in a box: justification, squeezing, cutting with an ellipsis, measuring.
#include "TextImages.h"
#include "text/Typeset.h"
#include "text/FaceLibrary.h"
#include "text/Wrapping.h"

#include <gtest/gtest.h>

namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

const juce::Rectangle<int> box { 20, 10, 200, 40 };

juce::Image drawFitted (const juce::String& text, juce::Justification justification, int lines = 1,
                        float minimumScale = 0.7f, juce::Rectangle<int> area = box, float height = 16.0f)
{
    auto image = textimages::blank (240, 160);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    typeset::drawFittedText (g, text, juce::Font (height), area, justification, lines, minimumScale);
    return image;
}

/** Ink in the upper half of the line's last (or first) few columns: letters have it, the dots of
    an ellipsis do not. */
bool endsInDots (const juce::Image& image, bool atLeft)
{
    const auto ink = textimages::inkBounds (image);
    const auto columns = atLeft ? ink.withWidth (4) : ink.withLeft (ink.getRight() - 4);
    return textimages::count (image, textimages::isInk, columns.withHeight (ink.getHeight() / 2)) == 0
        && textimages::count (image, textimages::isInk, columns) > 0;
}

/** The marks and dependent vowels of the scripts below, which belong to the character before. */
bool isCombining (juce::juce_wchar c)
{
    return (c >= 0x0300 && c <= 0x036f) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093a && c <= 0x094f)
        || (c >= 0x0951 && c <= 0x0957) || c == 0x0e31 || (c >= 0x0e34 && c <= 0x0e3a) || (c >= 0x0e47 && c <= 0x0e4e)
        || (c >= 0x17b6 && c <= 0x17d3);
}

struct PlacementCase
{
    juce::Justification justification;
    int expectedLeft, expectedRight, expectedCentreX; // -1: not checked
    int expectedTop, expectedBottom, expectedCentreY;
};
} // namespace

TEST (Fitting, JustificationPlacesTheInk)
{
    const auto text = juce::String ("Hxh");
    const auto width = (int) typeset::Line (text, juce::Font (16.0f)).getWidth();
    const PlacementCase cases[] = {
        { juce::Justification::centredLeft, box.getX(), -1, -1, -1, -1, box.getCentreY() },
        { juce::Justification::centredRight, -1, box.getRight(), -1, -1, -1, box.getCentreY() },
        { juce::Justification::centred, -1, -1, box.getCentreX(), -1, -1, box.getCentreY() },
        { juce::Justification::topLeft, box.getX(), -1, -1, box.getY(), -1, -1 },
        { juce::Justification::bottomRight, -1, box.getRight(), -1, -1, box.getBottom(), -1 },
    };

    for (const auto& c : cases)
    {
        const auto ink = textimages::inkBounds (drawFitted (text, c.justification));
        const auto flags = c.justification.getFlags();
        ASSERT_FALSE (ink.isEmpty()) << flags;
        EXPECT_NEAR (ink.getWidth(), width, 3) << flags;

        // Side bearings and the font's ascent above the capitals leave a few pixels.
        const auto expectNear = [&] (int actual, int expected, int tolerance, const char* what)
        {
            if (expected >= 0)
            {
                EXPECT_NEAR (actual, expected, tolerance) << what << " " << flags;
            }
        };
        expectNear (ink.getX(), c.expectedLeft, 3, "left");
        expectNear (ink.getRight(), c.expectedRight, 3, "right");
        expectNear (ink.getCentreX(), c.expectedCentreX, 2, "centre x");
        expectNear (ink.getY(), c.expectedTop, 6, "top");
        expectNear (ink.getBottom(), c.expectedBottom, 6, "bottom");
        expectNear (ink.getCentreY(), c.expectedCentreY, 3, "centre y");
    }
}

TEST (Fitting, MeasuredWidthIsTheDrawnWidth)
{
    for (auto* text : { "Hamburg", "Realimentación", "Tiempo de eco", "MMMMMMMM" })
    {
        const juce::Font font (20.0f);
        const auto width = typeset::getStringWidth (font, text);
        EXPECT_FLOAT_EQ (width, typeset::Line (text, font).getWidth()) << text;

        auto image = textimages::blank ((int) width + 40, 40);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        typeset::drawText (g, text, font, { 20.0f, 0.0f, width + 2.0f, 40.0f }, juce::Justification::centredLeft, false);
        EXPECT_NEAR (textimages::inkBounds (image).getWidth(), width, 4.0f) << text;
    }
}

TEST (Fitting, ExtraKerningWidensEveryCharacter)
{
    const juce::Font font (20.0f);
    const auto plain = typeset::getStringWidth (font, "ABCDE");
    EXPECT_NEAR (typeset::getStringWidth (font.withExtraKerningFactor (0.1f), "ABCDE"), plain + 5 * 2.0f, 0.01f);
}

TEST (Fitting, TooWideTextIsSqueezedBeforeItIsCut)
{
    const juce::Font font (16.0f);
    const auto text = juce::String ("Reverberación estéreo");
    const auto natural = typeset::getStringWidth (font, text);

    // 85 % of the natural width: squeezed to fit, nothing cut.
    const juce::Rectangle<int> squeezed (20, 10, (int) (natural * 0.85f), 40);
    const auto ink = textimages::inkBounds (drawFitted (text, juce::Justification::centredLeft, 1, 0.7f, squeezed));
    EXPECT_LE (ink.getRight(), squeezed.getRight() + 1);
    EXPECT_GE (ink.getWidth(), squeezed.getWidth() - 4);
    EXPECT_FALSE (endsInDots (drawFitted (text, juce::Justification::centredLeft, 1, 0.7f, squeezed), false));

    // 40 %: squeezing to 70 % is not enough, so the end goes and an ellipsis follows.
    const juce::Rectangle<int> cut (20, 10, (int) (natural * 0.4f), 40);
    const auto image = drawFitted (text, juce::Justification::centredLeft, 1, 0.7f, cut);
    EXPECT_LE (textimages::inkBounds (image).getRight(), cut.getRight() + 1);
    EXPECT_TRUE (endsInDots (image, false));
}

TEST (Fitting, RightToLeftTextLosesItsLogicalEndOnTheLeft)
{
    const auto text = utf8 ("שלום עולם ומלואו בכל מקום");
    const juce::Rectangle<int> narrow (20, 10, 60, 40);
    const auto image = drawFitted (text, juce::Justification::centredRight, 1, 0.7f, narrow);
    EXPECT_TRUE (endsInDots (image, true));
    EXPECT_FALSE (endsInDots (image, false));
    EXPECT_NEAR (textimages::inkBounds (image).getRight(), narrow.getRight(), 3);
}

TEST (Fitting, DrawTextCutsWithoutSqueezing)
{
    const juce::Font font (16.0f);
    const auto text = juce::String ("ARDEMAR QUORREL");
    const auto natural = typeset::getStringWidth (font, text);
    const juce::Rectangle<float> area (20.0f, 10.0f, natural * 0.6f, 30.0f);

    for (const auto ellipsis : { true, false })
    {
        auto image = textimages::blank (240, 60);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        typeset::drawText (g, text, font, area, juce::Justification::centredLeft, ellipsis);
        const auto ink = textimages::inkBounds (image);
        EXPECT_LE (ink.getRight(), (int) area.getRight() + (ellipsis ? 1 : 2)) << ellipsis;
        EXPECT_EQ (endsInDots (image, false), ellipsis);
    }
}

TEST (Fitting, CutsFallBetweenWholeCharacters)
{
    struct Case
    {
        const char* text;
        float widthShare;
    };

    // Decomposed accents, Devanagari vowel signs, a Thai vowel above, a Khmer subscript consonant.
    const Case cases[] = {
        { "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81", 0.5f },
        { "किताबें पढ़िए किताबें", 0.45f },
        { "ที่นี่ที่นั่นที่โน่น", 0.5f },
        { "ខ្មែរខ្មែរខ្មែរខ្មែរ", 0.5f },
    };
    const juce::Font font (18.0f);

    for (const auto& c : cases)
    {
        const typeset::Line line (utf8 (c.text), font);
        const auto maxWidth = line.getWidth() * c.widthShare;
        const auto cut = typeset::detail::curtail (line, font, maxWidth, 1.0f, true);
        const auto kept = cut.getText().dropLastCharacters (1);

        EXPECT_LE (cut.getWidth(), maxWidth) << c.text;
        EXPECT_TRUE (cut.getText().endsWith (utf8 ("…"))) << c.text;
        EXPECT_TRUE (line.getText().startsWith (kept)) << c.text;

        // The next character of the text must start a new cluster: a base, never a mark.
        const auto next = line.getText()[kept.length()];
        EXPECT_FALSE (isCombining (next)) << c.text << " cut before U+" << juce::String::toHexString ((int) next);
        for (const auto& glyph : cut.getGlyphs())
            EXPECT_NE (glyph.id, 0) << c.text;
    }
}

TEST (Fitting, ManyLinesShareTheHeight)
{
    // Two lines when one does not fit, each within the box.
    const auto twoWords = juce::String ("Realimentación Reverberación");
    const juce::Rectangle<int> tall (20, 10, 110, 44);
    const auto ink = textimages::inkBounds (drawFitted (twoWords, juce::Justification::centred, 2, 0.8f, tall, 15.0f));
    EXPECT_GT (ink.getHeight(), 20);
    EXPECT_LE (ink.getRight(), tall.getRight() + 1);
    EXPECT_GE (ink.getX(), tall.getX() - 1);

    // A single long word is broken over the lines too, and drawn within the box.
    const auto oneWord = tall.withWidth (60);
    const auto wordInk = textimages::inkBounds (drawFitted ("Realimentación", juce::Justification::centred, 2, 0.8f,
                                                            oneWord, 15.0f));
    EXPECT_GT (wordInk.getHeight(), 20);
    EXPECT_LE (wordInk.getRight(), oneWord.getRight() + 1);
    EXPECT_GE (wordInk.getX(), oneWord.getX() - 1);
}

namespace
{
/** The lines that JUCE's own fitted text makes: its glyphs' characters, grouped by baseline. */
juce::StringArray linesOfJuce (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                               int maximumLines, float minimumScale)
{
    juce::GlyphArrangement arrangement;
    arrangement.addFittedText (font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                               (float) area.getHeight(), juce::Justification::centred, maximumLines, minimumScale);
    juce::StringArray lines;
    float baseline = -1.0e9f;

    for (int i = 0; i < arrangement.getNumGlyphs(); ++i)
    {
        const auto& glyph = arrangement.getGlyph (i);
        if (glyph.getBaselineY() != baseline)
            lines.add ({});
        baseline = glyph.getBaselineY();
        lines.getReference (lines.size() - 1) += juce::String::charToString (glyph.getCharacter());
    }

    lines.trim();
    return lines;
}

/** The lines of the layer's fitted text, with JUCE's three dots where it puts "…". */
juce::StringArray linesOfLayer (const typeset::FittedText& fitted)
{
    juce::StringArray lines;
    for (int i = 0; i < fitted.getNumLines(); ++i)
        lines.add (fitted.getLineText (i).replace (utf8 ("…"), "..."));
    return lines;
}

struct FittedCase
{
    const char* text;
    int width, height, maximumLines;
    float minimumScale;
};
} // namespace

// The layer breaks, shrinks and cuts where JUCE's glyph arrangement does. A face without kerning
// (the monospaced Latin of Noto Sans Mono CJK) gives both the same widths, so the lines must match.
TEST (Fitting, BreaksWhereJuceFittedTextBreaks)
{
    auto* face = typeset::detail::FaceLibrary::get().findFamily ("Noto Sans Mono CJK JP", {});
    ASSERT_NE (face, nullptr);
    const auto font = juce::Font (juce::Typeface::Ptr (face)).withHeight (11.5f);

    const FittedCase cases[] = {
        { "Äänenvoimakkuus", 40, 27, 2, 0.8f },           // one long word over two lines
        { "Äänenvoimakkuus", 24, 27, 2, 0.8f },           // the second line still too wide: cut
        { "Realimentación", 30, 20, 2, 0.8f },            // the font shrinks to share out the height
        { "Reverberationszeit", 20, 50, 5, 0.7f },        // many short lines in a smaller font
        { "Geschwindigkeit", 20, 27, 2, 0.8f },           // broken inside the word, then cut
        { "Tonhöhe", 20, 27, 2, 0.8f },                   // up to 12 characters: one line, cut
        { "Ton-Höhe", 20, 27, 2, 0.8f },                  // a hyphen lets it break
        { "Tiempo de eco", 40, 27, 2, 0.8f },             // two words
        { "Tiempo de eco largo", 60, 27, 2, 0.8f },       // the break after the line's share
        { "Zeit bis Abklingen der Hallfahne", 70, 40, 3, 0.76f }, // the rest fits the second line
        { "Realimentacióndeleco muy", 60, 27, 2, 0.8f },  // no break within reach: inside the word
        { "Nachhall Abklingzeitkonstante", 80, 27, 2, 0.8f }, // the break a few characters back
        { "Realimentación", 40, 20, 1, 0.76f },           // one line allowed: squeezed, then cut
        { "Ecos", 40, 20, 2, 0.8f },                      // fits
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " in " + juce::String (c.width) + " x " + juce::String (c.height));
        const auto text = utf8 (c.text);
        const juce::Rectangle<int> area (0, 0, c.width, c.height);
        const typeset::FittedText fitted (text, font, area, juce::Justification::centred, c.maximumLines, c.minimumScale);
        const auto fromLayer = linesOfLayer (fitted);
        const auto fromJuce = linesOfJuce (text, font, area, c.maximumLines, c.minimumScale);

        ASSERT_EQ (fromLayer.size(), fromJuce.size()) << fromLayer.joinIntoString ("|") << " / " << fromJuce.joinIntoString ("|");
        for (int i = 0; i < fromLayer.size(); ++i)
        {
            // One "…" takes less room than JUCE's three dots, so a cut line may keep more: the
            // same line must be cut, from the same start.
            const auto cut = fromLayer[i].endsWith ("..."), juceCut = fromJuce[i].endsWith ("...");
            EXPECT_EQ (cut, juceCut) << fromLayer[i] << " / " << fromJuce[i];
            if (cut && juceCut)
                EXPECT_TRUE (fromLayer[i].dropLastCharacters (3).startsWith (fromJuce[i].dropLastCharacters (3))) << fromLayer[i] << " / " << fromJuce[i];
            else
                EXPECT_EQ (fromLayer[i], fromJuce[i]);
        }
        EXPECT_EQ (fitted.isCurtailed(), fromLayer.joinIntoString ("").contains ("..."));
    }
}
