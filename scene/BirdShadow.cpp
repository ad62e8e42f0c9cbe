#include "scene/BirdRenderer.h"

#include <algorithm>

namespace
{
// The walkers never leave the ground, so their shadow is fixed under their feet.
void paintWalkerShadow (juce::Graphics& g, int bodyType, float w, float h)
{
    const float s = std::min (h / (bodyType == 21 ? 2.95f : 2.05f), w / 2.87f);
    const float yc = bodyType == 21 ? 0.52f * h + 1.12f * s : 0.6f * h + 0.64f * s;
    g.setColour (juce::Colour (0x36534B42u));
    g.fillEllipse (0.49f * w - 0.51f * s, yc - 0.045f * s, 1.02f * s, 0.085f * s);
}

// The shadow of a bird that flies fades and narrows as it rises; on a shore a bright ring
// around it fades with it.
void paintGroundShadow (juce::Graphics& g, BackgroundKind kind, float energy, float w, float h)
{
    const float a = 1.0f - energy;
    const float s = std::min (0.52f * h, 0.25f * w);
    g.setColour (juce::Colour (0xff465950u).withAlpha (0.035f + 0.17f * a));
    g.fillEllipse (0.49f * w - 0.53f * s, 0.786f * h - 0.026f * s, (0.88f + 0.15f * a) * s, 0.063f * s);

    if (kind == BackgroundKind::shore)
    {
        g.setColour (juce::Colour (0xffE2DCB6u).withAlpha (0.47f * a));
        g.drawEllipse (0.47f * w - 0.31f * s, 0.786f * h - 0.029f * s, 0.62f * s, 0.058f * s, 1.1f);
    }
}
} // namespace

void paintBirdShadow (juce::Graphics& g, const SpeciesProfile& profile, float energy, float w, float h)
{
    if (isWalker (profile.bodyType))
    {
        paintWalkerShadow (g, profile.bodyType, w, h);
        return;
    }

    const auto kind = backgroundKindOf (&profile);
    if (kind != BackgroundKind::woodland) // a bird in the trees casts no shadow on the ground
        paintGroundShadow (g, kind, energy, w, h);
}

void drawBirdImage (juce::Graphics& g, const juce::Image& birdImage, juce::Rectangle<float> area)
{
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::mediumResamplingQuality);
    g.drawImage (birdImage, area, juce::RectanglePlacement::stretchToFit, false);
}
