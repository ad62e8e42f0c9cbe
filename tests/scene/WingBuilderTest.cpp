// The wings: folded at rest, spread and beating at full energy, the far wing mirrored to the near.
#include "BirdMeshTestSupport.h"

#include <cmath>

using namespace meshtest;

namespace
{
// Used for the quarter turn in the first covert test, where the cosine of the beat angle is zero
// but for rounding.
constexpr float pi = 3.1415927f;

Mesh wingsOf (const SpeciesProfile& profile, const BirdPose& p, float halfWidth = 0.26f)
{
    Mesh m;
    addWings (m, profile, p, halfWidth);
    return m;
}
} // namespace

TEST (WingBuilder, BroadWingsHaveEightPrimaries)
{
    struct Case
    {
        const char* name;
        size_t triangles;
    };
    // A wing is 7 triangles of plate and 3 per primary: eight primaries give 7 + 24 = 31, or 62
    // for the pair, and six give 25, or 50. The count must be the same at both energies, since
    // blending folded and open points pairs them by index.
    const Case cases[] = {
        { "Corvus brachyrhynchos", 62 }, { "Eudocimus ruber", 62 }, { "Haliaeetus leucocephalus", 62 },
        { "Antigone canadensis", 62 },   { "Anthus rubescens", 50 }, { "Hirundo rustica", 50 },
        { "Selasphorus platycercus", 50 }, { "Pterodroma sandwichensis", 50 }, { "Pavo cristatus", 50 },
    };
    for (const auto& c : cases)
        for (const float energy : { 0.0f, 1.0f })
            EXPECT_EQ (wingsOf (species (c.name), pose (energy, 0.5f, 1.0f)).size(), c.triangles) << c.name;
}

TEST (WingBuilder, FoldedWingDependsOnlyOnTheBirdsProportions)
{
    // Swing, beat angle and size all differ between the meshes compared, so an influence of any of
    // them on the folded shape would show.
    const auto& robin = species ("Turdus migratorius");
    auto bigger = robin;
    bigger.size = 1.9f;

    const auto folded = wingsOf (robin, pose (0.0f, 0.9f, 2.0f));
    EXPECT_TRUE (hasPartAt (wingsOf (robin, pose (0.0f, -0.3f, 0.1f)), 0, folded, 0.0f));
    EXPECT_TRUE (hasPartAt (wingsOf (bigger, pose (0.0f, 0.2f, 5.0f)), 0, folded, 0.0f));

    // The shoulder joint lies just outside the flank.
    expectPoint (folded[0].vertices[0], { 0.135f, 0.0957f, -0.2638f }, 1.0e-6f, "far shoulder");
    // The near wing starts at triangle 25, after the far wing's 25.
    expectPoint (folded[25].vertices[0], { 0.135f, 0.0957f, 0.2638f }, 1.0e-6f, "near shoulder");
}

TEST (WingBuilder, OpenWingShoulderIsFixedWhateverTheBeat)
{
    // The shoulder follows the body's width alone, at 0.66 of halfWidth: 0.26 gives the z of
    // -0.1716 that the next test expects for J0.
    const auto& robin = species ("Turdus migratorius");
    for (const float halfWidth : { 0.21f, 0.26f, 0.31f })
        for (const float swing : { -1.0f, 0.0f, 0.6f })
            for (const float angle : { 0.0f, 1.3f, 4.0f })
                expectPoint (wingsOf (robin, pose (1.0f, swing, angle), halfWidth)[0].vertices[0], { 0.09f, 0.08f, -0.66f * halfWidth },
                             1.0e-6f, "open shoulder");
}

TEST (WingBuilder, FirstCovertTriangleOfTheOpenWing)
{
    // The robin has L 0.56, T 0.52 and size 1.1, and plain wings.
    const auto wings = wingsOf (species ("Turdus migratorius"), pose (1.0f, 0.0f, pi / 2.0f));
    expectPoint (wings[0].vertices[0], { 0.09f, 0.08f, -0.1716f }, 1.0e-6f, "J0");
    expectPoint (wings[0].vertices[1], { 0.197472f, 0.150631f, -0.520630f }, 1.0e-6f, "J1");
    expectPoint (wings[0].vertices[2], { -0.023520f, 0.212057f, -0.531537f }, 1.0e-6f, "J5");
}

TEST (WingBuilder, HalfwayEnergyBlendsFoldedAndOpenPoints)
{
    const auto& robin = species ("Turdus migratorius");
    const auto folded = wingsOf (robin, pose (0.0f, 0.4f, 1.0f));
    const auto open = wingsOf (robin, pose (1.0f, 0.4f, 1.0f));
    // All three poses share swing and angle, so energy is the only difference. At 0.5 a vertex
    // must be the plain average of its two ends, which rules out an eased blend. The loop indexes
    // all three meshes by this one's size and so needs equal triangle counts.
    const auto half = wingsOf (robin, pose (0.5f, 0.4f, 1.0f));
    for (size_t i = 0; i < half.size(); ++i)
        for (int k = 0; k < 3; ++k)
        {
            const auto& a = folded[i].vertices[k];
            const auto& b = open[i].vertices[k];
            expectPoint (half[i].vertices[k], { 0.5f * (a.x + b.x), 0.5f * (a.y + b.y), 0.5f * (a.z + b.z) }, 2.0e-6f,
                         "triangle " + std::to_string (i));
        }
}

TEST (WingBuilder, HummingbirdWingsSwingAlongTheBody)
{
    const auto& hummingbird = species ("Selasphorus platycercus");
    // The copy differs from the hummingbird only in bodyType, so subtracting its vertices leaves
    // just the swing along x.
    auto swallowLike = hummingbird;
    swallowLike.bodyType = 14; // the same narrow class without the swing along x
    const float angle = 0.4f;
    const auto wings = wingsOf (hummingbird, pose (1.0f, 0.3f, angle));
    const auto plain = wingsOf (swallowLike, pose (1.0f, 0.3f, angle));

    struct Joint
    {
        size_t triangle;
        int vertex;
        float spanFraction;
    };
    // The vertices sit at growing distances along the wing, from the shoulder (0) to the tip of
    // the first primary (1). The shift grows in proportion: with cos 0.4 about 0.921 the tip moves
    // by -0.53 * 0.921 = -0.488 and the vertex at 0.32 by about -0.156, while the shoulder stays
    // put.
    const Joint joints[] = { { 0, 0, 0.0f }, { 0, 1, 0.32f }, { 1, 1, 0.59f }, { 7, 2, 1.0f } };
    for (const auto& j : joints)
    {
        const auto& a = wings[j.triangle].vertices[j.vertex];
        const auto& b = plain[j.triangle].vertices[j.vertex];
        EXPECT_NEAR (a.x - b.x, -0.53f * j.spanFraction * std::cos (angle), 1.0e-6f) << j.spanFraction;
        // Exact equality, since the swing must leave height and span untouched.
        EXPECT_EQ (a.y, b.y);
        EXPECT_EQ (a.z, b.z);
    }
}

TEST (WingBuilder, NearWingMirrorsTheFarWing)
{
    for (const char* name : { "Turdus migratorius", "Corvus corax" })
    {
        const auto wings = wingsOf (species (name), pose (0.8f, -0.4f, 2.2f));
        // The near wing repeats the far wing's triangles in the same order, so triangle i pairs
        // with half + i: the robin has 25 per wing, the raven 31.
        const size_t half = wings.size() / 2;
        ASSERT_TRUE (half == 25 || half == 31) << name;
        for (size_t i = 0; i < half; ++i)
        {
            EXPECT_EQ (wings[half + i].rgb, wings[i].rgb);
            for (int k = 0; k < 3; ++k)
            {
                // Vertex k is matched with vertex k, so the order is kept and only z changes sign.
                // A mirrored triangle therefore winds the opposite way round from its partner.
                EXPECT_EQ (wings[half + i].vertices[k].x, wings[i].vertices[k].x);
                EXPECT_EQ (wings[half + i].vertices[k].y, wings[i].vertices[k].y);
                EXPECT_EQ (wings[half + i].vertices[k].z, -wings[i].vertices[k].z);
            }
            EXPECT_LT (wings[i].vertices[0].z, 0.0f) << "the far wing comes first";
        }
    }
}

TEST (WingBuilder, ColoursDeriveFromTheUpperColour)
{
    const auto& robin = species ("Turdus migratorius");
    const auto wings = wingsOf (robin, pose (1.0f, 0.2f, 0.5f));
    const auto covert = shade (0x726F65, slateColour, 0.32f);
    const auto dark = shade (0x726F65, inkColour, 0.7f);
    // The seven plate triangles in mesh order; the third is lightened most, the last two slightly.
    const std::uint32_t plate[] = { covert, covert, shade (covert, eyeWhiteColour, 0.14f), covert, covert,
                                    shade (covert, eyeWhiteColour, 0.06f), shade (covert, eyeWhiteColour, 0.06f) };
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ (wings[i].rgb, plate[i]) << i;

    // The primaries darken from 0.27 at the first to 0.82 at the last. With six of them the last
    // one starts at 7 + 5 * 3 = 22, and the third triangle of a primary, 9 or 24, carries the
    // light edge.
    const auto firstPrimary = shade (covert, dark, 0.27f);
    const auto lastPrimary = shade (covert, dark, 0.82f);
    EXPECT_EQ (wings[7].rgb, firstPrimary);
    EXPECT_EQ (wings[8].rgb, firstPrimary);
    EXPECT_EQ (wings[9].rgb, shade (firstPrimary, eyeWhiteColour, 0.05f));
    EXPECT_EQ (wings[22].rgb, lastPrimary);
    EXPECT_EQ (wings[24].rgb, shade (lastPrimary, eyeWhiteColour, 0.05f));

    // The ibises' and the flamingo's flight feathers are black-tipped.
    const auto ibis = wingsOf (species ("Eudocimus ruber"), pose (1.0f));
    const auto ibisCovert = shade (0xDB5847, slateColour, 0.32f);
    // The ink goes on after the usual primary shade, and the light edge is derived from the inked
    // colour, so the order of these steps decides the expected values.
    const auto ibisPrimary = shade (shade (ibisCovert, shade (0xDB5847, inkColour, 0.7f), 0.27f), inkColour, 0.72f);
    EXPECT_EQ (ibis[7].rgb, ibisPrimary);
    EXPECT_EQ (ibis[9].rgb, shade (ibisPrimary, eyeWhiteColour, 0.05f));
}
