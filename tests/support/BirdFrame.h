#pragma once

#include "scene/BirdRenderer.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace fixture
{
/** The renderer's steps for one frame outside the scene component: the camera for the bird image
    of a w × h component, the projection and the rasteriser, into buffers kept between frames as
    the component keeps them. */
struct BirdFrame
{
    BirdFrame() { projected.reserve (7200); }

    void render (const std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, double phase, int w, int h)
    {
        const auto size = birdImageSize (w, h);
        const auto drawn = projectTriangles (triangles, pose, computeBirdCamera (profile, pose, foldedPhase (phase), size), size, projected);
        rasteriseBird (birdImage, depth, birdArea, triangles, projected, drawn, w, h);
    }

    std::vector<ProjectedTriangle> projected;
    juce::Image birdImage;
    std::vector<float> depth;
    juce::Rectangle<int> birdArea;
};
} // namespace fixture
