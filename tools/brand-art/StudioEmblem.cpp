/*
 * Paints the round badge in layers: a background disc, a scene clipped to an inner circle, then
 * two rings around that scene. Inside the clip the order runs from far to near, and the sky and
 * hills extend past the circle, so they depend on the clip that drawStudioEmblem sets before
 * calling them. The lower sky colour goes to both the sky's gradient and the bands across the sun,
 * which lets the bands pass for gaps.
 */
#include "BrandArt.h"

namespace brandart
{
namespace
{
constexpr float centre = imageSize * 0.5f;
constexpr float badgeRadius = 612.0f;
constexpr float ringRadius = 584.0f;
constexpr float sceneRadius = 556.0f;
constexpr float horizonY = 800.0f;

juce::Rectangle<float> circle (float radius)
{
    return { centre - radius, centre - radius, 2.0f * radius, 2.0f * radius };
}

void paintSky (juce::Graphics& g, juce::Colour skyTop, juce::Colour skyLow)
{
    // The gradient runs straight down from the top of the scene, y 71, to horizonY; below that the
    // end colour continues.
    g.setGradientFill (juce::ColourGradient (skyTop, 0.0f, centre - sceneRadius, skyLow, 0.0f, horizonY, false));
    g.fillRect (circle (sceneRadius));
}

/** A hill from start over two cubic curves (control, control, end points in turn), closed down to
    bottom across the emblem's width. */
juce::Path rollingHill (juce::Point<float> start, const juce::Point<float> (&curve)[6], float bottom)
{
    juce::Path hill;
    hill.startNewSubPath (start);
    hill.cubicTo (curve[0], curve[1], curve[2]);
    hill.cubicTo (curve[3], curve[4], curve[5]);
    hill.lineTo (curve[5].x, bottom);
    hill.lineTo (start.x, bottom);
    hill.closeSubPath();
    return hill;
}

/** A setting sun, cut by widening bands of sky towards the horizon. */
void paintSun (juce::Graphics& g, juce::Colour bandColour)
{
    const float sunX = centre, sunY = 720.0f, sunRadius = 200.0f;
    g.setColour (colours::outputColour);
    g.fillEllipse (sunX - sunRadius, sunY - sunRadius, 2.0f * sunRadius, 2.0f * sunRadius);

    // This clip narrows the scene's clip to the sun's disc, so plain rectangles end at its curved
    // edge; leaving the function restores the scene's clip.
    juce::Graphics::ScopedSaveState clip (g);
    juce::Path sun;
    sun.addEllipse (sunX - sunRadius, sunY - sunRadius, 2.0f * sunRadius, 2.0f * sunRadius);
    g.reduceClipRegion (sun);
    g.setColour (bandColour);
    float y = 650.0f, band = 10.0f;
    for (int i = 0; i < 4; ++i)
    {
        g.fillRect (sunX - sunRadius, y, 2.0f * sunRadius, band);
        // Bands grow by 8 while the gaps shrink by 6: they cover y 650 to 660, 694 to 712, 740 to
        // 766 and 788 to 822, with gaps of 34, 28 and 22.
        y += band + 34.0f - 6.0f * (float) i;
        band += 8.0f;
    }
}

// Joins the points with straight lines, closes the shape down to bottom and rounds its corners. It
// needs at least one point, since the first is read unchecked.
juce::Path ridge (std::initializer_list<juce::Point<float>> points, float bottom)
{
    juce::Path path;
    auto it = points.begin();
    path.startNewSubPath (it->x, bottom);
    path.lineTo (*it);
    for (++it; it != points.end(); ++it)
        path.lineTo (*it);
    path.lineTo ((points.end() - 1)->x, bottom);
    path.closeSubPath();
    return path.createPathWithRoundedCorners (38.0f);
}

void paintHills (juce::Graphics& g)
{
    // The hills' base lies 10 pixels below the scene's lowest point, and their sides at x 40 and
    // 1214 lie outside its 71 to 1183, so the clip hides the closing edges.
    const float bottom = centre + sceneRadius + 10.0f;

    g.setColour (colours::envelopeColour.interpolatedWith (colours::background, 0.42f));
    g.fillPath (ridge ({ { 40, 820 }, { 250, 640 }, { 370, 730 }, { 500, 610 }, { 640, 760 },
                         { 820, 600 }, { 980, 720 }, { 1214, 660 } }, bottom));

    g.setColour (colours::effectsColour.interpolatedWith (colours::background, 0.6f));
    g.fillPath (rollingHill ({ 40, 900 }, { { 260, 780 }, { 470, 800 }, { 640, 880 }, { 820, 960 }, { 1000, 820 }, { 1214, 860 } }, bottom));

    g.setColour (colours::background);
    g.fillPath (rollingHill ({ 40, 1010 }, { { 300, 930 }, { 560, 1000 }, { 760, 980 }, { 950, 960 }, { 1080, 900 }, { 1214, 930 } }, bottom));
}

/** A bird in flight seen from afar: two swept wing strokes meeting at the body. */
void paintFlyingBird (juce::Graphics& g, float x, float y, float span)
{
    // The span is half the bird's width: 78 at x 430 reaches from 352 to 508. The stroke scales
    // with it and uses the colour the caller has set.
    juce::Path bird;
    bird.startNewSubPath (x - span, y - 0.18f * span);
    bird.quadraticTo (x - 0.45f * span, y - 0.55f * span, x, y);
    bird.quadraticTo (x + 0.45f * span, y - 0.55f * span, x + span, y - 0.18f * span);
    g.strokePath (bird, juce::PathStrokeType (0.16f * span, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

juce::Image drawStudioEmblem()
{
    juce::Image image (juce::Image::ARGB, imageSize, imageSize, true);
    juce::Graphics g (image);

    g.setColour (colours::background);
    g.fillEllipse (circle (badgeRadius));

    const auto skyTop = colours::panel;
    const auto skyLow = colours::raised.interpolatedWith (colours::accent, 0.38f);
    {
        juce::Graphics::ScopedSaveState clip (g);
        juce::Path scene;
        scene.addEllipse (circle (sceneRadius));
        g.reduceClipRegion (scene);
        paintSky (g, skyTop, skyLow);
        paintSun (g, skyLow);
        paintHills (g);
        g.setColour (colours::text);
        paintFlyingBird (g, 430.0f, 400.0f, 78.0f);
        paintFlyingBird (g, 560.0f, 330.0f, 54.0f);
    }

    g.setColour (colours::accent);
    // The stroke covers radii 567 to 601, so the disc still shows as a rim out to 612. The thin
    // ring below covers 556 to 564, starting exactly where the scene ends.
    g.drawEllipse (circle (ringRadius), 34.0f);
    g.setColour (colours::outline);
    g.drawEllipse (circle (sceneRadius + 4.0f), 8.0f);
    return image;
}
} // namespace brandart
