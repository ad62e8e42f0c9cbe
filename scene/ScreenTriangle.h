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

/** The pixels of a width × height image that a triangle's box covers: the box from the floor of
    its smallest to the ceiling of its largest coordinates, inclusive, clipped to the image; empty
    when the triangle is too small to draw or lies outside the image. The floors and ceilings are
    taken only of coordinates inside the image, where truncation gives them exactly. */
inline juce::Rectangle<int> pixelBox (const ProjectedVertex (&v)[3], float area2, int width, int height)
{
    if (! (std::abs (area2) >= minDoubledArea)) // also drops triangles with non-finite corners
        return {};

    const auto low = [] (float smallest) // floor (smallest) clipped to 0, for smallest below the size
    { return smallest > 0.0f ? (int) smallest : 0; };
    const auto high = [] (float largest, int size) // ceil (largest) clipped to 0 .. size - 1
    {
        if (! (largest < (float) (size - 1)))
            return size - 1;
        const int truncated = (int) largest;
        return std::max (0, truncated + (largest > (float) truncated ? 1 : 0));
    };
    const float left = std::min ({ v[0].sx, v[1].sx, v[2].sx }), right = std::max ({ v[0].sx, v[1].sx, v[2].sx });
    const float top = std::min ({ v[0].sy, v[1].sy, v[2].sy }), bottom = std::max ({ v[0].sy, v[1].sy, v[2].sy });
    // floor (left) > width - 1 exactly when left >= width, ceil (right) < 0 exactly when right <= -1
    if (! (left < (float) width) || ! (right > -1.0f) || ! (top < (float) height) || ! (bottom > -1.0f))
        return {};

    return juce::Rectangle<int>::leftTopRightBottom (low (left), low (top), high (right, width) + 1, high (bottom, height) + 1);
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
