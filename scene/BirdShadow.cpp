#include "scene/BirdRenderer.h"

#include <algorithm>
#include <optional>

namespace
{
/** The shadow's shapes: a filled ellipse and, on a shore, a ring around it. */
struct ShadowShapes
{
    juce::Colour fillColour;
    juce::Rectangle<float> fill;
    juce::Colour ringColour;
    juce::Rectangle<float> ring; // empty: no ring
};

constexpr float ringThickness = 1.1f;

// The walkers never leave the ground, so their shadow is fixed under their feet.
ShadowShapes walkerShadow (int bodyType, float w, float h)
{
    const float s = std::min (h / (bodyType == 21 ? 2.95f : 2.05f), w / 2.87f);
    const float yc = bodyType == 21 ? 0.52f * h + 1.12f * s : 0.6f * h + 0.64f * s;
    return { juce::Colour (0x36534B42u), { 0.49f * w - 0.51f * s, yc - 0.045f * s, 1.02f * s, 0.085f * s }, {}, {} };
}

// The shadow of a bird that flies fades and narrows as it rises; on a shore a bright ring
// around it fades with it.
ShadowShapes groundShadow (BackgroundKind kind, float energy, float w, float h)
{
    const float a = 1.0f - energy;
    const float s = std::min (0.52f * h, 0.25f * w);
    ShadowShapes shapes { juce::Colour (0xff465950u).withAlpha (0.035f + 0.17f * a),
                          { 0.49f * w - 0.53f * s, 0.786f * h - 0.026f * s, (0.88f + 0.15f * a) * s, 0.063f * s },
                          {},
                          {} };
    if (kind == BackgroundKind::shore)
    {
        shapes.ringColour = juce::Colour (0xffE2DCB6u).withAlpha (0.47f * a);
        shapes.ring = { 0.47f * w - 0.31f * s, 0.786f * h - 0.029f * s, 0.62f * s, 0.058f * s };
    }
    return shapes;
}

/** The species' shadow; nothing for a bird in the trees, which casts none on the ground. */
std::optional<ShadowShapes> shadowOf (const SpeciesProfile& profile, float energy, float w, float h)
{
    if (isWalker (profile.bodyType))
        return walkerShadow (profile.bodyType, w, h);

    const auto kind = backgroundKindOf (&profile);
    if (kind == BackgroundKind::woodland)
        return std::nullopt;
    return groundShadow (kind, energy, w, h);
}
} // namespace

void paintBirdShadow (juce::Graphics& g, const SpeciesProfile& profile, float energy, float w, float h)
{
    const auto shapes = shadowOf (profile, energy, w, h);
    if (! shapes)
        return;

    g.setColour (shapes->fillColour);
    g.fillEllipse (shapes->fill);
    if (! shapes->ring.isEmpty())
    {
        g.setColour (shapes->ringColour);
        g.drawEllipse (shapes->ring, ringThickness);
    }
}

juce::Rectangle<int> birdShadowArea (const SpeciesProfile& profile, float energy, float w, float h)
{
    const auto shapes = shadowOf (profile, energy, w, h);
    if (! shapes)
        return {};

    // The smoothed edges stay inside the shapes' pixel boxes; the ring's stroke reaches half its
    // thickness beyond its ellipse, and a whole thickness leaves room for the stroke's flattening.
    auto area = shapes->fill.getSmallestIntegerContainer();
    if (! shapes->ring.isEmpty())
        area = area.getUnion (shapes->ring.expanded (ringThickness).getSmallestIntegerContainer());
    return area;
}

void drawBirdImage (juce::Graphics& g, const juce::Image& birdImage, juce::Rectangle<float> area)
{
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::mediumResamplingQuality);
    g.drawImage (birdImage, area, juce::RectanglePlacement::stretchToFit, false);
}
