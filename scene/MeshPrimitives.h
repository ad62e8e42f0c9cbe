#pragma once

#include <cstdint>
#include <vector>

/** The bird model's vocabulary. Model space: x along the body with the head toward +x, y up, z
    toward the camera; single-precision model units. Every builder only appends to the triangle
    list, and the order of appending is the order of drawing. */

/** A point, an offset or a set of three radii. */
struct MeshVector
{
    float x, y, z;
};

/** One flat-coloured triangle; drawn opaque whatever its winding. */
struct MeshTriangle
{
    MeshVector vertices[3];
    std::uint32_t rgb; // 0x00RRGGBB
};

/** One cross-section of a swept tube: the ring's centre and its radii along the ring's axis a
    (in the plane of the tangent and the picture's x-y plane) and axis b (toward the camera for a
    tube lying in the x-y plane). */
struct TubeNode
{
    float x, y, z, ra, rb;
};

constexpr std::uint32_t inkColour = 0x203038;
constexpr std::uint32_t slateColour = 0x263446;
constexpr std::uint32_t eyeWhiteColour = 0xF5E9C7;

/** c moved the fraction t toward target, channel by channel; each channel is truncated, never
    rounded, so the blend never brightens past what the fraction gives. */
std::uint32_t shade (std::uint32_t c, std::uint32_t target, float t);

/** Appends 168 triangles: an ellipsoid with semi-axes radii, turned by angle about the z axis
    through centre (a positive angle raises its +x end), stitched band by band from its bottom pole. */
void addEllipsoid (std::vector<MeshTriangle>& triangles, MeshVector centre, MeshVector radii,
                   std::uint32_t rgb, float angle);

/** Append an open tube (no end caps) swept through 2, 3 or 4 nodes: 20, 40 or 60 triangles. */
void addTube2 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[2], std::uint32_t rgb);
void addTube3 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[3], std::uint32_t rgb);
void addTube4 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[4], std::uint32_t rgb);
