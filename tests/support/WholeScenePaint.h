#pragma once

#include "scene/BirdMesh.h"
#include "scene/BirdRenderer.h"
#include "scene/LandscapePainter.h"
#include "PlainRasteriser.h"

#include <juce_graphics/juce_graphics.h>

#include <cstring>
#include <vector>

namespace fixture
{
/** The bird scene's painting steps in their plain order, each over the whole component: the cached
    landscape copied whole, the bird image cleared whole, drawn by the plain rasteriser and
    stretched over the whole component by JUCE. The scene component must paint exactly these
    pixels; the tests compare with it and the benchmark times it beside the component. Caches of
    its own, kept as the component keeps them. */
class WholeScenePainter
{
public:
    WholeScenePainter() { triangles.reserve (7200); }

    void paint (juce::Graphics& g, const SpeciesProfile* profile, const CallAnimator& animator, int w, int h)
    {
        if (w < 2 || h < 2)
            return;

        const auto kind = backgroundKindOf (profile);
        if (background.getWidth() != w || background.getHeight() != h || kind != backgroundKind)
        {
            background = juce::Image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
            backgroundKind = kind;
            juce::Graphics landscape (background);
            paintLandscape (landscape, (float) w, (float) h, kind);
        }
        g.setOpacity (1.0f);
        g.drawImageAt (background, 0, 0, false);
        if (profile == nullptr)
            return;

        const auto pose = computeBirdPose (animator, *profile);
        buildBirdMesh (triangles, *profile, pose);

        const auto size = birdImageSize (w, h);
        if (birdImage.getWidth() != size.width || birdImage.getHeight() != size.height)
            birdImage = juce::Image (juce::Image::ARGB, size.width, size.height, true, juce::SoftwareImageType());
        {
            juce::Image::BitmapData pixels (birdImage, juce::Image::BitmapData::writeOnly);
            for (int y = 0; y < pixels.height; ++y)
                std::memset (pixels.getLinePointer (y), 0, (size_t) pixels.width * 4);
        }
        depth.assign ((size_t) size.width * (size_t) size.height, 0.0f);
        plainRasterise (triangles, pose, computeBirdCamera (*profile, pose, foldedPhase (animator.phase), size), birdImage, depth);

        paintBirdShadow (g, *profile, animator.energy, (float) w, (float) h);
        drawBirdImage (g, birdImage, juce::Rectangle<int> (w, h).toFloat());
    }

    /** The whole paint as an RGB image of the component's size. */
    juce::Image paintedImage (const SpeciesProfile* profile, const CallAnimator& animator, int w, int h)
    {
        juce::Image image (juce::Image::RGB, juce::jmax (1, w), juce::jmax (1, h), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        paint (g, profile, animator, w, h);
        return image;
    }

private:
    juce::Image background;
    BackgroundKind backgroundKind = BackgroundKind::woodland;
    juce::Image birdImage;
    std::vector<float> depth;
    std::vector<MeshTriangle> triangles;
};
} // namespace fixture
