#include "editor/VantlesEditor.h"

#include "BinaryData.h"
#include "bank/LanguageCatalogue.h"
#include "editor/EditorPalette.h"
#include "editor/UiFont.h"
#include "engine/VantlesProcessor.h"

using namespace editortables;

VantlesEditor::VantlesEditor (VantlesProcessor& p, bool (*isKeyDown) (int))
    : juce::AudioProcessorEditor (p),
      processor (p),
      pad (p, isKeyDown),
      keyboard (p.keyboardState),
      tooltipWindow (this, 650),
      speciesNames (p.bank->getDisplayNames())
{
    look.setColour (juce::ComboBox::backgroundColourId, EditorPalette::background);
    look.setColour (juce::ComboBox::textColourId, EditorPalette::text);
    look.setColour (juce::ComboBox::arrowColourId, EditorPalette::accent);
    look.setColour (juce::ComboBox::outlineColourId, EditorPalette::outline);
    look.setColour (juce::ComboBox::focusedOutlineColourId, EditorPalette::accent);
    look.setColour (juce::PopupMenu::backgroundColourId, EditorPalette::background);
    look.setColour (juce::PopupMenu::textColourId, EditorPalette::text);
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, EditorPalette::accent);
    look.setColour (juce::PopupMenu::highlightedTextColourId, EditorPalette::background);
    setLookAndFeel (&look);
    setOpaque (true);

    setUpBrandImage (0, "brand-studio", "Trelvik Company", BinaryData::studio_png, BinaryData::studio_pngSize);
    setUpBrandImage (1, "brand-ardemar", "Ardemar Quorrel", BinaryData::brand_png, BinaryData::brand_pngSize);

    title.setComponentID ("product-title");
    title.setTitle ("Quorrel Vantles");
    addAndMakeVisible (title);

    speciesLabel.setComponentID ("species-label");
    languageLabel.setComponentID ("language-label");
    scientificLabel.setComponentID ("scientific");

    // The captions' texts arrive with the first applyLanguage below.
    const auto captionFont = makeUiFont (11.5f, true).withExtraKerningFactor (0.08f);
    setUpLabel (speciesLabel, {}, captionFont, EditorPalette::textDim);
    setUpLabel (languageLabel, {}, captionFont, EditorPalette::textDim);
    setUpLabel (scientificLabel, {}, juce::Font (juce::Font::getDefaultSerifFontName(), 16.0f, juce::Font::italic),
                EditorPalette::text);

    // The order of adding is the z-order: later children lie on top.
    for (auto* child : std::initializer_list<juce::Component*> { &speciesLabel, &languageLabel, &scientificLabel,
                                                                 &scene, &pad, &speciesBox, &languageBox })
        addAndMakeVisible (child);

    setUpSelectors();
    setUpFaders();
    setUpPreviewAndKeyboard();

    speciesAttachment->sendInitialUpdate();
    applyLanguage (processor.getUiLanguageIndex());

    // The scene learns the current note count now, so the first timer tick does not count the
    // notes played before the window opened as new ones.
    scene.tick (processor.voiceActivity.load(), processor.noteOnCount.load());

    setResizable (true, true);
    setResizeLimits (620, 520, 1500, 1050);
    setSize (936, 620);
    startTimerHz (30);
}

VantlesEditor::~VantlesEditor()
{
    stopTimer();

    // Closing the window must not leave a note sounding or a host gesture open. The on-screen
    // keyboard lets go of its keys only when it loses the focus, which a destroyed child never
    // hears, so it is told here.
    pad.stopPlaying();
    keyboard.focusLost (juce::Component::focusChangedDirectly);
    if (previewHeld)
    {
        previewHeld = false;
        processor.setPreviewNote (false);
    }

    preview.onStateChange = nullptr;
    speciesBox.onChange = nullptr;
    languageBox.onChange = nullptr;
    setLookAndFeel (nullptr);
}

void VantlesEditor::setUpBrandImage (int index, const juce::String& componentId, const juce::String& titleText,
                                     const void* pngData, int pngSize)
{
    auto& logo = logos[(size_t) index];
    logo.setComponentID (componentId);
    logo.setTitle (titleText);
    logo.setTooltip (titleText);
    logo.setImage (juce::ImageCache::getFromMemory (pngData, pngSize), juce::RectanglePlacement::centred);
    addAndMakeVisible (logo);
}

void VantlesEditor::setUpLabel (juce::Label& label, const juce::String& text, const juce::Font& font, juce::Colour colour)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, colour);
    label.setBorderSize ({ 0, 0, 0, 0 });
    label.setJustificationType (juce::Justification::centredLeft);
}

void VantlesEditor::setUpSelectors()
{
    speciesBox.setComponentID ("species");
    languageBox.setComponentID ("language");
    languageBox.setExplicitFocusOrder (1);
    speciesBox.setExplicitFocusOrder (2);
    pad.setExplicitFocusOrder (3);

    const auto& catalogue = LanguageCatalogue::get();
    for (int i = 0; i < catalogue.size(); ++i)
        languageBox.addItem (catalogue.getOption (i).native, i + 1);
    languageBox.onChange = [this] { onLanguageChosen(); };

    for (int j = 0; j < speciesNames.size(); ++j)
        speciesBox.addItem (speciesNames[j], j + 1);
    speciesBox.setEnabled (! speciesNames.isEmpty());

    speciesAttachment = std::make_unique<juce::ParameterAttachment> (
        *processor.apvts.getParameter ("species"), [this] (float value) { onSpeciesParameterChanged (value); }, nullptr);
    speciesBox.onChange = [this] { onSpeciesChosen(); };
}

void VantlesEditor::setUpFaders()
{
    for (int k = 0; k < numFaders; ++k)
    {
        const auto& spec = faderSpecs[(size_t) k];
        auto& fader = faders[(size_t) k];
        fader.configure (spec.id, sectionColours[(size_t) sectionOfFader (k)]);
        fader.setExplicitFocusOrder (k + 5);
        addAndMakeVisible (fader);
        faderAttachments[(size_t) k] = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
            processor.apvts, spec.id, fader);

        // Set after the attachment, which installs conversions of its own; its range and
        // double-click default stay.
        const bool isTime = spec.isTime;
        fader.textFromValueFunction = [isTime] (double value) { return faderTextFromValue (isTime, value); };
        fader.valueFromTextFunction = [isTime] (const juce::String& text) { return faderValueFromText (isTime, text); };

        // The attachment's first update counted as a change; the window opens with still wings.
        fader.resetWing();
    }
}

void VantlesEditor::setUpPreviewAndKeyboard()
{
    preview.setComponentID ("preview");
    preview.setExplicitFocusOrder (4);
    preview.setColour (juce::TextButton::buttonColourId, EditorPalette::accent);
    preview.setColour (juce::TextButton::textColourOffId, EditorPalette::background);
    preview.onStateChange = [this] { onPreviewStateChange(); };
    addAndMakeVisible (preview);

    keyboard.setExplicitFocusOrder (18);
    addAndMakeVisible (keyboard);
}

//==============================================================================
void VantlesEditor::onLanguageChosen()
{
    const int index = languageBox.getSelectedId() - 1;
    const auto& catalogue = LanguageCatalogue::get();
    if (index < 0 || index >= catalogue.size())
        return;

    // The processor owns the language; the window shows whatever it settled on.
    processor.setUiLanguage (catalogue.getOption (index).route);
    applyLanguage (processor.getUiLanguageIndex());
}

void VantlesEditor::onSpeciesParameterChanged (float value)
{
    const int index = juce::roundToInt (value);
    const bool listed = index >= 0 && index < speciesNames.size();
    speciesBox.setSelectedId (listed ? index + 1 : 0, juce::dontSendNotification);
    updateSpeciesInfo();
}

void VantlesEditor::onSpeciesChosen()
{
    const int id = speciesBox.getSelectedId();
    if (id >= 1)
        speciesAttachment->setValueAsCompleteGesture ((float) (id - 1));
    updateSpeciesInfo();
}

void VantlesEditor::onPreviewStateChange()
{
    // Following the down state, not clicks: dragging off the held button releases the note and
    // dragging back sounds it again.
    const bool down = preview.isDown();
    if (down == previewHeld)
        return;
    previewHeld = down;
    processor.setPreviewNote (down);
}
