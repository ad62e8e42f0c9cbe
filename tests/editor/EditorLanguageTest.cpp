// Relabelling for a language: through the selector, through a restored state and the timer,
// right-to-left mirroring, the short fader labels, and the bird names.
#include "EditorRig.h"

#include "bank/LanguageCatalogue.h"

using rig::child;
using rig::childAs;
using rig::tooltipOf;

namespace
{
void restoreStateWithLanguage (VantlesProcessor& processor, const juce::String& route)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    xml->setAttribute ("uiLanguage", route);
    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*xml, changed);
    processor.setStateInformation (changed.getData(), (int) changed.getSize());
}

int indexOf (const juce::String& route)
{
    return LanguageCatalogue::get().findExact (route);
}

/** Pumps the message queue until the caption shows text, for at most a second. */
/** Whether two pictures have the same size and every pixel the same. */
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (pa.getPixelColour (x, y) != pb.getPixelColour (x, y))
                return false;
    return true;
}

/** Part of the editor as it paints itself, children included. */
juce::Image paintedArea (VantlesEditor& editor, juce::Rectangle<int> area)
{
    return editor.createComponentSnapshot (area, true, 1.0f);
}

/** The top of a fader, where its label sits. */
juce::Image paintedLabel (VantlesEditor& editor, const char* faderId)
{
    return paintedArea (editor, child (editor, faderId).getBounds().withHeight (30));
}

/** A pop-up menu item as the editor's Look draws it; menus paint in windows of their own. */
juce::Image paintedMenuItem (VantlesEditor& editor, const juce::String& text)
{
    juce::Image image (juce::Image::ARGB, 160, 25, true);
    juce::Graphics g (image);
    editor.getLookAndFeel().drawPopupMenuItem (g, image.getBounds(), false, true, false, false, false, text, {},
                                               nullptr, nullptr);
    return image;
}

bool waitForCaption (VantlesEditor& editor, const juce::String& text)
{
    auto& caption = childAs<juce::Label> (editor, "species-label");
    for (int i = 0; i < 100 && caption.getText() != text; ++i)
        rig::pumpMessages (10.0);
    return caption.getText() == text;
}
} // namespace

using EditorLanguage = rig::EditorTest;

TEST_F (EditorLanguage, TheSelectorGoesThroughTheProcessor)
{
    auto& box = childAs<juce::ComboBox> (*editor, "language");
    EXPECT_EQ (box.getNumItems(), LanguageCatalogue::get().size());
    EXPECT_EQ (box.getItemText (0), juce::String::fromUTF8 ("Español (Argentina)"));
    EXPECT_EQ (box.getSelectedId(), 1);

    box.setSelectedId (indexOf ("en") + 1, juce::sendNotificationSync);
    EXPECT_EQ (processor->getUiLanguageIndex(), indexOf ("en"));
    EXPECT_EQ (childAs<juce::Label> (*editor, "species-label").getText(), "Species");
    EXPECT_EQ (tooltipOf (box), juce::String::fromUTF8 ("Language · English"));
    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "species").getText(), "Toco Toucan");

    box.setSelectedId (0, juce::sendNotificationSync); // no item: ignored
    EXPECT_EQ (processor->getUiLanguageIndex(), indexOf ("en"));
}

TEST_F (EditorLanguage, TheTimerFollowsALanguageRestoredByTheHost)
{
    restoreStateWithLanguage (*processor, "en");
    EXPECT_EQ (childAs<juce::Label> (*editor, "species-label").getText(), "Especie"); // not before a tick

    ASSERT_TRUE (waitForCaption (*editor, "Species"));
    auto& species = childAs<juce::ComboBox> (*editor, "species");
    EXPECT_EQ (species.getSelectedId(), 2);
    EXPECT_EQ (species.getText(), "Toco Toucan");
    EXPECT_EQ (species.getDescription(), juce::String::fromUTF8 ("Toco Toucan · Ramphastos toco"));
    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "language").getSelectedId(), indexOf ("en") + 1);
    EXPECT_EQ (childAs<juce::TextButton> (*editor, "preview").getButtonText(), "Listen");
    EXPECT_EQ (child (*editor, "gain").getTitle(), "Volume");
    EXPECT_EQ (VantlesEditorProbe::sectionTitle (*editor, 1), "Envelope");
}

TEST_F (EditorLanguage, ApplyingTheCurrentLanguageAgainChangesNothing)
{
    auto& caption = childAs<juce::Label> (*editor, "species-label");
    caption.setText ("changed meanwhile", juce::dontSendNotification);
    editor->applyLanguage (processor->getUiLanguageIndex());
    EXPECT_EQ (caption.getText(), "changed meanwhile");
}

TEST_F (EditorLanguage, RightToLeftMirrorsTheWindowInOneStep)
{
    restoreStateWithLanguage (*processor, "ar");
    editor->timerCallback();

    const auto layout = computeEditorLayout (editor->getWidth(), editor->getHeight(), true);
    EXPECT_EQ (child (*editor, "language").getBounds(), layout.languageBox);
    EXPECT_EQ (child (*editor, "species").getBounds(), layout.speciesBox);
    EXPECT_EQ (child (*editor, "xy").getBounds(), layout.pad);
    EXPECT_EQ (child (*editor, "tone").getBounds(), layout.faders[0]);
    EXPECT_EQ (VantlesEditorProbe::sectionArea (*editor, 0), layout.sections[0]);
    EXPECT_LT (child (*editor, "language").getX(), child (*editor, "species").getX());
    EXPECT_GT (child (*editor, "tone").getX(), child (*editor, "gain").getX());

    for (const auto* id : { "species-label", "language-label", "scientific" })
        EXPECT_EQ (childAs<juce::Label> (*editor, id).getJustificationType(), juce::Justification::centredRight) << id;
    EXPECT_EQ (childAs<juce::ComboBox> (*editor, "species").getJustificationType(), juce::Justification::centredRight);
    EXPECT_TRUE (childAs<BirdFader> (*editor, "release").isRightToLeft());
    EXPECT_TRUE (dynamic_cast<VantlesEditor::Look&> (editor->getLookAndFeel()).rtl);

    restoreStateWithLanguage (*processor, "fr");
    editor->timerCallback();
    EXPECT_EQ (child (*editor, "tone").getBounds(), computeEditorLayout (936, 620, false).faders[0]);
    EXPECT_FALSE (childAs<BirdFader> (*editor, "release").isRightToLeft());
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getJustificationType(), juce::Justification::centredLeft);
}

// Two instances in one host, one Japanese and one Simplified Chinese: "音色" and "音量" are the
// same words in both, drawn in each window's own forms of the characters.
TEST_F (EditorLanguage, EachWindowKeepsTheFormsOfItsOwnLanguage)
{
    processor->setUiLanguage ("ja");
    reopenEditor();
    const auto panel = VantlesEditorProbe::panelArea (*editor);
    const auto japanesePanel = paintedArea (*editor, panel);
    const auto japaneseItem = paintedMenuItem (*editor, juce::String::fromUTF8 ("音量"));

    VantlesProcessor chineseProcessor;
    chineseProcessor.setUiLanguage ("zh");
    VantlesEditor chineseEditor (chineseProcessor, juce::KeyPress::isKeyCurrentlyDown);
    const auto chineseTone = paintedLabel (chineseEditor, "tone");
    const auto chineseItem = paintedMenuItem (chineseEditor, juce::String::fromUTF8 ("音量"));

    for (int tick = 0; tick < 3; ++tick)
    {
        editor->timerCallback();
        chineseEditor.timerCallback();
    }

    EXPECT_TRUE (samePixels (paintedArea (*editor, panel), japanesePanel));
    EXPECT_TRUE (samePixels (paintedMenuItem (*editor, juce::String::fromUTF8 ("音量")), japaneseItem));

    // The same word, painted in the other window, takes the other forms.
    ASSERT_EQ (child (*editor, "tone").getTitle(), child (chineseEditor, "tone").getTitle());
    EXPECT_FALSE (samePixels (paintedLabel (*editor, "tone"), chineseTone));
    EXPECT_FALSE (samePixels (japaneseItem, chineseItem));
    EXPECT_TRUE (samePixels (paintedLabel (chineseEditor, "tone"), chineseTone));
}

TEST_F (EditorLanguage, ShortFaderLabelsOnlyForSpanishAndEnglish)
{
    editor->setSize (620, 520); // faders 43 px wide: none of the full labels below fits
    const auto& catalogue = LanguageCatalogue::get();
    struct Case { const char* route; const char* fader; juce::String expected; };
    const Case cases[] = {
        { "es", "release", "Suelta" },
        { "es-ES", "glide", "Desliz." },
        { "en", "voice", "Voice" },
        { "en", "feedback", "Feedbk." },
        { "fr", "voice", catalogue.getText (indexOf ("fr"), "voice") }, // no table: the full label
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.route) + " " + c.fader);
        editor->applyLanguage (indexOf (c.route));
        EXPECT_EQ (childAs<BirdFader> (*editor, c.fader).getFittedLabel().replace ("\n", " "), c.expected);
    }
    EXPECT_EQ (editortables::shortLabelFor ("EN", 6), "");
    EXPECT_EQ (editortables::shortLabelFor ("es-AR", 6), "");
    EXPECT_EQ (editortables::shortLabelFor ("en", 6), "Rel.");
}

// At the window's default size these labels are laid out by the fader itself, whole on one line:
// the longest of them only just fit (fi gain, ta vowel, tr space), so a longer word here would be
// squeezed past what the fader accepts and fall back to fitted text.
TEST_F (EditorLanguage, ChosenFaderLabelsFitWholeAtTheDefaultSize)
{
    ASSERT_EQ (editor->getWidth(), 936);
    ASSERT_EQ (editor->getHeight(), 620);
    const auto& catalogue = LanguageCatalogue::get();
    const struct { const char* route; const char* fader; } cases[] = {
        { "fi", "gain" },     { "ta", "vowel" },   { "tr", "space" },    { "hi", "vowel" },
        { "gu", "vowel" },    { "ar", "vowel" },   { "ar", "voice" },    { "ar", "release" },
        { "bn", "feedback" }, { "hr", "space" },   { "id", "attack" },   { "fil", "feedback" },
        { "fil", "space" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.route) + " " + c.fader);
        editor->applyLanguage (indexOf (c.route));
        const auto& fader = childAs<BirdFader> (*editor, c.fader);
        EXPECT_TRUE (fader.isLabelLaidOut());
        EXPECT_EQ (fader.getFittedLabel(), catalogue.getText (indexOf (c.route), c.fader));
    }
}

TEST_F (EditorLanguage, RelabellingKeepsTheSelectedSpecies)
{
    auto& species = childAs<juce::ComboBox> (*editor, "species");
    species.setSelectedId (3, juce::sendNotificationSync);
    editor->applyLanguage (indexOf ("de"));
    EXPECT_EQ (species.getSelectedId(), 3);
    EXPECT_EQ (species.getText(), "Magellanpinguin");
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "Spheniscus magellanicus");
}

TEST (LocalizedBirdName, NamesByRouteWithTheScientificNameAsFallback)
{
    struct Case { const char* scientific; const char* route; const char* expected; };
    const Case cases[] = {
        { "Ramphastos toco", "es", "Tucán toco" },
        { "Ramphastos toco", "en", "Toco Toucan" },
        { "Ramphastos toco", "ja", "オニオオハシ" },
        { "Turdus migratorius", "es-ES", "Zorzal robín" },
        { "Ramphastos toco", "ach", "Ramphastos toco" }, // a language without bird names
        { "ramphastos toco", "es", "ramphastos toco" },  // the species is matched exactly
        { "Avis incognita", "en", "Avis incognita" },
        { "", "en", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (localizedBirdName (juce::String::fromUTF8 (c.scientific), c.route), juce::String::fromUTF8 (c.expected))
            << c.scientific << " / " << c.route;
}
