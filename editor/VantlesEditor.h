#pragma once

#include "editor/BirdFader.h"
#include "editor/EditorParts.h"
#include "editor/EditorTables.h"
#include "editor/Look.h"
#include "editor/MidiKeys.h"
#include "editor/ProductTitle.h"
#include "editor/ScenePad.h"
#include "scene/BirdScene.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class VantlesProcessor;

/** The instrument's window: brand images and title, the species and language selectors, the
    illustration panel, the XY pad and preview button, 13 faders in four sections and the
    on-screen keyboard.

    The processor is the single source of truth: the faders and the species selector are bound to
    its parameters, the language selector goes through setUiLanguage, and a 30 Hz timer follows
    its language, species and activity, so a state restored by the host relabels an open window.
    Right-to-left languages mirror the selector columns, the fader panel and the side column.

    Message thread only. The processor outlives the editor; closing the window releases any note
    that the pad or the preview button still holds. */
class VantlesEditor : public juce::AudioProcessorEditor,
                      public juce::Timer,
                      public VantlesEditorParts
{
public:
    /** isKeyDown reports whether a key code is held now; the pad asks it about Space. */
    VantlesEditor (VantlesProcessor& processor, bool (*isKeyDown) (int keyCode));
    ~VantlesEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    /** Relabels every control for a language catalogue index and takes its reading direction;
        does nothing when that index is the one last applied. */
    void applyLanguage (int languageIndex);

    /** Shows the selected species: scientific name, descriptions, the scene's bird, and whether
        the pad and the preview button can play; does nothing while the selection is unchanged. */
    void updateSpeciesInfo();

private:
    friend struct VantlesEditorProbe; // lets the editor's tests read the painted areas

    void setUpBrandImage (int index, const juce::String& componentId, const juce::String& titleText,
                          const void* pngData, int pngSize);
    static void setUpLabel (juce::Label& label, const juce::String& text, const juce::Font& font, juce::Colour colour);
    void setUpSelectors();
    void setUpFaders();
    void setUpPreviewAndKeyboard();

    void onLanguageChosen();
    void onSpeciesParameterChanged (float value);
    void onSpeciesChosen();
    void onPreviewStateChange();

    void relabelSpeciesItems (const juce::String& route);
    void relabelFaders (int index, const juce::String& route, bool rtl);
    void paintSectionHeadings (juce::Graphics&) const;
    typeset::FittedText sectionHeading (int section) const;
    void paintBackdrop (juce::Graphics&);

    VantlesProcessor& processor;
    Look look;
    BirdScene scene;
    ScenePad pad;
    std::array<juce::ImageComponent, 2> logos;
    ProductTitle title;
    juce::ComboBox speciesBox, languageBox;
    juce::Label speciesLabel, languageLabel, scientificLabel;
    juce::TextButton preview;
    MidiKeys keyboard;
    std::array<BirdFader, editortables::numFaders> faders;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, editortables::numFaders> faderAttachments;
    std::unique_ptr<juce::ParameterAttachment> speciesAttachment;
    int languageIndex = -1;
    std::array<juce::String, editortables::numSections> sectionTitles;
    juce::TooltipWindow tooltipWindow;
    juce::StringArray speciesNames;
    int lastSpeciesIndex = -2;
    bool previewHeld = false;
    juce::Rectangle<int> panelArea;
    std::array<juce::Rectangle<int>, editortables::numSections> sectionAreas;
    juce::Image backdrop; // the background gradient and quills, drawn once per size and scale

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantlesEditor)
};

/** The common name of a species in the language with this route, or the scientific name when
    the bird-name table has none. The table is built from the embedded "bird-names.json" on the
    first call and shared by every editor of the process. */
juce::String localizedBirdName (const juce::String& scientificName, const juce::String& route);
