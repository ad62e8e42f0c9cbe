#pragma once

#include "scene/BirdRenderer.h"

#include <algorithm>
#include <cmath>

// A projected triangle's screen-space rules, shared by the scene's rasteriser and by anything
// that must agree with it pixel for pixel.

constexpr float minDoubledArea = 0.009f;  // smaller screen triangles are dropped unseen
constexpr float edgeTolerance = -2.0e-5f; // shared edges leave no cracks

inline float doubledArea (const ProjectedVertex (&v)[3])
{
    return (v[1].sx - v[0].sx) * (v[2].sy - v[0].sy) - (v[2].sx - v[0].sx) * (v[1].sy - v[0].sy);
}

/** The pixels of a width × height image that a triangle's box covers, inclusive; empty when the
    triangle is too small to draw or lies outside the image. */
inline juce::Rectangle<int> pixelBox (const ProjectedVertex (&v)[3], float area2, int width, int height)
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

/** Lambert-like light from one fixed direction; every face is lit as if it faced the camera,
    so the winding of a triangle never changes its shade. */
inline float faceShade (const MeshVector& p0, const MeshVector& p1, const MeshVector& p2)
{
    constexpr MeshVector towardLight { -0.354363233f, 0.785345554f, 0.50760138f }; // upper left, in front
    const MeshVector e1 { p1.x - p0.x, p1.y - p0.y, p1.z - p0.z };
    const MeshVector e2 { p2.x - p0.x, p2.y - p0.y, p2.z - p0.z };
    MeshVector n { e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x };

    // Normalised first and then lit, in that order, so the shade rounds the same on every build.
    const float length = std::sqrt (std::max (n.x * n.x + n.y * n.y + n.z * n.z, 1.0e-8f));
    const float sign = n.z < 0.0f ? -1.0f : 1.0f;
    n = { sign * n.x / length, sign * n.y / length, sign * n.z / length };

    const float d = n.x * towardLight.x + n.y * towardLight.y + n.z * towardLight.z;
    return 0.71f + 0.35f * std::max (d, -0.4f);
}

/** The triangle's one opaque colour: its rgb (0x00RRGGBB) under its face's shade. */
inline juce::PixelARGB triangleColour (const ProjectedVertex (&v)[3], std::uint32_t rgb)
{
    const float shadeFactor = faceShade (v[0].camera, v[1].camera, v[2].camera);
    const auto channel = [shadeFactor] (std::uint32_t c) { return (juce::uint8) std::min (255.0f, (float) (c & 0xffu) * shadeFactor); };
    return juce::PixelARGB (255, channel (rgb >> 16), channel (rgb >> 8), channel (rgb));
}
