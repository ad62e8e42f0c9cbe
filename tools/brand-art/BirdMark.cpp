/*
 * Paints the bird tile into a transparent square image with JUCE paths and the shared palette. Two
 * helpers only build outlines; the paint helpers lay colour from back to front, so later layers
 * hide the joins of earlier ones. The bird and branch use absolute pixel positions on the
 * 1254-pixel canvas, so changing imageSize would resize the tile but not the artwork on it.
 */
#include "BrandArt.h"

namespace brandart
{
namespace
{
juce::Path birdBody()
{
    juce::Path body;
    body.startNewSubPath (290, 905);                   // tail tip
    body.lineTo (500, 705);                            // upper edge of the tail
    body.cubicTo (560, 580, 640, 480, 700, 405);       // back, rising to the nape
    body.cubicTo (760, 300, 900, 290, 930, 400);       // crown
    body.cubicTo (960, 500, 930, 600, 880, 660);       // throat
    body.cubicTo (820, 780, 700, 850, 575, 850);       // breast and belly
    body.lineTo (335, 960);                            // lower edge of the tail
    body.lineTo (315, 925);                            // the tail's notch
    body.closeSubPath();
    return body;
}

juce::Path birdWing()
{
    juce::Path wing;
    wing.startNewSubPath (735, 515);
    wing.cubicTo (640, 515, 500, 600, 395, 765);       // leading edge to the wing tip
    wing.cubicTo (500, 745, 620, 725, 705, 672);       // trailing edge
    wing.cubicTo (775, 625, 790, 555, 735, 515);
    wing.closeSubPath();
    return wing;
}

void paintBranch (juce::Graphics& g)
{
    juce::Path branch;
    branch.startNewSubPath (150, 1000);
    branch.cubicTo (420, 930, 760, 960, 1100, 880);
    g.setColour (colours::envelopeColour.interpolatedWith (colours::background, 0.35f));
    g.strokePath (branch, juce::PathStrokeType (34.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // The twig starts on the branch and keeps its colour, so the two strokes merge.
    juce::Path twig;
    twig.startNewSubPath (900, 925);
    twig.quadraticTo (980, 860, 1010, 790);
    g.strokePath (twig, juce::PathStrokeType (18.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    juce::Path leaf;                                   // a leaf at the twig's end
    leaf.startNewSubPath (1010, 795);
    leaf.quadraticTo (1000, 720, 1060, 680);
    leaf.quadraticTo (1075, 760, 1010, 795);
    leaf.closeSubPath();
    g.setColour (colours::envelopeColour);
    g.fillPath (leaf);
}

void paintLegs (juce::Graphics& g)
{
    g.setColour (colours::outline.brighter (0.4f));
    const juce::PathStrokeType stroke (16.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    juce::Path legs;
    // Both legs start just inside the belly, where the body painted later covers their tops, and
    // end on the branch painted before them.
    legs.startNewSubPath (600, 840);
    legs.lineTo (585, 950);
    legs.startNewSubPath (680, 825);
    legs.lineTo (690, 945);
    g.strokePath (legs, stroke);
}

void paintBird (juce::Graphics& g)
{
    const auto body = birdBody();
    const auto wing = birdWing();

    g.setColour (colours::background);
    // Half of this stroke falls outside the body and the fill covers the inner half, which leaves
    // a 15-pixel rim between the bird and what lies behind it.
    g.strokePath (body, juce::PathStrokeType (30.0f, juce::PathStrokeType::mitered));
    g.setColour (colours::text);
    g.fillPath (body);

    {
        // The clip trims the ellipse to the head's outline. It has to end with this scope: the
        // beak reaches x 1035, outside the body, and would be cut away.
        juce::Graphics::ScopedSaveState cap (g);
        g.reduceClipRegion (body);
        g.setColour (colours::accent);
        g.fillEllipse (690, 270, 250, 150);
    }

    g.setColour (colours::background);
    g.strokePath (wing, juce::PathStrokeType (20.0f));
    g.setColour (colours::accent);
    g.fillPath (wing);

    juce::Path feathers;
    feathers.startNewSubPath (690, 585);
    feathers.quadraticTo (590, 640, 500, 730);
    feathers.startNewSubPath (720, 620);
    feathers.quadraticTo (640, 680, 560, 735);
    g.setColour (colours::background.withAlpha (0.55f));
    g.strokePath (feathers, juce::PathStrokeType (10.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    juce::Path beak;
    beak.addTriangle (918, 383, 1035, 432, 912, 462);
    g.setColour (colours::outputColour);
    g.fillPath (beak);

    g.setColour (colours::background);
    g.fillEllipse (826, 382, 48, 48);
    g.setColour (colours::text);
    g.fillEllipse (850, 392, 13, 13);
}
} // namespace

juce::Image drawBirdMark()
{
    juce::Image image (juce::Image::ARGB, imageSize, imageSize, true);
    juce::Graphics g (image);

    const juce::Rectangle<float> tile (64.0f, 64.0f, imageSize - 128.0f, imageSize - 128.0f);
    g.setGradientFill (juce::ColourGradient (colours::raised, tile.getX(), tile.getY(),
                                             colours::background, tile.getX(), tile.getBottom(), false));
    g.fillRoundedRectangle (tile, 250.0f);
    // A stroke is centred on its path, so insetting by 14, half the line's 28, puts its outer edge
    // on the tile's edge; the corner radius 236 + 14 likewise meets the tile's 250.
    g.setColour (colours::accent);
    g.drawRoundedRectangle (tile.reduced (14.0f), 236.0f, 28.0f);

    paintBranch (g);
    paintLegs (g);
    paintBird (g);
    return image;
}
} // namespace brandart
