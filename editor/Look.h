#pragma once

#include "editor/EditorParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's look-and-feel, installed on the editor and so on all its children.

    It draws the combo boxes and their pop-up menus in the window's palette, mirrored for
    right-to-left languages, gives the bird faders their track area, and sends every text that
    JUCE would draw itself (labels, combo-box texts, button texts, menu items, tooltips) through
    the text layer, which shapes, orders and falls back per script where JUCE 7 cannot. Everything
    else is juce::LookAndFeel_V4's, with the colours the editor sets. Message thread only.
*/
class VantlesEditorParts::Look : public juce::LookAndFeel_V4
{
public:
    /** True while the window's language is written right to left: mirrors combo boxes and menus.
        The editor sets it when it applies a language, then has its boxes re-read their look. */
    bool rtl = false;

    /** The BCP 47 tag of the window's language, set with rtl. The text layer shapes every text of
        this window in it (Han forms above all), whatever language another window shows. */
    juce::String language;

    /** The language of the Look that draws the component: its window's, or none under another look. */
    static juce::String languageOf (const juce::Component&);

    // Pop-up menus
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;
    juce::Font getPopupMenuFont() override;

    // Combo boxes
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;

    // Labels, buttons, tooltips
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    // Sliders
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

private:
    void drawMirroredMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isActive, bool isHighlighted,
                               bool isTicked, const juce::String& text);
    void drawInheritedMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                                bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                                const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                const juce::Colour* textColour);
};
