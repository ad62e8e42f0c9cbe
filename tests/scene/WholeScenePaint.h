#pragma once

#include "scene/BirdMesh.h"
#include "scene/BirdRenderer.h"
#include "scene/LandscapePainter.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace scenetest
{
/** The scene's painting steps in their plain order, each over the whole component, with caches
    of its own: the landscape drawn and copied whole, the bird image cleared whole and resampled
    over the whole component by JUCE. What the component paints must equal this, pixel for pixel. */
inline void paintWholeScene (juce::Graphics& g, const SpeciesProfile* profile, const CallAnimator& animator, int w, int h)
{
    if (w < 2 || h < 2)
        return;

    juce::Image background (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
    {
        juce::Graphics landscape (background);
        paintLandscape (landscape, (float) w, (float) h, backgroundKindOf (profile));
    }
    g.setOpacity (1.0f);
    g.drawImageAt (background, 0, 0, false);
    if (profile == nullptr)
        return;

    const auto pose = computeBirdPose (animator, *profile);
    std::vector<MeshTriangle> triangles;
    buildBirdMesh (triangles, *profile, pose);

    const auto size = birdImageSize (w, h);
    juce::Image birdImage (juce::Image::ARGB, size.width, size.height, true, juce::SoftwareImageType());
    std::vector<float> depth ((size_t) size.width * (size_t) size.height, 0.0f);
    rasteriseTriangles (triangles, pose, computeBirdCamera (*profile, pose, foldedPhase (animator.phase), size), birdImage, depth);

    paintBirdShadow (g, *profile, animator.energy, (float) w, (float) h);
    drawBirdImage (g, birdImage, juce::Rectangle<int> (w, h).toFloat());
}

inline juce::Image wholeSceneImage (const SpeciesProfile* profile, const CallAnimator& animator, int w, int h)
{
    juce::Image image (juce::Image::RGB, juce::jmax (1, w), juce::jmax (1, h), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paintWholeScene (g, profile, animator, w, h);
    return image;
}
} // namespace scenetest
