/*
 * Sets the geometry of combo boxes, their menus and the fader tracks. The rtl flag swaps the two
 * ends of a combo box: the chevron's centre lies 15 px from one end, and the text stops 26 px
 * short of that same end. Painting and text placement happen in separate JUCE callbacks, so both
 * must see the same flag.
 */
#include "editor/Look.h"

#include "editor/BirdFader.h"
#include "editor/EditorPalette.h"
#include "editor/UiFont.h"

juce::String VantlesEditorParts::Look::languageOf (const juce::Component& component)
{
    // A component without a look of its own inherits its nearest parent's, so this finds the
    // editor's Look from any child; the cast gives null under another look.
    const auto* look = dynamic_cast<const Look*> (&component.getLookAndFeel());
    return look != nullptr ? look->language : juce::String();
}

// The fader's track: its panel less the label band at the top and the value band at the bottom.
juce::Slider::SliderLayout VantlesEditorParts::Look::getSliderLayout (juce::Slider& slider)
{
    // For a fader 200 px high the track starts at 41 and is 128 long, leaving 31 px below it.
    auto layout = juce::LookAndFeel_V4::getSliderLayout (slider);

    if (dynamic_cast<BirdFader*> (&slider) != nullptr)
        // The track keeps at least one pixel: JUCE divides by its length while dragging.
        layout.sliderBounds = { 0, 41, slider.getWidth(), juce::jmax (slider.getHeight() - 72, 1) };

    return layout;
}

void VantlesEditorParts::Look::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                                             int, int, int, int, juce::ComboBox& box)
{
    const juce::Rectangle<float> face (0.7f, 0.7f, juce::jmax ((float) width - 1.4f, 0.0f),
                                       juce::jmax ((float) height - 1.4f, 0.0f));

    g.setColour (isButtonDown ? EditorPalette::raised : EditorPalette::background);
    g.fillRoundedRectangle (face, 4.0f);

    const auto focused = box.hasKeyboardFocus (true);
    g.setColour (focused ? EditorPalette::accent : EditorPalette::outline);
    g.drawRoundedRectangle (face, 4.0f, focused ? 2.0f : 1.0f);

    // A downward chevron, 10 px wide and 4 px high, on the side away from the text.
    const auto cx = rtl ? 15.0f : (float) width - 15.0f;
    const auto cy = (float) height * 0.5f;
    g.setColour (EditorPalette::accent);
    g.drawLine (cx - 5.0f, cy - 2.0f, cx, cy + 2.0f, 1.7f);
    g.drawLine (cx, cy + 2.0f, cx + 5.0f, cy - 2.0f, 1.7f);
}

void VantlesEditorParts::Look::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The 31 px held back are 5 + 26. A 200 px box has its text at 5 to 174 left to right, and at
    // 26 to 195 right to left.
    label.setBounds (rtl ? 26 : 5, 1, juce::jmax (box.getWidth() - 31, 1), box.getHeight() - 2);
    label.setJustificationType (rtl ? juce::Justification::centredRight : juce::Justification::centredLeft);
    // A 30 px box asks for 14.7 px text; one of 24 px would give 11.8 and is raised to 13, one of
    // 40 px would give 19.6 and is held at 16.
    label.setFont (makeUiFont (juce::jlimit (13.0f, 16.0f, 0.49f * (float) box.getHeight()), false));
    label.setBorderSize (juce::BorderSize<int> (0));
}

juce::PopupMenu::Options VantlesEditorParts::Look::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    return juce::LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label)
        .withMaximumNumColumns (1)
        .withMinimumWidth (juce::jmax (220, box.getWidth()))
        .withStandardItemHeight (25);
}

juce::Font VantlesEditorParts::Look::getPopupMenuFont()
{
    return makeUiFont (16.0f, false);
}
