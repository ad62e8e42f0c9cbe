/*
 * Pins the mesh building blocks: colour blending, ellipsoids and tubes. The shapes append
 * triangles to a vector the caller owns, and the tests read them back by index, so triangle count
 * and vertex order are part of what is pinned. An ellipsoid is 7 bands of 12 quads from the bottom
 * pole up, a tube 10 quads per segment, with two triangles to a quad. Expected coordinates follow
 * from the ring angles, and collapsed triangles are recognised by their doubled area.
 */
#include "scene/MeshPrimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// The tolerance is half a unit in the fourth decimal, because callers write expected points to
// four places.
void expectPoint (const MeshVector& actual, MeshVector expected, const char* what)
{
    EXPECT_NEAR (actual.x, expected.x, 5.0e-5f) << what;
    EXPECT_NEAR (actual.y, expected.y, 5.0e-5f) << what;
    EXPECT_NEAR (actual.z, expected.z, 5.0e-5f) << what;
}

// The length of the cross product of two edges is twice the area. It is 0 when corners coincide or
// lie on one line.
float doubledArea (const MeshTriangle& t)
{
    const auto& a = t.vertices[0];
    const auto& b = t.vertices[1];
    const auto& c = t.vertices[2];
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return std::sqrt (nx * nx + ny * ny + nz * nz);
}
} // namespace

TEST (MeshShade, BlendsPerChannelAndTruncates)
{
    struct Case
    {
        std::uint32_t c, target;
        float t;
        std::uint32_t expected;
    };
    // Factors 0 and 1 must give back the inputs exactly. In between, a channel is c + (target - c)
    // * t with the fraction dropped: 0 towards 255 at 0.25 is 63.75, hence 0x3F, where rounding
    // would give 0x40.
    const Case cases[] = {
        { 0xFFFFFF, inkColour, 0.5f, 0x8F979B },        // 143.5, 151.5, 155.5 truncated
        { 0x726F65, slateColour, 0.0f, 0x726F65 },
        { 0x726F65, slateColour, 1.0f, slateColour },
        { 0x000000, eyeWhiteColour, 1.0f, eyeWhiteColour },
        { 0x726F65, slateColour, 0.33f, 0x585B5A },     // 88.92, 91.53, 90.77
        { 0x00FF00, 0xFF0000, 0.25f, 0x3FBF00 },        // 63.75, 191.25, 0
    };
    for (const auto& c : cases)
        EXPECT_EQ (shade (c.c, c.target, c.t), c.expected) << std::hex << c.c << " t " << c.t;
}

TEST (MeshEllipsoid, Appends168TrianglesFromTheBottomPole)
{
    // One triangle is there beforehand, so clearing the vector instead of appending would fail the
    // count. The checks below start at index 1 to skip it.
    std::vector<MeshTriangle> triangles { MeshTriangle {} };
    addEllipsoid (triangles, { 0, 0, 0 }, { 1, 1, 1 }, 0x123456, 0.0f);
    ASSERT_EQ (triangles.size(), 1u + 168u);

    const auto& first = triangles[1];
    expectPoint (first.vertices[0], { 0.0f, -1.0f, 0.0f }, "ring 0 point 0");
    // Rings lie 180°/7 apart and ring points 30° apart: ring 1 has radius sin 25.71° = 0.4339 at
    // height -cos 25.71° = -0.9010, and its point 1 has z = 0.4339 * sin 30° = 0.2169.
    expectPoint (first.vertices[1], { 0.4339f, -0.9010f, 0.0f }, "ring 1 point 0");
    expectPoint (first.vertices[2], { 0.3758f, -0.9010f, 0.2169f }, "ring 1 point 1");
    EXPECT_EQ (first.rgb, 0x123456u);

    float lowest = 0.0f, highest = 0.0f;
    int flat = 0;
    for (size_t i = 1; i < triangles.size(); ++i)
    {
        for (const auto& v : triangles[i].vertices)
        {
            lowest = std::min (lowest, v.y);
            highest = std::max (highest, v.y);
        }
        if (doubledArea (triangles[i]) < 1.0e-6f)
            ++flat;
    }
    EXPECT_FLOAT_EQ (lowest, -1.0f);
    EXPECT_FLOAT_EQ (highest, 1.0f);
    EXPECT_EQ (flat, 24); // half of each pole band closes on the pole
}

TEST (MeshEllipsoid, TurnAboutZRaisesThePlusXEnd)
{
    std::vector<MeshTriangle> triangles;
    addEllipsoid (triangles, { 1.0f, 2.0f, 3.0f }, { 2.0f, 1.0f, 1.0f }, 0, 3.1415927f / 2.0f);
    ASSERT_EQ (triangles.size(), 168u);

    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& t : triangles)
        for (const auto& v : t.vertices)
        {
            minX = std::min (minX, v.x), maxX = std::max (maxX, v.x);
            minY = std::min (minY, v.y), maxY = std::max (maxY, v.y);
        }
    // The long axis now runs along y. No ring lies on the equator, so the long extent is that of
    // the two rings next to it, 180°/14 off.
    EXPECT_NEAR (maxY - minY, 4.0f * std::cos (3.1415927f / 14.0f), 1.0e-4f);
    // The poles end the short y axis, which the quarter turn lays along x, so this extent is the
    // full 2, while the long one is 4 * cos 12.86° = 3.90.
    EXPECT_NEAR (maxX - minX, 2.0f, 1.0e-4f);
    EXPECT_NEAR (0.5f * (maxY + minY), 2.0f, 1.0e-4f);
}

TEST (MeshTube, CountsPerNodeCount)
{
    std::vector<MeshTriangle> triangles;
    const TubeNode two[2] = { { 0, 0, 0, 0.1f, 0.1f }, { 1, 0, 0, 0.1f, 0.1f } };
    addTube2 (triangles, two, 1);
    // Nothing closes the ends, so one segment gives just 20. Later counts include the earlier
    // tubes: 20 + 2 * 20 = 60, then 60 + 3 * 20 = 120.
    EXPECT_EQ (triangles.size(), 20u);
    addTube3 (triangles, { TubeNode { 0, 0, 0, 0.1f, 0.1f }, { 1, 0, 0, 0.1f, 0.1f }, { 2, 1, 0, 0.1f, 0.1f } }, 2);
    EXPECT_EQ (triangles.size(), 60u);
    addTube4 (triangles, { TubeNode { 0, 0, 0, 0.1f, 0.1f }, { 1, 0, 0, 0.1f, 0.1f }, { 2, 1, 0, 0.1f, 0.1f }, { 3, 1, 0, 0.05f, 0.05f } }, 3);
    EXPECT_EQ (triangles.size(), 120u);
    EXPECT_EQ (triangles[19].rgb, 1u);
    EXPECT_EQ (triangles[20].rgb, 2u);
    EXPECT_EQ (triangles[119].rgb, 3u);
}

TEST (MeshTube, RingFrameOfAStraightTube)
{
    std::vector<MeshTriangle> triangles;
    const TubeNode nodes[2] = { { 0, 0, 0, 0.1f, 0.1f }, { 1, 0, 0, 0.1f, 0.1f } };
    addTube2 (triangles, nodes, 0);

    const auto& first = triangles[0];
    expectPoint (first.vertices[0], { 0.0f, 0.1f, 0.0f }, "ring point 0");
    expectPoint (first.vertices[1], { 0.0f, 0.0809f, 0.0588f }, "ring point 1");
    expectPoint (first.vertices[2], { 1.0f, 0.0809f, 0.0588f }, "far ring point 1");

    // Triangles 2k start at ring point k of the first ring: point 5 lies opposite point 0, and
    // axis b points toward the camera.
    expectPoint (triangles[10].vertices[0], { 0.0f, -0.1f, 0.0f }, "ring point 5");
    // The sine is positive for k = 1 to 4, so a ring running the other way round would fail.
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR (triangles[(size_t) (2 * k)].vertices[0].z, 0.1f * std::sin (0.62831855f * (float) k), 1.0e-6f) << k;
}

TEST (MeshTube, DegenerateTubesCollapseWithoutNonFiniteValues)
{
    std::vector<MeshTriangle> triangles;
    // Along z only: axis a has no direction, so every ring shrinks to its centre.
    addTube2 (triangles, { TubeNode { 0.3f, 0.2f, 0.0f, 0.1f, 0.1f }, { 0.3f, 0.2f, 1.0f, 0.1f, 0.1f } }, 0);
    // Two nodes at one place.
    addTube2 (triangles, { TubeNode { 1, 1, 1, 0.1f, 0.1f }, { 1, 1, 1, 0.1f, 0.1f } }, 0);
    // Collapsed tubes still append their full 20 triangles each, so the count depends on the
    // nodes' number, not their positions.
    ASSERT_EQ (triangles.size(), 40u);
    for (const auto& t : triangles)
    {
        // A NaN area fails here too, since comparisons with NaN are false.
        EXPECT_LT (doubledArea (t), 1.0e-6f);
        for (const auto& v : t.vertices)
            EXPECT_TRUE (std::isfinite (v.x) && std::isfinite (v.y) && std::isfinite (v.z));
    }
}
