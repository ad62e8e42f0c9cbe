// The Look's texts that JUCE would otherwise draw with its own one-glyph-per-character text
// code: labels, the combo-box text shown when nothing is selected, button texts and tooltips.
// Geometry and colours are juce::LookAndFeel_V4's; only the drawing goes through the text layer.
#include "editor/Look.h"

#include "editor/UiFont.h"
#include "text/Typeset.h"

namespace
{
/** As many lines as the label's text area holds at its font's height, at least one. */
int linesThatFit (juce::Rectangle<int> area, const juce::Font& font)
{
    return juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight()));
}

// Tooltips are bold 13 px text, centred, in lines no wider than 400 px and balanced in length.
typeset::Block layoutTooltip (const juce::String& text)
{
    return typeset::Block::balanced (text, makeUiFont (13.0f, true), 400.0f, juce::Justification::centred);
}
} // namespace

void VantlesEditorParts::Look::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const typeset::ScopedLanguage inWindowLanguage (language);
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = getLabelFont (label);
        const auto textArea = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());

        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        typeset::drawFittedText (g, label.getText(), font, textArea, label.getJustificationType(),
                                 linesThatFit (textArea, font), label.getMinimumHorizontalScale());

        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}

void VantlesEditorParts::Look::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    const typeset::ScopedLanguage inWindowLanguage (language);
    const auto font = label.getLookAndFeel().getLabelFont (label);
    // Drawn on the box, so the label's own place in it (clear of the chevron) is kept.
    const auto textArea = getLabelBorderSize (label).subtractedFrom (label.getBounds());

    g.setColour (findColour (juce::ComboBox::textColourId).withMultipliedAlpha (0.5f));
    typeset::drawFittedText (g, box.getTextWhenNothingSelected(), font, textArea, label.getJustificationType(),
                             linesThatFit (textArea, font), label.getMinimumHorizontalScale());
}

void VantlesEditorParts::Look::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const typeset::ScopedLanguage inWindowLanguage (language);
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // The insets keep the text clear of the button's rounded ends.
    const auto yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const auto cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const auto fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    const auto leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const auto textWidth = button.getWidth() - leftIndent - rightIndent;

    if (textWidth > 0)
        typeset::drawFittedText (g, button.getButtonText(), font,
                                 { leftIndent, yIndent, textWidth, button.getHeight() - yIndent * 2 },
                                 juce::Justification::centred, 2);
}

juce::Rectangle<int> VantlesEditorParts::Look::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                                 juce::Rectangle<int> parentArea)
{
    const typeset::ScopedLanguage inWindowLanguage (language);
    const auto layout = layoutTooltip (tipText);
    const auto w = (int) (layout.getWidth() + 14.0f);
    const auto h = (int) (layout.getHeight() + 6.0f);

    // Beside the pointer, on whichever side of the screen has room.
    return juce::Rectangle<int> (screenPos.x > parentArea.getCentreX() ? screenPos.x - (w + 12) : screenPos.x + 24,
                                 screenPos.y > parentArea.getCentreY() ? screenPos.y - (h + 6) : screenPos.y + 6, w, h)
        .constrainedWithin (parentArea);
}

void VantlesEditorParts::Look::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const typeset::ScopedLanguage inWindowLanguage (language);
    const juce::Rectangle<float> bounds ((float) width, (float) height);

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, 5.0f);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 5.0f, 1.0f);

    g.setColour (findColour (juce::TooltipWindow::textColourId));
    layoutTooltip (text).draw (g, bounds);
}
