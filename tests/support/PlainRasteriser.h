#pragma once

#include "scene/BirdRenderer.h"
#include "scene/ScreenTriangle.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace fixture
{
/** The pixels of a width × height image that a triangle's box covers, from the floor of its
    smallest to the ceiling of its largest coordinates, inclusive; empty when the triangle is too
    small to draw or lies outside the image. */
inline juce::Rectangle<int> plainPixelBox (const ProjectedVertex (&v)[3], float area2, int width, int height)
{
    if (! (std::abs (area2) >= minDoubledArea)) // also drops triangles with non-finite corners
        return {};

    const float left = std::floor (std::min ({ v[0].sx, v[1].sx, v[2].sx }));
    const float right = std::ceil (std::max ({ v[0].sx, v[1].sx, v[2].sx }));
    const float top = std::floor (std::min ({ v[0].sy, v[1].sy, v[2].sy }));
    const float bottom = std::ceil (std::max ({ v[0].sy, v[1].sy, v[2].sy }));
    if (left > (float) (width - 1) || right < 0.0f || top > (float) (height - 1) || bottom < 0.0f)
        return {};

    const int minX = std::max (0, (int) std::max (left, 0.0f));
    const int maxX = std::min (width - 1, (int) std::min (right, (float) (width - 1)));
    const int minY = std::max (0, (int) std::max (top, 0.0f));
    const int maxY = std::min (height - 1, (int) std::min (bottom, (float) (height - 1)));
    return juce::Rectangle<int>::leftTopRightBottom (minX, minY, maxX + 1, maxY + 1);
}

/** The rasteriser in its plainest reading: each triangle projected corner by corner, and every
    row of its box walked on its own, pixel by pixel from the box's left edge, with the row's
    barycentric values stepped in single precision. The scene's rasteriser must draw exactly
    these pixels and depths; tests compare with it and the benchmark times it. */
inline juce::Rectangle<int> plainRasterise (const std::vector<MeshTriangle>& triangles, const BirdPose& pose, const BirdCamera& camera,
                                            juce::Image& birdImage, std::vector<float>& depth)
{
    juce::Image::BitmapData pixels (birdImage, juce::Image::BitmapData::writeOnly);
    const int width = birdImage.getWidth(), height = birdImage.getHeight();
    juce::Rectangle<int> drawn;
    for (const auto& triangle : triangles)
    {
        const ProjectedVertex v[3] = { projectVertex (triangle.vertices[0], pose, camera), projectVertex (triangle.vertices[1], pose, camera),
                                       projectVertex (triangle.vertices[2], pose, camera) };
        const float area2 = doubledArea (v);
        const auto box = plainPixelBox (v, area2, width, height);
        if (box.isEmpty())
            continue;
        drawn = drawn.getUnion (box);

        const auto colour = triangleColour (v, triangle.rgb);
        const float step0 = (v[1].sy - v[2].sy) / area2;
        const float step1 = (v[2].sy - v[0].sy) / area2;
        const float firstX = (float) box.getX() + 0.5f;
        for (int y = box.getY(); y < box.getBottom(); ++y)
        {
            const float py = (float) y + 0.5f;
            float l0 = ((v[2].sx - v[1].sx) * (py - v[1].sy) - (v[2].sy - v[1].sy) * (firstX - v[1].sx)) / area2;
            float l1 = ((v[0].sx - v[2].sx) * (py - v[2].sy) - (v[0].sy - v[2].sy) * (firstX - v[2].sx)) / area2;
            auto* line = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (y));
            float* depthRow = depth.data() + (size_t) y * (size_t) width;

            // A triangle covers one run of each row; the rest of the row after it is outside.
            bool inside = false;
            for (int x = box.getX(); x < box.getRight(); ++x, l0 += step0, l1 += step1)
            {
                const float l2 = 1.0f - l0 - l1;
                if (std::min ({ l0, l1, l2 }) < edgeTolerance)
                {
                    if (inside)
                        break;
                    continue;
                }
                inside = true;

                const float z = l0 * v[0].q + l1 * v[1].q + l2 * v[2].q;
                if (z > depthRow[x])
                {
                    depthRow[x] = z;
                    line[x] = colour;
                }
            }
        }
    }
    return drawn;
}
} // namespace fixture
