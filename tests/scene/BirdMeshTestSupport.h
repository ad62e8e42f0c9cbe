#pragma once

#include "scene/BirdMesh.h"
#include "scene/BirdMeshParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

/** Helpers of the model-builder tests: the expected parts are built with the primitives from the
    values the model should use, and compared triangle by triangle with what the builders made. */
namespace meshtest
{
using Mesh = std::vector<MeshTriangle>;

inline const SpeciesProfile& species (const char* scientificName)
{
    const auto* profile = findSpeciesProfile (scientificName, {});
    if (profile == nullptr)
        ADD_FAILURE() << "no profile for " << scientificName;
    return profile != nullptr ? *profile : speciesProfiles[0];
}

/** A pose with the fields the builders read; the renderer's lift, nod and turn stay 0. */
inline BirdPose pose (float energy, float swing = 0.0f, float angle = 0.0f, float stride = 0.0f)
{
    BirdPose p;
    p.swing = swing;
    p.angle = angle;
    p.stride = stride;
    p.energy = energy;
    return p;
}

inline Mesh meshOf (const SpeciesProfile& profile, const BirdPose& p)
{
    Mesh mesh;
    mesh.reserve (7200);
    buildBirdMesh (mesh, profile, p);
    return mesh;
}

inline Mesh ellipsoid (MeshVector centre, MeshVector radii, std::uint32_t rgb, float angle)
{
    Mesh m;
    addEllipsoid (m, centre, radii, rgb, angle);
    return m;
}

inline Mesh tube (const TubeNode (&nodes)[2], std::uint32_t rgb) { Mesh m; addTube2 (m, nodes, rgb); return m; }
inline Mesh tube (const TubeNode (&nodes)[3], std::uint32_t rgb) { Mesh m; addTube3 (m, nodes, rgb); return m; }
inline Mesh tube (const TubeNode (&nodes)[4], std::uint32_t rgb) { Mesh m; addTube4 (m, nodes, rgb); return m; }

inline void expectPoint (const MeshVector& actual, MeshVector expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR (actual.x, expected.x, tolerance) << what << " x";
    EXPECT_NEAR (actual.y, expected.y, tolerance) << what << " y";
    EXPECT_NEAR (actual.z, expected.z, tolerance) << what << " z";
}

/** The triangles of mesh from index start on are those of part, to within tolerance, in the
    same order and with the same colour. */
inline ::testing::AssertionResult hasPartAt (const Mesh& mesh, size_t start, const Mesh& part, float tolerance = 2.0e-5f)
{
    if (start + part.size() > mesh.size())
        return ::testing::AssertionFailure() << "mesh of " << mesh.size() << " ends before the part of " << part.size()
                                             << " triangles at " << start;

    for (size_t i = 0; i < part.size(); ++i)
    {
        const auto& a = mesh[start + i];
        const auto& e = part[i];
        if (a.rgb != e.rgb)
            return ::testing::AssertionFailure() << "triangle " << start + i << " colour " << std::hex << a.rgb << " instead of " << e.rgb;

        for (int k = 0; k < 3; ++k)
        {
            const auto& p = a.vertices[k];
            const auto& q = e.vertices[k];
            if (std::abs (p.x - q.x) > tolerance || std::abs (p.y - q.y) > tolerance || std::abs (p.z - q.z) > tolerance)
                return ::testing::AssertionFailure() << "triangle " << start + i << " vertex " << k << " at (" << p.x << ", " << p.y
                                                     << ", " << p.z << ") instead of (" << q.x << ", " << q.y << ", " << q.z << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

/** The centre of a tube's ring: ring 0 of the segment starting at start, or (last) its end ring. */
inline MeshVector ringCentre (const Mesh& mesh, size_t segmentStart, bool endRing)
{
    MeshVector sum { 0, 0, 0 };
    for (size_t i = 0; i < 10; ++i)
    {
        const auto& p = endRing ? mesh[segmentStart + 2 * i + 1].vertices[2] : mesh[segmentStart + 2 * i].vertices[0];
        sum = { sum.x + p.x, sum.y + p.y, sum.z + p.z };
    }
    return { sum.x / 10.0f, sum.y / 10.0f, sum.z / 10.0f };
}
} // namespace meshtest
