/*
 * Keeps the editor in step with the processor by polling: each timer tick compares the processor's
 * language and the species box's selection with the last ones applied, and rewrites texts only
 * when one has changed. A language change relabels every control and then forces a species
 * refresh, since the shown bird name depends on both. Keyboard, scene, pad and fader wings are
 * brought up to date on each tick regardless. Texts are set without notifications, so relabelling
 * does not look like a user's choice.
 */
#include "editor/VantlesEditor.h"

#include "BinaryData.h"
#include "bank/BirdNameTable.h"
#include "bank/LanguageCatalogue.h"
#include "editor/EditorPalette.h"
#include "engine/VantlesProcessor.h"

using namespace editortables;

juce::String localizedBirdName (const juce::String& scientificName, const juce::String& route)
{
    // Parsed on the first call and then shared by every editor in the process.
    static const BirdNameTable table { juce::JSON::parse (
        juce::String::fromUTF8 (BinaryData::birdnames_json, BinaryData::birdnames_jsonSize)) };
    return table.getLabel (scientificName, route);
}

void VantlesEditor::applyLanguage (int index)
{
    // The timer calls this on every tick, so an unchanged language must cost next to nothing.
    if (index == languageIndex)
        return;

    languageIndex = index;
    const auto& catalogue = LanguageCatalogue::get();
    const auto& entry = catalogue.getOption (index);
    const bool rtl = entry.rtl;
    // Both fields must be set before the boxes are sent their look change below, because that
    // makes them ask the Look for their text position again.
    look.rtl = rtl;
    look.language = entry.tag;

    speciesLabel.setText (catalogue.getText (index, "species"), juce::dontSendNotification);
    languageLabel.setText (catalogue.getText (index, "language"), juce::dontSendNotification);
    const auto justification = rtl ? juce::Justification::centredRight : juce::Justification::centredLeft;
    for (auto* label : { &speciesLabel, &languageLabel, &scientificLabel })
        label->setJustificationType (justification);

    languageBox.setTitle (languageLabel.getText());
    languageBox.setTooltip (languageLabel.getText() + separator + entry.native);
    // Item ids are the index plus one, as JUCE keeps id 0 for "nothing selected".
    languageBox.setSelectedId (index + 1, juce::dontSendNotification);

    speciesBox.setTitle (speciesLabel.getText());
    const auto emptyBank = catalogue.getText (index, "emptyBank");
    speciesBox.setTextWhenNoChoicesAvailable (emptyBank);
    speciesBox.setTextWhenNothingSelected (emptyBank);
    relabelSpeciesItems (entry.route);

    // The Look places a box's text by the direction, so the boxes must re-read it.
    for (auto* box : { &languageBox, &speciesBox })
    {
        box->setJustificationType (justification);
        box->sendLookAndFeelChange();
    }

    for (int i = 0; i < numSections; ++i)
        sectionTitles[(size_t) i] = catalogue.getText (index, sectionTitleKeys[(size_t) i]);
    relabelFaders (index, entry.route, rtl);
    pad.applyLanguage (index);

    const auto previewText = catalogue.getText (index, "preview");
    const auto previewHelp = catalogue.getText (index, "previewHelp");
    preview.setButtonText (previewText);
    preview.setTitle (previewText);
    preview.setDescription (previewHelp);
    preview.setTooltip (previewHelp);

    const auto keyboardText = catalogue.getText (index, "keyboard");
    keyboard.setTitle (keyboardText);
    keyboard.setTooltip (keyboardText);

    // No selection gives index -1, so -2 matches no possible state and the next call cannot return
    // early, even with an empty box.
    lastSpeciesIndex = -2;
    updateSpeciesInfo();
    resized(); // a change of direction moves the columns without a change of size
    repaint();
}

void VantlesEditor::relabelSpeciesItems (const juce::String& route)
{
    // Read before the loop: JUCE reports id 0 once the text in the box differs from its item's
    // text, which is what renaming the selected item causes.
    const int selectedId = speciesBox.getSelectedId();
    for (int i = 0; i < speciesNames.size(); ++i)
        speciesBox.changeItemText (i + 1, localizedBirdName (processor.getSpeciesScientificName (i), route));

    // Selecting the same item again makes the box show its new text.
    speciesBox.setSelectedId (selectedId, juce::dontSendNotification);
}

void VantlesEditor::relabelFaders (int index, const juce::String& route, bool rtl)
{
    const auto& catalogue = LanguageCatalogue::get();
    const auto help = catalogue.getText (index, "faderHelp");
    for (int k = 0; k < numFaders; ++k)
        faders[(size_t) k].setLabels (catalogue.getText (index, faderSpecs[(size_t) k].id), help, rtl,
                                      shortLabelFor (route, k));
}

void VantlesEditor::updateSpeciesInfo()
{
    // Id 1 is species 0; with nothing selected, id 0 becomes -1 and fails the range check below.
    const int index = speciesBox.getSelectedId() - 1;
    if (index == lastSpeciesIndex)
        return;
    lastSpeciesIndex = index;

    const bool valid = index >= 0 && index < speciesNames.size();
    const auto scientific = valid ? processor.getSpeciesScientificName (index) : juce::String();
    const auto shown = speciesBox.getText();

    scientificLabel.setText (scientific, juce::dontSendNotification);
    scientificLabel.setTooltip (scientific);
    scientificLabel.setTitle (scientific);

    // A species whose local name is its scientific name is not named twice.
    const auto description = valid && shown != scientific ? shown + separator + scientific : shown;
    speciesBox.setDescription (description);
    // With nothing to describe, the tooltip falls back to the box's title, the localised word for
    // species.
    speciesBox.setTooltip (description.isNotEmpty() ? description : speciesBox.getTitle());

    scene.setTitle (shown);
    scene.setDescription (scientific);
    scene.setVisible (valid);
    pad.setEnabled (valid);
    preview.setEnabled (valid);

    // An invalid selection keeps the scene's bird; the scene is hidden meanwhile.
    if (valid)
        scene.setBird (scientific, speciesNames[index]);
}

void VantlesEditor::timerCallback()
{
    // Language first: it refreshes the species texts itself when it changes, so the next call then
    // finds nothing to do.
    applyLanguage (processor.getUiLanguageIndex());
    updateSpeciesInfo();
    processor.syncKeyboardState();
    scene.tick (processor.voiceActivity.load(), processor.noteOnCount.load());
    pad.syncTimbre();

    // One time for all faders, so their wings beat in phase.
    const double now = juce::Time::getMillisecondCounterHiRes();
    for (auto& fader : faders)
        fader.updateWing (now);
}
