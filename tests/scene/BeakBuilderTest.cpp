// The beak: its mandibles, the opening with the call, and the body types' own bills.
#include "BirdMeshTestSupport.h"

using namespace meshtest;

namespace
{
constexpr MeshVector anchor { 0.5f, 0.3f, 0.0f };
// Offsets in triangles, not rings. A tube has 20 triangles between two neighbouring nodes, so the
// three-node upper mandible fills 0 to 39, the two-node tip 40 to 59 and the three-node lower
// mandible 60 to 99.
constexpr size_t tipStart = 40, lowerStart = 60;

// Builds the beak alone in an empty mesh, so its triangle indexes start at 0 and the offsets above
// apply directly.
Mesh beakOf (const char* name, float energy, MeshVector at = anchor)
{
    Mesh m;
    addBeak (m, species (name), at, pose (energy));
    return m;
}
} // namespace

TEST (BeakBuilder, DefaultBeakOfThePipit)
{
    const auto beak = beakOf ("Anthus rubescens", 0.0f);
    ASSERT_EQ (beak.size(), 100u);

    // The beak is 0.2 long, from x = 0.5 to 0.7. Its middle ring lies at 0.32 of that length
    // (0.564) and the joint with the tip at 0.77 (0.654).
    EXPECT_TRUE (hasPartAt (beak, 0,
                            tube ({ TubeNode { 0.5f, 0.3f, 0, 0.075f, 0.073f }, { 0.564f, 0.3f, 0, 0.0585f, 0.06497f },
                                    { 0.654f, 0.3f, 0, 0.0225f, 0.02044f } },
                                  0x646051)));
    // The tip starts with the same node that ends the upper mandible, which leaves no gap at the
    // joint.
    EXPECT_TRUE (hasPartAt (beak, tipStart,
                            tube ({ TubeNode { 0.654f, 0.3f, 0, 0.0225f, 0.02044f }, { 0.7f, 0.275f, 0, 0.001875f, 0.001825f } }, 0x646051)));
    // The lower mandible hangs from 0.3 - 0.59 × 0.075 = 0.25575. Its second ring is 0.006 lower,
    // at 0.24975, which is the gap at zero energy.
    EXPECT_TRUE (hasPartAt (beak, lowerStart,
                            tube ({ TubeNode { 0.5f, 0.25575f, 0, 0.0315f, 0.06351f }, { 0.584f, 0.24975f, 0, 0.0225f, 0.04891f },
                                    { 0.688f, 0.2615f, 0, 0.006f, 0.003f } },
                                  shade (0x646051, inkColour, 0.32f))));
}

TEST (BeakBuilder, LowerMandibleOpensWithTheEnergy)
{
    struct Case
    {
        const char* name;
        float energy, rootDepth, gap;
    };
    // The gap is 0.006 at rest and grows in proportion to the energy. The pipit adds 0.05 at full
    // energy, so 0.5 gives 0.006 + 0.025 = 0.031; the two birds with a root depth of 0.063 add
    // only 0.021.
    const Case cases[] = {
        { "Anthus rubescens", 0.0f, 0.075f, 0.006f },
        { "Anthus rubescens", 0.5f, 0.075f, 0.031f },
        { "Anthus rubescens", 1.0f, 0.075f, 0.056f },
        { "Eudocimus ruber", 1.0f, 0.063f, 0.027f },
        { "Theristicus melanopis", 1.0f, 0.063f, 0.027f },
        { "Theristicus melanopis", 0.0f, 0.063f, 0.006f },
        { "Ramphastos toco", 1.0f, 0.19f, 0.056f },
    };
    for (const auto& c : cases)
    {
        const auto beak = beakOf (c.name, c.energy);
        // The hinge depends on the root depth and not on the energy: the toucan's is at 0.3 - 0.59
        // × 0.19 = 0.1879 even with the bill open.
        const float hinge = anchor.y - 0.59f * c.rootDepth;
        EXPECT_NEAR (ringCentre (beak, lowerStart, false).y, hinge, 1.0e-6f) << c.name << " hinge";
        // The gap is the drop from the first ring to the second, not the distance between the
        // mandibles.
        EXPECT_NEAR (hinge - ringCentre (beak, lowerStart, true).y, c.gap, 1.0e-6f) << c.name << " at " << c.energy;
    }
}

TEST (BeakBuilder, ToucanBillSwellsAndCurvesToADarkTip)
{
    const auto beak = beakOf ("Ramphastos toco", 0.0f);
    // The bill is 0.86 long, so the same fractions put the rings at 0.5 + 0.32 × 0.86 = 0.7752 and
    // 0.5 + 0.77 × 0.86 = 1.1622. The first size grows from 0.19 to 0.2128 before it narrows, and
    // the centre line rises to 0.324 before it falls to 0.15.
    EXPECT_TRUE (hasPartAt (beak, 0,
                            tube ({ TubeNode { 0.5f, 0.3f, 0, 0.19f, 0.14f }, { 0.7752f, 0.324f, 0, 0.2128f, 0.1246f },
                                    { 1.1622f, 0.258f, 0, 0.1216f, 0.091f } },
                                  0xD59851)));
    EXPECT_TRUE (hasPartAt (beak, tipStart,
                            tube ({ TubeNode { 1.1622f, 0.258f, 0, 0.1216f, 0.091f }, { 1.36f, 0.15f, 0, 0.00475f, 0.0035f } },
                                  shade (0xD59851, inkColour, 0.78f))));
}

TEST (BeakBuilder, ParrotsKeepAFixedLowerMandible)
{
    const auto cockatoo = beakOf ("Cacatua galerita", 0.0f);
    const auto macaw = beakOf ("Ara ararauna", 1.0f);
    ASSERT_EQ (cockatoo.size(), 100u);
    // Each parrot's whole beak is compared between energy 0 and 1, so movement in any of its parts
    // would fail, not just in the lower mandible.
    EXPECT_TRUE (hasPartAt (beakOf ("Cacatua galerita", 1.0f), 0, cockatoo, 0.0f));
    EXPECT_TRUE (hasPartAt (beakOf ("Ara ararauna", 0.0f), 0, macaw, 0.0f));

    // The short lower mandible sits under the root and ends at 0.6 of the beak's length.
    EXPECT_TRUE (hasPartAt (macaw, lowerStart,
                            tube ({ TubeNode { 0.5f, 0.23f, 0, 0.0792f, 0.08136f }, { 0.6156f, 0.205f, 0, 0.08496f, 0.08927f },
                                    { 0.704f, 0.18f, 0, 0.03312f, 0.0452f } },
                                  shade (0x565953, inkColour, 0.28f))));
    EXPECT_EQ (cockatoo[0].rgb, 0x797C70u);
    EXPECT_EQ (cockatoo[lowerStart].rgb, shade (0x797C70, inkColour, 0.28f));
}

TEST (BeakBuilder, FlamingoBillIsBentAndNeverOpens)
{
    // This bill divides its 100 triangles differently: 40, 40 and then 20 for the tip. The named
    // offsets don't describe its parts, hence the literal 40 and 80 below. Each part begins with
    // the node that ended the one before.
    const auto bill = beakOf ("Phoenicopterus ruber", 0.0f);
    ASSERT_EQ (bill.size(), 100u);
    EXPECT_TRUE (hasPartAt (beakOf ("Phoenicopterus ruber", 1.0f), 0, bill, 0.0f));

    EXPECT_TRUE (hasPartAt (bill, 0,
                            tube ({ TubeNode { 0.5f, 0.3f, 0, 0.0814f, 0.084f }, { 0.604f, 0.334f, 0, 0.1034f, 0.09765f },
                                    { 0.688f, 0.326f, 0, 0.1232f, 0.1071f } },
                                  0xEFBCAD)));
    EXPECT_TRUE (hasPartAt (bill, 40,
                            tube ({ TubeNode { 0.688f, 0.326f, 0, 0.1232f, 0.1071f }, { 0.76f, 0.228f, 0, 0.1078f, 0.0966f },
                                    { 0.808f, 0.14f, 0, 0.0693f, 0.0651f } },
                                  shade (0xEFBCAD, inkColour, 0.79f))));
    EXPECT_TRUE (hasPartAt (bill, 80,
                            tube ({ TubeNode { 0.808f, 0.14f, 0, 0.0693f, 0.0651f }, { 0.852f, 0.095f, 0, 0.0242f, 0.0273f } }, inkColour)));
}

TEST (BeakBuilder, NeedleAndKingfisherBills)
{
    // The hummingbird's needle has thin roots and no drop at the tip.
    const auto needle = beakOf ("Selasphorus platycercus", 0.0f);
    // The needle is 0.45 long, so the joint is at 0.5 + 0.77 × 0.45 = 0.8465. Both nodes keep y =
    // 0.3, where the pipit's tip falls to 0.275.
    EXPECT_TRUE (hasPartAt (needle, tipStart,
                            tube ({ TubeNode { 0.8465f, 0.3f, 0, 0.0084f, 0.00756f }, { 0.95f, 0.3f, 0, 0.0007f, 0.000675f } }, 0x646051)));

    // One kingfisher by name, the two others of its body type with the default bill.
    const auto common = beakOf ("Alcedo atthis", 0.0f);
    EXPECT_TRUE (hasPartAt (common, 0,
                            tube ({ TubeNode { 0.5f, 0.3f, 0, 0.046f, 0.052f }, { 0.63440f, 0.3f, 0, 0.03588f, 0.04628f },
                                    { 0.8234f, 0.3f, 0, 0.0138f, 0.01456f } },
                                  0x4E595D)));
    for (const char* name : { "Megaceryle alcyon", "Dacelo novaeguineae" })
    {
        const auto beak = beakOf (name, 0.0f);
        EXPECT_EQ (beak[0].rgb, 0x646051u) << name;
        // The hinge height shows the root depth: 0.25575 comes only from the default 0.075, while
        // the named kingfisher's 0.046 would give 0.27286.
        EXPECT_NEAR (ringCentre (beak, lowerStart, false).y, 0.3f - 0.59f * 0.075f, 1.0e-6f) << name;
    }
}

TEST (BeakBuilder, EveryBeakIs100Triangles)
{
    // Runs through all profiles at both ends of the energy range: opening the beak may move rings
    // but must not add or remove triangles.
    for (const auto& profile : speciesProfiles)
        for (const float energy : { 0.0f, 1.0f })
        {
            Mesh m;
            addBeak (m, profile, anchor, pose (energy));
            EXPECT_EQ (m.size(), 100u) << profile.scientificName;
        }
}
