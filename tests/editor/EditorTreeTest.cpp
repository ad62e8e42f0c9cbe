// The editor's component tree as a screen reader and the keyboard see it: ids, titles,
// descriptions, tooltips and the tab order, in Spanish, the language the rig starts in.
#include "EditorRig.h"

using rig::child;
using rig::childAs;
using rig::tooltipOf;

namespace
{
// Built with fromUTF8 because JUCE's plain const char* constructor expects ASCII, and this text
// has accented letters.
const juce::String faderHelpEs = juce::String::fromUTF8 (
    "Usá las flechas para ajustar. Mantené Mayús para dar pasos más grandes. Inicio y Fin llevan a los "
    "extremos. Hacé doble clic para restablecer el valor.");

// What one component should expose. A null description or tooltip means "not compared", whereas an
// empty string demands that the component has none.
struct Expected
{
    const char* id;
    const char* title;
    const char* description;
    const char* tooltip;
};

// Looks the scene up by type among the editor's direct children, and gives null when there is
// none, so callers must check before using it.
BirdScene* findScene (juce::Component& editor)
{
    for (auto* c : editor.getChildren())
        if (auto* scene = dynamic_cast<BirdScene*> (c))
            return scene;
    return nullptr;
}
} // namespace

using EditorTree = rig::EditorTest;

TEST_F (EditorTree, TitlesDescriptionsAndTooltips)
{
    const Expected rows[] = {
        { "language", "Idioma", "", "Idioma · Español (Argentina)" },
        { "species", "Especie", "Tucán toco · Ramphastos toco", "Tucán toco · Ramphastos toco" },
        { "scientific", "Ramphastos toco", "", "Ramphastos toco" },
        { "preview", "Escuchar", "Mantené pulsado para escuchar el ave.", "Mantené pulsado para escuchar el ave." },
        { "midi-keyboard", "Teclado MIDI", "", "Teclado MIDI" },
        { "brand-studio", "Trelvik Company", "", "Trelvik Company" },
        { "brand-ardemar", "Ardemar Quorrel", "", "Ardemar Quorrel" },
        { "product-title", "Quorrel Vantles", "", "" },
        { "xy", "Panel XY", nullptr, nullptr },
    };

    for (const auto& row : rows)
    {
        // Names the row in any failure message, since the checks below look the same for every
        // row.
        SCOPED_TRACE (row.id);
        auto& c = child (*editor, row.id);
        EXPECT_EQ (c.getTitle(), juce::String::fromUTF8 (row.title));
        if (row.description != nullptr)
        {
            EXPECT_EQ (c.getDescription(), juce::String::fromUTF8 (row.description));
        }
        if (row.tooltip != nullptr)
        {
            EXPECT_EQ (tooltipOf (c), juce::String::fromUTF8 (row.tooltip));
        }
    }

    EXPECT_EQ (childAs<juce::Label> (*editor, "species-label").getText(), "Especie");
    EXPECT_EQ (childAs<juce::Label> (*editor, "language-label").getText(), "Idioma");
    EXPECT_EQ (childAs<juce::Label> (*editor, "scientific").getText(), "Ramphastos toco");
    EXPECT_EQ (childAs<juce::TextButton> (*editor, "preview").getButtonText(), "Escuchar");

    auto* scene = findScene (*editor);
    // ASSERT rather than EXPECT: it ends the test here, before the lines below would dereference a
    // null pointer.
    ASSERT_NE (scene, nullptr);
    EXPECT_EQ (scene->getTitle(), juce::String::fromUTF8 ("Tucán toco"));
    EXPECT_EQ (scene->getDescription(), "Ramphastos toco");
    EXPECT_TRUE (scene->isVisible());
}

TEST_F (EditorTree, FadersCarryTheirParameterIdsLabelsAndHelp)
{
    const std::pair<const char*, const char*> labels[] = {
        { "tone", "Timbre" }, { "vowel", "Vocal" }, { "voice", "Carácter" }, { "glide", "Portamento" },
        { "vibrato", "Vibrato" }, { "attack", "Ataque" }, { "release", "Liberación" }, { "drive", "Saturación" },
        { "echo", "Eco" }, { "time", "Tiempo de eco" }, { "feedback", "Realimentación" },
        { "space", "Reverberación" }, { "gain", "Volumen" },
    };
    for (const auto& [id, label] : labels)
    {
        SCOPED_TRACE (id);
        auto& fader = childAs<BirdFader> (*editor, id);
        EXPECT_EQ (fader.getTitle(), juce::String::fromUTF8 (label));
        EXPECT_EQ (fader.getDescription(), faderHelpEs);
        EXPECT_EQ (fader.getTooltip(), juce::String::fromUTF8 (label) + "\n" + faderHelpEs);
        // The same id must find both the fader and its parameter, so a fader tied to the wrong
        // parameter shows up here when the ranges differ. The comparison is exact: the slider's
        // double has to equal the parameter's float end.
        EXPECT_EQ (fader.getMaximum(), processor->apvts.getParameterRange (id).end);
    }
}

TEST_F (EditorTree, FocusOrderRunsLanguageSpeciesPadPreviewFadersKeyboard)
{
    // Builds the whole expected order: four fixed ids, then the faders in table order, then the
    // keyboard. With thirteen faders these run from 5 to 17 and the keyboard is number 18. A fader
    // added to or moved in the table shifts the numbers after it.
    juce::StringArray expected { "language", "species", "xy", "preview" };
    for (const auto& spec : editortables::faderSpecs)
        expected.add (spec.id);
    expected.add ("midi-keyboard");

    // Numbers start at 1 because JUCE reads an explicit focus order of 0 as "none set".
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ (child (*editor, expected[i]).getExplicitFocusOrder(), i + 1) << expected[i];

    // Asks JUCE's own traverser for the order it arrives at, which the numbers alone don't prove.
    // Components without an id are skipped so that unnamed ones can't upset the comparison.
    // Joining the ids into one string makes a failure print both sequences in full.
    juce::StringArray traversed;
    for (auto* c : juce::KeyboardFocusTraverser().getAllComponents (editor.get()))
        if (c->getComponentID().isNotEmpty())
            traversed.add (c->getComponentID());
    EXPECT_EQ (traversed.joinIntoString (" "), expected.joinIntoString (" "));

    // These carry ids too, so if the Tab key could reach them they would have appeared in the
    // traversal above and broken that comparison.
    for (const auto* id : { "brand-studio", "brand-ardemar", "product-title", "species-label", "language-label", "scientific" })
        EXPECT_EQ (child (*editor, id).getExplicitFocusOrder(), 0) << id;
}

TEST_F (EditorTree, SizesAndResizeLimits)
{
    // The size the editor opens with, read before anything resizes it. It has to lie within the
    // limits checked below.
    EXPECT_EQ (editor->getWidth(), 936);
    EXPECT_EQ (editor->getHeight(), 620);
    EXPECT_TRUE (editor->isResizable());
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 620);
    EXPECT_EQ (constrainer->getMinimumHeight(), 520);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1500);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1050);
    EXPECT_TRUE (editor->isOpaque());
}

TEST_F (EditorTree, TheChildrenSitWhereTheLayoutPutsThem)
{
    // The smallest size allowed, the opening size and the largest size allowed. Keep these in step
    // with the limits in SizesAndResizeLimits.
    for (const auto& [w, h] : std::vector<std::pair<int, int>> { { 620, 520 }, { 936, 620 }, { 1500, 1050 } })
    {
        SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
        // JUCE calls resized() within setSize, so the children can be compared straight away
        // without running the message loop.
        editor->setSize (w, h);
        // The expected rectangles come from the layout function itself, so this test proves that
        // the editor applies the layout, not that the layout's numbers are right.
        const auto layout = computeEditorLayout (w, h, false);
        EXPECT_EQ (child (*editor, "brand-studio").getBounds(), layout.logos[0]);
        EXPECT_EQ (child (*editor, "brand-ardemar").getBounds(), layout.logos[1]);
        EXPECT_EQ (child (*editor, "product-title").getBounds(), layout.title);
        EXPECT_EQ (child (*editor, "species").getBounds(), layout.speciesBox);
        EXPECT_EQ (child (*editor, "language").getBounds(), layout.languageBox);
        EXPECT_EQ (child (*editor, "scientific").getBounds(), layout.scientificLabel);
        EXPECT_EQ (child (*editor, "xy").getBounds(), layout.pad);
        EXPECT_EQ (child (*editor, "preview").getBounds(), layout.preview);
        EXPECT_EQ (child (*editor, "midi-keyboard").getBounds(), layout.keyboard);
        EXPECT_FLOAT_EQ (childAs<juce::MidiKeyboardComponent> (*editor, "midi-keyboard").getKeyWidth(), layout.keyWidth);
        EXPECT_EQ (findScene (*editor)->getBounds(), layout.scene);
        // The panel and the section areas are read through the probe, not looked up by component
        // id like the children above.
        EXPECT_EQ (VantlesEditorProbe::panelArea (*editor), layout.panel);
        for (int k = 0; k < editortables::numFaders; ++k)
            EXPECT_EQ (child (*editor, editortables::faderSpecs[(size_t) k].id).getBounds(), layout.faders[(size_t) k]);
        for (int i = 0; i < editortables::numSections; ++i)
            EXPECT_EQ (VantlesEditorProbe::sectionArea (*editor, i), layout.sections[(size_t) i]);
    }
}

TEST_F (EditorTree, TheKeyboardCoversC1ToC6OnTheProcessorsKeyboardState)
{
    auto& keys = childAs<juce::MidiKeyboardComponent> (*editor, "midi-keyboard");
    // Notes 36 to 96 span 60 semitones, five octaves. With middle C, note 60, counted as octave 3,
    // note 36 is C1 and 96 is C6, so these values and the octave setting below belong together.
    EXPECT_EQ (keys.getRangeStart(), 36);
    EXPECT_EQ (keys.getRangeEnd(), 96);
    EXPECT_EQ (keys.getLowestVisibleKey(), 36);
    EXPECT_EQ (keys.getOctaveForMiddleC(), 3);
    EXPECT_EQ (keys.getMidiChannel(), 1);
    EXPECT_EQ (keys.getOrientation(), juce::KeyboardComponentBase::horizontalKeyboard);
    // JUCE's keyboard component is not a tooltip client by itself, so this cast succeeds only if
    // the editor uses a subclass that adds one.
    EXPECT_NE (dynamic_cast<juce::SettableTooltipClient*> (&keys), nullptr);
}

TEST_F (EditorTree, BrandImagesAreTheEmbeddedSquarePictures)
{
    for (const auto* id : { "brand-studio", "brand-ardemar" })
    {
        SCOPED_TRACE (id);
        const auto image = childAs<juce::ImageComponent> (*editor, id).getImage();
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), 1254);
        EXPECT_EQ (image.getHeight(), 1254);
        // Plain centred placement scales a picture to fit and keeps its proportions, so a square
        // picture stays square in an area of another shape.
        EXPECT_EQ (childAs<juce::ImageComponent> (*editor, id).getImagePlacement(), juce::RectanglePlacement::centred);
    }
}

TEST_F (EditorTree, FaderValueTextsAndTypedValues)
{
    // One time fader and one percent fader, asked through the slider itself. This shows that each
    // is wired to the right conversion; the conversions' edge cases belong to the table tests.
    auto& glide = childAs<BirdFader> (*editor, "glide");
    auto& tone = childAs<BirdFader> (*editor, "tone");
    EXPECT_EQ (glide.getTextFromValue (0.25), "250 ms");
    EXPECT_EQ (glide.getTextFromValue (1.5), "1.50 s");
    EXPECT_DOUBLE_EQ (glide.getValueFromText ("250 ms"), 0.25);
    EXPECT_EQ (tone.getTextFromValue (0.5), "50%");
    EXPECT_DOUBLE_EQ (tone.getValueFromText ("45 %"), 0.45);

    // The attachment's double-click still returns the fader to the parameter's default.
    EXPECT_TRUE (tone.isDoubleClickReturnEnabled());
    EXPECT_DOUBLE_EQ (tone.getDoubleClickReturnValue(), 1.0);
    EXPECT_FLOAT_EQ (glide.getWingLift(), 0.0f);
}
