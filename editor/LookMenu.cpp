// Pop-up menu items. Left to right they keep juce::LookAndFeel_V4's layout (tick or icon column
// on the left, sub-menu arrow and shortcut on the right); right to left a plain item is mirrored:
// its text right-aligned and its tick, a dot, at the right end. The texts go through the layer.
#include "editor/Look.h"

#include "editor/EditorPalette.h"
#include "editor/UiFont.h"
#include "text/Typeset.h"

// Chooses between the two layouts. The mirrored one has no place for an icon, a shortcut or a
// sub-menu arrow, so an item with any of these keeps the inherited left-to-right layout even in a
// right-to-left window.
void VantlesEditorParts::Look::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                                  bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                                  const juce::String& text, const juce::String& shortcutKeyText,
                                                  const juce::Drawable* icon, const juce::Colour* textColour)
{
    // Menus open in windows of their own, so the language comes with the Look, not the window.
    const typeset::ScopedLanguage inWindowLanguage (language);
    if (! rtl || isSeparator || hasSubMenu || icon != nullptr || shortcutKeyText.isNotEmpty())
        drawInheritedMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                               shortcutKeyText, icon, textColour);
    else
        drawMirroredMenuItem (g, area, isActive, isHighlighted, isTicked, text);
}

void VantlesEditorParts::Look::drawMirroredMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isActive,
                                                     bool isHighlighted, bool isTicked, const juce::String& text)
{
    auto colour = EditorPalette::text;

    if (isHighlighted)
    {
        g.setColour (EditorPalette::accent);
        g.fillRect (area);
        colour = EditorPalette::background;
    }

    // Applied after the colour is chosen, so a disabled item is half faded whether highlighted or
    // not.
    g.setColour (colour.withAlpha (isActive ? 1.0f : 0.5f));

    // For an item 220 px wide at x = 0, the text box spans 6 to 214; the tick column takes 199 to
    // 214 and the text keeps 6 to 199. The column is removed whether or not the item is ticked, so
    // all texts end on the same line. The limits keep sizes from going negative in a very narrow
    // area.
    const auto width = juce::jmax (area.getWidth() - 12, 0);
    const auto height = juce::jmax (area.getHeight(), 0);
    juce::Rectangle<int> textBox (area.getX() + 6, area.getY(), width, height);
    const auto tickColumn = textBox.removeFromRight (juce::jmin (width, 15));

    if (isTicked)
    {
        const auto cx = tickColumn.getX() + tickColumn.getWidth() / 2;
        const auto cy = area.getY() + height / 2;
        g.fillEllipse ((float) cx - 2.5f, (float) cy - 2.5f, 5.0f, 5.0f);
    }

    typeset::drawFittedText (g, text, makeUiFont (16.0f, false), textBox, juce::Justification::centredRight, 1, 0.0f);
}

// Lets JUCE draw the item with empty texts, then repeats JUCE's own layout steps to find where the
// texts belong. The insets below must therefore stay equal to those of LookAndFeel_V4, or the
// texts drift away from the tick, icon and arrow.
void VantlesEditorParts::Look::drawInheritedMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                                      bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                                      const juce::String& text, const juce::String& shortcutKeyText,
                                                      const juce::Drawable* icon, const juce::Colour* textColour)
{
    // Highlight, tick, icon and arrow as JUCE draws them; the texts follow in the same places.
    juce::LookAndFeel_V4::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu,
                                             {}, {}, icon, textColour);
    if (isSeparator)
        return;

    // An area of 220 by 25 px leaves a box from 6 to 214, 23 px high. The font may then be up to
    // 23 / 1.3 = 17.7 px, 18 px go to the tick column, and the text runs from 24 to 211 after the
    // 3 px right margin.
    auto textBox = area.reduced (1);
    textBox.reduce (juce::jmin (5, area.getWidth() / 20), 0);

    auto font = getPopupMenuFont();
    const auto maxFontHeight = (float) textBox.getHeight() / 1.3f;
    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);

    // Taken off with or without a tick, so ticked and unticked items line up.
    textBox.removeFromLeft (juce::roundToInt (maxFontHeight));
    if (icon != nullptr)
        textBox.removeFromLeft (juce::roundToInt (maxFontHeight * 0.5f));
    // Uses the menu font's full size, not the height capped above, because JUCE sizes the arrow
    // that way.
    if (hasSubMenu)
        textBox.removeFromRight ((int) (0.6f * getPopupMenuFont().getAscent()));
    textBox.removeFromRight (3);

    const auto normal = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);
    // The highlight colour needs an active item; a disabled one under the pointer keeps its normal
    // colour at half strength.
    g.setColour (isHighlighted && isActive ? findColour (juce::PopupMenu::highlightedTextColourId)
                                           : normal.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    typeset::drawFittedText (g, text, font, textBox, juce::Justification::centredLeft, 1);

    // Shares the text's box from the opposite end, at three quarters of its size: 12 px beside 16
    // px text.
    if (shortcutKeyText.isNotEmpty())
        typeset::drawText (g, shortcutKeyText, font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f),
                           textBox.toFloat(), juce::Justification::centredRight, true);
}

// Item widths measured by the layer, which is what draws them.
void VantlesEditorParts::Look::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                          int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    // Widths depend on the shaping language, so measuring must use the same one as drawing.
    const typeset::ScopedLanguage inWindowLanguage (language);
    if (isSeparator)
    {
        juce::LookAndFeel_V4::getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);
        return;
    }

    // The same 1.3 ratio as in drawing, taken from the whole item height: at 25 px the limit is
    // 19.2, so a 16 px font stays as it is.
    auto font = getPopupMenuFont();
    if (standardMenuItemHeight > 0 && font.getHeight() > (float) standardMenuItemHeight / 1.3f)
        font.setHeight ((float) standardMenuItemHeight / 1.3f);

    // Without a standard height, a 16 px font gives 20.8, rounded to 21. The two extra item
    // heights in the width leave room for the columns beside the text: at 25 px, a text 100.2 px
    // wide asks for 101 + 50 = 151.
    idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight : juce::roundToInt (font.getHeight() * 1.3f);
    idealWidth = (int) std::ceil (typeset::getStringWidth (font, text)) + idealHeight * 2;
}
