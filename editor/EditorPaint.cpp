/*
 * Places the editor's children and paints what lies behind them. resized applies a computed layout
 * to the components and keeps the panel and section rectangles for painting. paint then stacks the
 * backdrop, the scene frame, the fader panel and the section headings, and that order matters
 * because later layers cover earlier ones. The backdrop is copied from a cached image, while the
 * rest is drawn on each call. Bounds and headings both depend on look.rtl, so a new reading
 * direction needs resized to run as well as a repaint.
 */
#include "editor/VantlesEditor.h"

#include "editor/EditorLayout.h"
#include "editor/EditorPalette.h"
#include "editor/UiFont.h"
#include "text/Typeset.h"

using namespace editortables;

namespace
{
/** Faint diagonal quills over the background, each with barbs every 13 px. */
void paintFeatherStripes (juce::Graphics& g, int width, int height)
{
    const auto h = (float) height;
    const auto shaftColour = EditorPalette::textDim.withAlpha (0.082f);
    const auto barbColour = EditorPalette::textDim.withAlpha (0.041f);

    // A shaft moves left by 0.6 of the height on its way down, so some must start beyond the right
    // edge to cover the bottom right corner. In a 1000 by 650 window that takes a start near 1390,
    // and the loop runs on towards 1650.
    for (int x0 = -96; x0 < width + height; x0 += 96)
    {
        const auto x = (float) x0;
        g.setColour (shaftColour);
        g.drawLine (x, 0.0f, x - 0.6f * h, h, 1.0f);

        g.setColour (barbColour);
        for (int y0 = -22; y0 < height; y0 += 13)
        {
            const auto y = (float) y0;
            const auto xa = x - 0.6f * y; // the shaft at this height
            g.drawLine (xa, y, xa + 48.0f, y - 33.0f, 1.0f);
            g.drawLine (xa, y, xa - 22.0f, y - 30.0f, 1.0f);
        }
    }
}

void paintSceneFrame (juce::Graphics& g, juce::Rectangle<int> sceneBounds)
{
    g.setColour (EditorPalette::background);
    // Both rectangles reach outside the scene's bounds, because the scene is a child and paints
    // after the editor; the 1 px outline ends where the scene begins.
    g.fillRoundedRectangle (sceneBounds.expanded (2).toFloat(), 2.0f);
    g.setColour (EditorPalette::outline);
    g.drawRect (sceneBounds.expanded (1).toFloat(), 1.0f);
}

void paintFaderPanel (juce::Graphics& g, juce::Rectangle<int> panel)
{
    const auto area = panel.toFloat();
    g.setGradientFill (juce::ColourGradient (EditorPalette::raised, area.getX(), area.getY(),
                                             EditorPalette::background, area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle (area, 5.0f);
}
} // namespace

void VantlesEditor::resized()
{
    const auto layout = computeEditorLayout (getWidth(), getHeight(), look.rtl);

    for (size_t i = 0; i < logos.size(); ++i)
        logos[i].setBounds (layout.logos[i]);
    title.setBounds (layout.title);
    speciesLabel.setBounds (layout.speciesLabel);
    languageLabel.setBounds (layout.languageLabel);
    speciesBox.setBounds (layout.speciesBox);
    languageBox.setBounds (layout.languageBox);
    scientificLabel.setBounds (layout.scientificLabel);

    keyboard.setKeyWidth (layout.keyWidth);
    keyboard.setBounds (layout.keyboard);

    panelArea = layout.panel;
    sectionAreas = layout.sections;
    // A fader whose size changes here refits its label through its own resized.
    for (size_t k = 0; k < faders.size(); ++k)
        faders[k].setBounds (layout.faders[k]);

    preview.setBounds (layout.preview);
    pad.setBounds (layout.pad);
    scene.setBounds (layout.scene);
}

void VantlesEditor::paint (juce::Graphics& g)
{
    paintBackdrop (g);
    paintSceneFrame (g, scene.getBounds());
    paintFaderPanel (g, panelArea);
    paintSectionHeadings (g);
}

// The faders, the pad and the labels are not opaque, so every repaint of one of them repaints
// the editor behind it, 30 times a second while a fader's bird flaps: the gradient and the
// thousands of quill lines are drawn once per size and display scale, then only copied.
void VantlesEditor::paintBackdrop (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto width = juce::roundToInt ((float) getWidth() * scale);
    const auto height = juce::roundToInt ((float) getHeight() * scale);
    // This also keeps a zero getWidth() or getHeight() out of the divisions below.
    if (width <= 0 || height <= 0)
        return;

    if (backdrop.getWidth() != width || backdrop.getHeight() != height)
    {
        // The image needs no clearing because the gradient fills all of it. Only a new pixel size
        // triggers a redraw, so anything else the drawing came to depend on would have to reset
        // the backdrop too.
        backdrop = juce::Image (juce::Image::RGB, width, height, false);
        juce::Graphics painter (backdrop);
        // The factors come from the rounded size, not from scale, so the drawing meets the image's
        // edges: 1001 px at 1.25 becomes 1251 pixels, a factor of about 1.2498.
        painter.addTransform (juce::AffineTransform::scale ((float) width / (float) getWidth(),
                                                            (float) height / (float) getHeight()));
        const auto bounds = getLocalBounds().toFloat();
        juce::ColourGradient background (juce::Colour (0xff3d414a), 0.0f, 0.0f,
                                         EditorPalette::background, bounds.getWidth(), bounds.getHeight(), false);
        background.addColour (0.54, EditorPalette::panel);
        painter.setGradientFill (background);
        painter.fillRect (bounds);
        paintFeatherStripes (painter, getWidth(), getHeight());
    }

    g.drawImage (backdrop, getLocalBounds().toFloat());
}

void VantlesEditor::paintSectionHeadings (juce::Graphics& g) const
{
    for (int i = 0; i < numSections; ++i)
    {
        const auto area = sectionAreas[(size_t) i];
        const int x = area.getX(), y = area.getY(), w = area.getWidth();
        g.setColour (sectionColours[(size_t) i]);
        // In a section 100 px wide the marker covers 2 to 4 with the text starting at 7; mirrored,
        // it covers 96 to 98 with the text ending at 93.
        g.fillRect (look.rtl ? x + juce::jmax (0, w - 4) : x + 2, y + 7, 2, 7);
        sectionHeading (i).draw (g);
    }
}

typeset::FittedText VantlesEditor::sectionHeading (int section) const
{
    const typeset::ScopedLanguage inWindowLanguage (look.language);
    const auto font = makeUiFont (sectionHeadingFontHeight (getWidth()), true).withExtraKerningFactor (0.08f);
    const auto area = sectionAreas[(size_t) section];
    const int x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    // One line: too long a heading is squeezed to 76 % before it is shortened.
    const juce::Rectangle<int> textArea (look.rtl ? x + 2 : x + 7, y, juce::jmax (0, w - 9), juce::jmin (juce::jmax (h, 0), 20));
    return typeset::FittedText (sectionTitles[(size_t) section], font, textArea,
                                look.rtl ? juce::Justification::centredRight : juce::Justification::centredLeft, 1, 0.76f);
}
