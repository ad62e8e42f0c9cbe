// The tail fan and the legs: feather shapes and spread, standing and flying legs, the walkers' gait.
#include "BirdMeshTestSupport.h"

using namespace meshtest;

namespace
{
// Runs addTail alone into an empty mesh, so the indices in the tests count from the first tail
// triangle. The 0.02 comes back as the height of the robin's feather roots.
Mesh tailOf (const char* name, float tipLift = 0.0f)
{
    Mesh m;
    addTail (m, species (name), 0.02f, tipLift);
    return m;
}

Mesh legsOf (const char* name, const BirdPose& p, float halfWidth = 0.26f)
{
    Mesh m;
    addLegs (m, species (name), p, halfWidth);
    return m;
}

// Where the tubes of one leg start: thigh, shank, then the three toes.
constexpr size_t shank = 20, firstToe = 40, legTriangles = 100;

// A tube takes 20 triangles, so a plain leg is 5 * 20 = 100; side 0 is the far leg, side 1 the
// near one. The last argument of ringCentre picks the end of the tube: false where it starts, true
// where it finishes. These offsets fit only legs without webs, because a web adds a triangle after
// its toe and shifts what follows.
MeshVector hipOf (const Mesh& legs, size_t side) { return ringCentre (legs, side * legTriangles, false); }
MeshVector kneeOf (const Mesh& legs, size_t side) { return ringCentre (legs, side * legTriangles, true); }
MeshVector footOf (const Mesh& legs, size_t side) { return ringCentre (legs, side * legTriangles + shank, true); }
MeshVector toeTipOf (const Mesh& legs, size_t side, size_t toe) { return ringCentre (legs, side * legTriangles + firstToe + 20 * toe, true); }
} // namespace

TEST (TailBuilder, RobinTailFeathers)
{
    const auto tail = tailOf ("Turdus migratorius");
    // Seven feathers of four triangles each; feather 3, the middle one, therefore starts at
    // triangle 12.
    ASSERT_EQ (tail.size(), 28u);

    // The middle feather (the fourth of seven) as a low pyramid over its outline.
    const MeshVector root { -0.3584f, 0.02f, 0 }, tip { -0.8628f, 0.07f, 0 }, ridge { -0.676172f, 0.0765f, 0 };
    // The sides sit at 0.68 of the feather's length and the ridge at 0.63. The length is 0.97 *
    // 0.52 = 0.5044, so the side x is -0.3584 - 0.68 * 0.5044 = -0.701392. The triangles follow
    // the outline and share the ridge, and the comparison below also pins their vertex order.
    const MeshVector farSide { -0.701392f, 0.054f, -0.058f }, nearSide { -0.701392f, 0.054f, 0.058f };
    const MeshVector expected[4][3] = { { root, farSide, ridge }, { farSide, tip, ridge }, { tip, nearSide, ridge }, { nearSide, root, ridge } };
    for (size_t t = 0; t < 4; ++t)
    {
        EXPECT_EQ (tail[12 + t].rgb, shade (0x726F65, slateColour, 0.33f));
        for (int k = 0; k < 3; ++k)
            expectPoint (tail[12 + t].vertices[k], expected[t][k], 2.0e-6f, "middle feather " + std::to_string (t));
    }

    // The far outer feather comes first and is darker.
    expectPoint (tail[0].vertices[0], { -0.3584f, 0.02f, -0.054f }, 2.0e-6f, "far outer root");
    EXPECT_EQ (tail[0].rgb, shade (0x726F65, slateColour, 0.51f));
}

TEST (TailBuilder, FeatherLengthsSpreadAndLift)
{
    struct Case
    {
        const char* name;
        size_t feather; // 0 is the far outer one, 3 the middle
        float tipLift;
        float length, tipY, tipZ;
    };
    // The swallow's share of its tail length is 0.47 + 0.53 * d * d, where d is the distance from
    // the middle feather divided by 3: feather 5 has d = 2/3 and gets about 0.706. The robin's
    // share falls from 0.97 in the middle to 0.84 outside. The tips rise by 0.015 per step from
    // the middle, and tipLift is added on top: 0.07 + 0.045 + 0.1 = 0.215.
    const Case cases[] = {
        { "Hirundo rustica", 3, 0.0f, 0.47f * 0.81f, 0.07f, 0.0f },         // forked: the middle is shortest
        { "Hirundo rustica", 0, 0.0f, 0.81f, 0.115f, -0.2196f },
        { "Hirundo rustica", 5, 0.0f, 0.81f * (0.47f + 0.53f * 4.0f / 9.0f), 0.1f, 0.1464f },
        { "Turdus migratorius", 3, 0.0f, 0.97f * 0.52f, 0.07f, 0.0f },      // rounded: the middle is longest
        { "Turdus migratorius", 6, 0.1f, 0.84f * 0.52f, 0.215f, 0.2196f },
        { "Dryobates pubescens", 6, 0.0f, 0.84f * 0.45f, 0.115f, 0.1464f },  // the woodpeckers' narrow prop
        { "Meleagris gallopavo", 0, 0.0f, 0.84f * 0.65f, 0.115f, -0.3782f }, // a wide fan
    };
    for (const auto& c : cases)
    {
        const auto tail = tailOf (c.name, c.tipLift);
        // Relies on the order pinned by the robin test: a feather opens with its root, and its
        // second triangle has the tip as vertex 1.
        const auto& root = tail[4 * c.feather].vertices[0];
        const auto& tip = tail[4 * c.feather + 1].vertices[1];
        EXPECT_NEAR (root.x - tip.x, c.length, 2.0e-6f) << c.name << " feather " << c.feather;
        EXPECT_NEAR (tip.y, c.tipY, 2.0e-6f) << c.name << " feather " << c.feather;
        EXPECT_NEAR (tip.z, c.tipZ, 2.0e-6f) << c.name << " feather " << c.feather;
    }
}

TEST (TailBuilder, PeafowlTrainCarriesEyeSpots)
{
    const auto tail = tailOf ("Pavo cristatus");
    // Two ellipsoids of 168 triangles follow a feather's own four, so a feather takes 340 and
    // seven make 2380. That puts the first spots at 4 and 172 and the next feather at 340.
    ASSERT_EQ (tail.size(), 28u + 14u * 168u);
    EXPECT_TRUE (hasPartAt (tail, 4, ellipsoid ({ -1.456608f, 0.11595f, -0.324012f }, { 0.082f, 0.018f, 0.047f }, 0xBB9A56, 0.0f)));
    EXPECT_TRUE (hasPartAt (tail, 172, ellipsoid ({ -1.464608f, 0.12895f, -0.324012f }, { 0.051f, 0.012f, 0.027f }, 0x426982, 0.0f)));
    EXPECT_EQ (tail[340].rgb, shade (0x447C6B, slateColour, 0.33f + 0.18f * (2.0f / 3.0f))); // the next feather
}

TEST (LegBuilder, PipitStandsAndDrawsUpItsLegs)
{
    const auto standing = legsOf ("Anthus rubescens", pose (0.0f));
    ASSERT_EQ (standing.size(), 200u);
    EXPECT_TRUE (hasPartAt (standing, 0,
                            tube ({ TubeNode { -0.1f, -0.14f, -0.1482f, 0.042f, 0.042f }, { -0.16f, -0.2535f, -0.1482f, 0.029f, 0.029f } },
                                  0x756953)));
    EXPECT_TRUE (hasPartAt (standing, shank,
                            tube ({ TubeNode { -0.16f, -0.2535f, -0.1482f, 0.031f, 0.031f }, { -0.085f, -0.39f, -0.1662f, 0.022f, 0.022f } },
                                  0x756953)));
    // With a toe length of 0.09, the outer toe reaches 0.77 * 0.09 = 0.0693 forward and 0.53 *
    // 0.09 = 0.0477 sideways.
    EXPECT_TRUE (hasPartAt (standing, firstToe,
                            tube ({ TubeNode { -0.085f, -0.39f, -0.1662f, 0.023f, 0.023f }, { -0.0157f, -0.386f, -0.2139f, 0.004f, 0.004f } },
                                  0x756953)));
    expectPoint (toeTipOf (standing, 0, 1), { 0.005f, -0.386f, -0.1662f }, 2.0e-6f, "middle toe");
    expectPoint (toeTipOf (standing, 0, 2), { -0.0157f, -0.386f, -0.1185f }, 2.0e-6f, "inner toe");
    expectPoint (footOf (standing, 1), { -0.085f, -0.39f, 0.1662f }, 2.0e-6f, "near foot");

    const auto flying = legsOf ("Anthus rubescens", pose (1.0f));
    expectPoint (hipOf (flying, 0), { -0.1f, -0.14f, -0.1482f }, 2.0e-6f, "far hip stays in flight");
    expectPoint (hipOf (flying, 1), { -0.1f, -0.14f, 0.1482f }, 2.0e-6f, "near hip stays in flight");
    expectPoint (kneeOf (flying, 0), { -0.21f, -0.25f, -0.1482f }, 2.0e-6f, "knee in flight");
    expectPoint (footOf (flying, 0), { -0.34f, -0.25f, -0.1482f }, 2.0e-6f, "foot in flight");
    expectPoint (footOf (legsOf ("Anthus rubescens", pose (1.0f, 0.5f)), 0), { -0.34f, -0.24f, -0.1482f }, 2.0e-6f, "foot with swing");
}

TEST (LegBuilder, FlamingoTrailsItsLegsWithToesBackward)
{
    const auto standing = legsOf ("Phoenicopterus ruber", pose (0.0f));
    EXPECT_NEAR (footOf (standing, 0).y, -0.85f, 2.0e-6f);

    const auto flying = legsOf ("Phoenicopterus ruber", pose (1.0f));
    expectPoint (kneeOf (flying, 0), { -0.45f, -0.22f, -0.1482f }, 2.0e-6f, "knee");
    expectPoint (footOf (flying, 0), { -1.5f, -0.23f, -0.1732f }, 2.0e-6f, "foot");
    expectPoint (toeTipOf (flying, 0, 1), { -1.626f, -0.226f, -0.1732f }, 2.0e-6f, "middle toe");
    EXPECT_EQ (flying[0].rgb, 0xD68B88u);
    EXPECT_EQ (flying[199].rgb, 0xD68B88u);

    // Halfway through taking off, at energy 1/1.9, the toes have no length along x.
    const auto turning = legsOf ("Phoenicopterus ruber", pose (1.0f / 1.9f));
    // The toe's forward share runs from 1 at rest to -0.9 in full flight, as 1 - 1.9 * energy, and
    // so crosses zero here. A tip that was not a number would fail this check too.
    EXPECT_NEAR (toeTipOf (turning, 0, 1).x, footOf (turning, 0).x, 1.0e-6f);
}

TEST (LegBuilder, FeetInFlight)
{
    struct Case
    {
        const char* name;
        float footX, middleToe;
    };
    // A negative middleToe points backward. The long-legged birds trail their toes, while the
    // pipit and the swan keep them forward by 0.09.
    const Case cases[] = {
        { "Phoenicopterus ruber", -1.5f, -0.9f * 0.14f },  { "Antigone canadensis", -1.381f, -0.9f * 0.14f },
        { "Actitis macularius", -1.073f, -0.9f * 0.14f },  { "Eudocimus ruber", -1.073f, -0.9f * 0.14f },
        { "Anthus rubescens", -0.34f, 0.09f },             { "Cygnus olor", -0.34f, 0.09f },
    };
    for (const auto& c : cases)
    {
        const auto legs = legsOf (c.name, pose (1.0f));
        EXPECT_NEAR (footOf (legs, 1).x, c.footX, 2.0e-6f) << c.name;
        EXPECT_NEAR (toeTipOf (legs, 1, 1).x - footOf (legs, 1).x, c.middleToe, 2.0e-6f) << c.name;
    }
}

TEST (LegBuilder, WalkersStrideAndLiftTheForwardFoot)
{
    for (const char* name : { "Rhea americana", "Spheniscus magellanicus" })
    {
        const float halfWidth = species (name).bodyType == 21 ? 0.37f : 0.34f;
        const auto resting = legsOf (name, pose (0.0f), halfWidth);
        // Measured from the mesh because the penguin's webs make its leg 103 triangles, not 100.
        // Thigh and shank come before the webs, so the offsets 0 and 20 within a leg hold for both
        // birds.
        const size_t sideTriangles = resting.size() / 2;
        for (const auto joint : { 0, 1, 2 })
        {
            const auto farJoint = joint == 0 ? ringCentre (resting, 0, false) : ringCentre (resting, joint == 1 ? 0 : shank, true);
            const auto nearJoint = joint == 0 ? ringCentre (resting, sideTriangles, false)
                                         : ringCentre (resting, sideTriangles + (joint == 1 ? 0 : shank), true);
            expectPoint (nearJoint, { farJoint.x, farJoint.y, -farJoint.z }, 2.0e-6f, std::string (name) + " joint " + std::to_string (joint));
        }
    }

    // The rhea's stride 0.5 moves the far leg back and the near leg forward; cos 0 lifts the near foot.
    const auto rhea = legsOf ("Rhea americana", pose (1.0f, 0.0f, 0.0f, 0.5f), 0.37f);
    expectPoint (kneeOf (rhea, 0), { -0.365f, -0.56f, -0.2109f }, 2.0e-6f, "far knee");
    // The feet end 0.195 either side of x = -0.08, and the lifted one is 0.18 higher.
    expectPoint (footOf (rhea, 0), { -0.275f, -1.12f, -0.2509f }, 2.0e-6f, "far foot");
    expectPoint (footOf (rhea, 1), { 0.115f, -0.94f, 0.2509f }, 2.0e-6f, "near foot");
    expectPoint (toeTipOf (rhea, 1, 1), { 0.345f, -0.936f, 0.2509f }, 2.0e-6f, "near middle toe");
}

TEST (LegBuilder, PenguinFeetAreWebbed)
{
    const auto legs = legsOf ("Spheniscus magellanicus", pose (0.0f), 0.34f);
    // Two legs of 103: thigh 20, shank 20 and three toes of 20 + 1.
    ASSERT_EQ (legs.size(), 206u);

    const MeshVector foot { 0.02f, -0.64f, -0.2388f };
    expectPoint (ringCentre (legs, shank, true), foot, 2.0e-6f, "far foot");
    // Each toe tube is followed by its web; the middle web is a sliver 0.004 high.
    const size_t webs[] = { 60, 81, 102 };
    const MeshVector tips[] = { { 0.1509f, -0.636f, -0.3289f }, { 0.19f, -0.636f, -0.2388f }, { 0.1509f, -0.636f, -0.1487f } };
    for (size_t k = 0; k < 3; ++k)
    {
        const auto& web = legs[webs[k]];
        EXPECT_EQ (web.rgb, 0x8F7168u);
        expectPoint (web.vertices[0], foot, 2.0e-6f, "web root");
        expectPoint (web.vertices[1], tips[k], 2.0e-6f, "web tip");
        // The webs share the foot and this point straight ahead of it at foot height. The middle
        // toe's tip lies directly above the point, which leaves that web so thin.
        expectPoint (web.vertices[2], { 0.19f, -0.64f, -0.2388f }, 2.0e-6f, "web front");
        // The toe tubes start at 40, 61 and 82, so toeTipOf, which steps by 20, would miss the
        // second and third.
        expectPoint (ringCentre (legs, webs[k] - 20, true), tips[k], 2.0e-6f, "toe tip");
    }
}
