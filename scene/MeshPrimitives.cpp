/*
 * Turns ellipsoids and swept tubes into flat-coloured triangles appended to a caller's list. Both
 * shapes work alike: a ring of points is computed for each cross-section and stitched to the
 * previous ring with two triangles per segment, so only two rings are needed at a time. Unit
 * sphere and circle coordinates sit in tables built on first use and only read afterwards; the
 * builders scale, turn and shift them. A separate helper blends packed colours.
 */
#include "scene/MeshPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr float pi = 3.1415927f;
constexpr int sphereRings = 8;
constexpr int sphereSegments = 12;
constexpr int tubeSegments = 10;

using SphereTable = std::array<std::array<MeshVector, sphereSegments>, sphereRings>;

// Ring 0 is the bottom pole, ring 7 the top; point 0 of each ring lies toward +x and the points
// run toward +z. Built once so that a frame's ellipsoids cost no trigonometry per vertex.
SphereTable buildUnitSphere()
{
    SphereTable sphere {};

    for (int i = 0; i < sphereRings; ++i)
    {
        // The 7 is sphereRings - 1 and the 12 below is sphereSegments, both written out, so they
        // must change along with those constants. Latitude runs from -90 to 90 degrees in steps of
        // about 25.7.
        const float latitude = ((float) i / 7.0f - 0.5f) * pi;

        for (int j = 0; j < sphereSegments; ++j)
        {
            const float longitude = 2.0f * pi * (float) j / 12.0f;
            sphere[(size_t) i][(size_t) j] = { std::cos (latitude) * std::cos (longitude),
                                               std::sin (latitude),
                                               std::cos (latitude) * std::sin (longitude) };
        }
    }

    return sphere;
}

const SphereTable& unitSphere()
{
    static const SphereTable sphere = buildUnitSphere();
    return sphere;
}

struct RingAngles
{
    std::array<float, tubeSegments> cosines, sines;
};

const RingAngles& tubeRingAngles()
{
    static const RingAngles angles = []
    {
        RingAngles a {};
        for (int k = 0; k < tubeSegments; ++k)
        {
            // 36 degrees is a full turn divided by the ten tube segments; another tubeSegments
            // needs another step, or the ring would not close evenly.
            const float angle = (float) k * (36.0f * pi / 180.0f);
            a.cosines[(size_t) k] = std::cos (angle);
            a.sines[(size_t) k] = std::sin (angle);
        }
        return a;
    }();
    return angles;
}

MeshVector minus (MeshVector a, MeshVector b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
MeshVector cross (MeshVector a, MeshVector b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

// The clamp keeps coincident nodes and tangents along z finite: the frame collapses to zero and
// the ring to its centre, giving triangles without area that the renderer drops.
float inverseLength (float squaredLength)
{
    return 1.0f / std::sqrt (std::max (squaredLength, 1.0e-8f));
}

MeshVector scaled (MeshVector v, float f) { return { v.x * f, v.y * f, v.z * f }; }

using TubeRing = std::array<MeshVector, tubeSegments>;

TubeRing tubeRing (const TubeNode& node, MeshVector tangent)
{
    const auto t = scaled (tangent, inverseLength (tangent.x * tangent.x + tangent.y * tangent.y + tangent.z * tangent.z));
    // Axis a is t turned by a quarter within the x-y plane, and b is perpendicular to both. For a
    // tangent along +x, a is (0, 1, 0) and b is (0, 0, 1), so ra sets the height and rb the depth.
    const auto a = scaled (MeshVector { -t.y, t.x, 0.0f }, inverseLength (t.x * t.x + t.y * t.y));
    const auto ta = cross (t, a);
    const auto b = scaled (ta, inverseLength (ta.x * ta.x + ta.y * ta.y + ta.z * ta.z));
    const auto& angles = tubeRingAngles();

    TubeRing ring;
    for (size_t k = 0; k < ring.size(); ++k)
    {
        const float ca = node.ra * angles.cosines[k];
        const float sb = node.rb * angles.sines[k];
        ring[k] = { node.x + ca * a.x + sb * b.x, node.y + ca * a.y + sb * b.y, node.z + ca * a.z + sb * b.z };
    }
    return ring;
}

template <size_t numNodes>
void addTube (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[numNodes], std::uint32_t rgb)
{
    static_assert (numNodes >= 2);
    const auto position = [&nodes] (size_t k) { return MeshVector { nodes[k].x, nodes[k].y, nodes[k].z }; };

    TubeRing previous {};
    for (size_t k = 0; k < numNodes; ++k)
    {
        // Inner nodes take the direction between their two neighbours, the ends the one-sided one.
        const auto tangent = minus (position (std::min (k + 1, numNodes - 1)), position (k > 0 ? k - 1 : 0));
        const auto current = tubeRing (nodes[k], tangent);

        if (k > 0)
        {
            for (size_t i = 0; i < (size_t) tubeSegments; ++i)
            {
                // Point i of one ring joins point i of the next, and the modulo closes the ring: i
                // = 9 pairs with m = 0.
                const size_t m = (i + 1) % (size_t) tubeSegments;
                triangles.push_back ({ { previous[i], previous[m], current[m] }, rgb });
                triangles.push_back ({ { previous[i], current[m], current[i] }, rgb });
            }
        }
        previous = current;
    }
}
} // namespace

std::uint32_t shade (std::uint32_t c, std::uint32_t target, float t)
{
    std::uint32_t result = 0;
    for (int shift = 16; shift >= 0; shift -= 8)
    {
        const float from = (float) ((c >> shift) & 0xffu);
        const float to = (float) ((target >> shift) & 0xffu);
        // t must lie in 0 to 1, which keeps the blend within 0 to 255; otherwise it could go
        // negative before the unsigned conversion or spill into the next channel. Blending 255
        // toward 0 at t = 0.5 gives 127.5, stored as 127.
        const auto channel = (std::uint32_t) (from * (1.0f - t) + to * t);
        result |= channel << shift;
    }
    return result;
}

void addEllipsoid (std::vector<MeshTriangle>& triangles, MeshVector centre, MeshVector radii,
                   std::uint32_t rgb, float angle)
{
    const float cosAngle = std::cos (angle);
    const float sinAngle = std::sin (angle);
    const auto& sphere = unitSphere();

    std::array<MeshVector, sphereSegments> previous {}, current {};
    for (size_t i = 0; i < (size_t) sphereRings; ++i)
    {
        for (size_t j = 0; j < (size_t) sphereSegments; ++j)
        {
            const auto& u = sphere[i][j];
            const MeshVector p { u.x * radii.x, u.y * radii.y, u.z * radii.z };
            // Scaling comes before turning, so the radii belong to the ellipsoid's own axes. With
            // radii.x = 2 and an angle of pi / 2 radians, the +x end lands 2 units above centre.
            current[j] = { centre.x + p.x * cosAngle - p.y * sinAngle,
                           centre.y + p.x * sinAngle + p.y * cosAngle,
                           centre.z + p.z };
        }

        // The pole bands keep their zero-area triangles, so every ellipsoid has the same count.
        if (i > 0)
        {
            for (size_t j = 0; j < (size_t) sphereSegments; ++j)
            {
                const size_t n = (j + 1) % (size_t) sphereSegments;
                // Each quad is cut along previous[j] to current[n]; seven bands of 12 quads give 7
                // × 12 × 2 = 168 triangles.
                triangles.push_back ({ { previous[j], current[j], current[n] }, rgb });
                triangles.push_back ({ { previous[j], current[n], previous[n] }, rgb });
            }
        }
        previous = current;
    }
}

// The template is local to this file, so another node count needs another wrapper here.
void addTube2 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[2], std::uint32_t rgb) { addTube (triangles, nodes, rgb); }
void addTube3 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[3], std::uint32_t rgb) { addTube (triangles, nodes, rgb); }
void addTube4 (std::vector<MeshTriangle>& triangles, const TubeNode (&nodes)[4], std::uint32_t rgb) { addTube (triangles, nodes, rgb); }
