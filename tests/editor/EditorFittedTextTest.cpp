// The window's fitted texts in every language at the minimum and the default size: the fader
// labels that fall back to fitted text, and the section headings. A text is cut only where JUCE's
// fitted text would cut it too.
#include "EditorRig.h"

#include "../text/TextImages.h"
#include "bank/LanguageCatalogue.h"

namespace
{
juce::String withoutSpaces (const juce::String& text)
{
    return text.removeCharacters (" \t");
}

/** Checks one fitted text against the cases in which JUCE's fitted text cuts: a text that must
    stay on one line (one line allowed, or a word of up to 12 characters, which JUCE never breaks)
    or the last line when the text has been broken over all the lines allowed. */
void expectCutOnlyAsJuceWould (const typeset::FittedText& fitted, const juce::String& text, int maximumLines)
{
    const auto lines = fitted.getNumLines();
    ASSERT_GE (lines, 1);
    ASSERT_LE (lines, maximumLines);

    juce::String kept;
    for (int i = 0; i < lines; ++i)
        kept += fitted.getLineText (i);

    if (! fitted.isCurtailed())
    {
        EXPECT_EQ (withoutSpaces (kept), withoutSpaces (text)) << "text lost without an ellipsis";
        return;
    }

    const auto ellipsis = juce::String::fromUTF8 ("…");
    for (int i = 0; i + 1 < lines; ++i)
        EXPECT_FALSE (fitted.getLineText (i).endsWith (ellipsis)) << "a line before the last is cut";

    const bool oneLineOnly = maximumLines == 1 || (text.length() <= 12 && ! text.containsAnyOf (" -\t"));
    EXPECT_TRUE (oneLineOnly || lines == maximumLines)
        << "cut after " << lines << " of " << maximumLines << " lines: " << kept;
    EXPECT_TRUE (withoutSpaces (text).startsWith (withoutSpaces (kept.dropLastCharacters (1))));
}
} // namespace

using EditorFittedText = rig::EditorTest;

TEST_F (EditorFittedText, CutOnlyWhereJuceFittedTextCuts)
{
    const auto& catalogue = LanguageCatalogue::get();

    for (const auto size : { juce::Point<int> (620, 520), juce::Point<int> (936, 620) })
    {
        editor->setSize (size.x, size.y);

        for (int language = 0; language < catalogue.size(); ++language)
        {
            editor->applyLanguage (language);
            const auto where = juce::String (size.x) + " x " + juce::String (size.y) + ", " + catalogue.getOption (language).route;

            for (const auto& spec : editortables::faderSpecs)
            {
                const auto& fader = rig::childAs<BirdFader> (*editor, spec.id);
                if (fader.isLabelLaidOut())
                    continue;
                SCOPED_TRACE (where + ", fader " + spec.id);
                expectCutOnlyAsJuceWould (fader.getFallbackLabel(), catalogue.getText (language, spec.id), 2);
            }

            for (int section = 0; section < editortables::numSections; ++section)
            {
                SCOPED_TRACE (where + ", heading " + juce::String (section));
                expectCutOnlyAsJuceWould (VantlesEditorProbe::sectionHeading (*editor, section),
                                          VantlesEditorProbe::sectionTitle (*editor, section), 1);
            }
        }
    }
}

// A single word too long for its fader even squeezed, painted: it takes both lines of the label
// area rather than ending in an ellipsis on one.
TEST_F (EditorFittedText, ALongWordIsBrokenOverTheLabelsTwoLines)
{
    const auto word = juce::String::fromUTF8 ("Äänenvoimakkuus");

    for (const auto size : { juce::Point<int> (620, 520), juce::Point<int> (936, 620) })
    {
        SCOPED_TRACE (juce::String (size.x) + " x " + juce::String (size.y));
        editor->setSize (size.x, size.y);
        auto& gain = rig::childAs<BirdFader> (*editor, "gain");
        gain.setLabels (word, {}, false, {});
        ASSERT_FALSE (gain.isLabelLaidOut());

        const auto fitted = gain.getFallbackLabel();
        ASSERT_EQ (fitted.getNumLines(), 2);
        EXPECT_FALSE (fitted.isCurtailed());
        EXPECT_EQ (fitted.getLineText (0) + fitted.getLineText (1), word);

        // The label's ink: two lines high, within the label band and the fader's width.
        const auto image = editor->createComponentSnapshot (gain.getBounds(), true, 1.0f);
        const auto band = juce::Rectangle<int> (2, 2, gain.getWidth() - 4, 27);
        const auto ink = textimages::boundsOf (image, textimages::near (EditorPalette::text, 40), band);
        EXPECT_GT (ink.getHeight(), 16);
        EXPECT_GE (ink.getX(), band.getX());
        EXPECT_LE (ink.getRight(), band.getRight());
    }
}
