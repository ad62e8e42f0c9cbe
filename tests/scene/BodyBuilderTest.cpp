// The whole model of one frame: the parts in drawing order, where each starts, and the species
// rules of the body, neck, head and its ornaments.
#include "BirdMeshTestSupport.h"

using namespace meshtest;

namespace
{
// Index of the first triangle of each part of a plain bird (no face patch, crest, tuft or band).
constexpr size_t bodyStart = 0, bellyStart = 168, neckStart = 336, headStart = 396, beakStart = 564;
// Each start is the sum of the triangle counts before it: 168 for an ellipsoid and 20 for each
// segment of a tube. The neck's four nodes give 60 and the beak takes 100. An eye is three
// ellipsoids and two short tubes, 3 × 168 + 2 × 20 = 544, so 664 + 544 = 1208 and 1208 + 544 =
// 1752. An extra part in front of any of these moves all later starts by its own count.
constexpr size_t farEyeStart = 664, nearEyeStart = 1208, afterEyes = 1752;

// Builds one expected eye in drawing order: white, pupil, light, brow and stripe. Only the white
// and the pupil scale with the head radius r; the light and both tubes keep fixed sizes. The order
// matters, because the result is compared as one run of triangles.
Mesh eye (MeshVector white, MeshVector pupil, MeshVector light, float r, MeshVector browFrom, MeshVector browTo,
          MeshVector stripeFrom, MeshVector stripeTo)
{
    Mesh m = ellipsoid (white, { 0.4f * r, 0.26f * r, 0.022f }, eyeWhiteColour, 0.1f);
    addEllipsoid (m, pupil, { 0.16f * r, 0.18f * r, 0.015f }, inkColour, 0.0f);
    addEllipsoid (m, light, { 0.009f, 0.01f, 0.004f }, eyeWhiteColour, 0.0f);
    addTube2 (m, { TubeNode { browFrom.x, browFrom.y, browFrom.z, 0.016f, 0.016f }, TubeNode { browTo.x, browTo.y, browTo.z, 0.009f, 0.009f } },
              slateColour);
    addTube2 (m, { TubeNode { stripeFrom.x, stripeFrom.y, stripeFrom.z, 0.008f, 0.008f }, TubeNode { stripeTo.x, stripeTo.y, stripeTo.z, 0.004f, 0.004f } },
              0xBACC59);
    return m;
}

/** The centre of the ellipsoid that starts at index start: halfway between its poles. */
MeshVector ellipsoidCentre (const Mesh& mesh, size_t start)
{
    // The first triangle holds the bottom pole in vertex 0, and the last of the 168 holds the top
    // pole in vertex 1. Opposite poles lie evenly about the centre, so their midpoint is right for
    // a tilted ellipsoid too.
    const auto& bottom = mesh[start].vertices[0];
    const auto& top = mesh[start + 167].vertices[1];
    return { 0.5f * (bottom.x + top.x), 0.5f * (bottom.y + top.y), 0.5f * (bottom.z + top.z) };
}
} // namespace

TEST (BodyBuilder, PipitIsBuiltPartByPartInDrawingOrder)
{
    const auto& pipit = species ("Anthus rubescens");
    const auto flight = pose (0.7f, 0.4f, 1.1f, 0.5f);
    auto mesh = meshOf (pipit, flight);
    ASSERT_EQ (mesh.size(), 2030u);

    EXPECT_TRUE (hasPartAt (mesh, bodyStart, ellipsoid ({ 0, 0, 0 }, { 0.47f, 0.27f, 0.26f }, 0x958875, 0.1f)));
    // The belly follows from the body's radii: its centre is at 0.18 × 0.47 and −0.23 × 0.27, and
    // its radii are 0.8, 0.86 and 0.94 times those of the body.
    EXPECT_TRUE (hasPartAt (mesh, bellyStart, ellipsoid ({ 0.0846f, -0.0621f, 0 }, { 0.376f, 0.2322f, 0.2444f }, 0xD4BD97, 0.1f)));
    // The neck starts at 0.42 of the body's length radius and ends in the head's centre, with the
    // node before that 0.095 behind and 0.03 below it. The last two nodes take their thickness
    // from the head radius: 0.63 and 0.65 times 0.207, then 0.58 and 0.61 times 0.207.
    EXPECT_TRUE (hasPartAt (mesh, neckStart,
                            tube ({ TubeNode { 0.1974f, 0.07f, 0, 0.19f, 0.185f }, { 0.292387f, 0.1405f, 0, 0.18f, 0.165f },
                                    { 0.3045f, 0.19f, 0, 0.13041f, 0.13455f }, { 0.3995f, 0.22f, 0, 0.12006f, 0.12627f } },
                                  0x958875)));
    // Head radii are 1.05, 1 and 0.91 times the species' head radius, here 0.207, and the centre
    // lies 0.85 × 0.47 = 0.3995 in front of the body's.
    EXPECT_TRUE (hasPartAt (mesh, headStart, ellipsoid ({ 0.3995f, 0.22f, 0 }, { 0.21735f, 0.207f, 0.18837f }, 0x958875, 0.0f)));

    Mesh beak;
    // The beak's anchor is 0.72 head radii in front of the head's centre and 0.016 below it:
    // 0.3995 + 0.72 × 0.207 = 0.54854 and 0.22 − 0.016 = 0.204.
    addBeak (beak, pipit, { 0.54854f, 0.204f, 0 }, flight);
    EXPECT_TRUE (hasPartAt (mesh, beakStart, beak));

    const float r = 0.207f;
    // The white sits 0.28, 0.17 and 0.84 head radii from the head's centre. The pupil lies 0.016
    // further out sideways and the light another 0.012, so that each shows in front of the one
    // before. The near eye below has the same numbers with the sign of z turned round.
    EXPECT_TRUE (hasPartAt (mesh, farEyeStart,
                            eye ({ 0.45746f, 0.25519f, -0.17388f }, { 0.46946f, 0.25819f, -0.18988f }, { 0.47546f, 0.26819f, -0.20188f }, r,
                                 { 0.37259f, 0.31259f, -0.18088f }, { 0.53405f, 0.28859f, -0.18088f },
                                 { 0.3788f, 0.31959f, -0.18488f }, { 0.49679f, 0.29959f, -0.18488f })));
    EXPECT_TRUE (hasPartAt (mesh, nearEyeStart,
                            eye ({ 0.45746f, 0.25519f, 0.17388f }, { 0.46946f, 0.25819f, 0.18988f }, { 0.47546f, 0.26819f, 0.20188f }, r,
                                 { 0.37259f, 0.31259f, 0.18088f }, { 0.53405f, 0.28859f, 0.18088f },
                                 { 0.3788f, 0.31959f, 0.18488f }, { 0.49679f, 0.29959f, 0.18488f })));

    Mesh wings, tail, legs;
    // Wings, tail and legs come from their own builders, so this checks that the frame calls them
    // in this order and with these arguments. The 0.26 is the body's sideways radius, and the
    // tail's last argument is 0.025 times the swing of 0.4. Wings take 50 triangles and the tail
    // 28, which gives the offsets 50 and 78.
    addWings (wings, pipit, flight, 0.26f);
    addTail (tail, pipit, 0.02f, 0.025f * 0.4f);
    addLegs (legs, pipit, flight, 0.26f);
    EXPECT_TRUE (hasPartAt (mesh, afterEyes, wings, 0.0f));
    EXPECT_TRUE (hasPartAt (mesh, afterEyes + 50, tail, 0.0f));
    EXPECT_TRUE (hasPartAt (mesh, afterEyes + 78, legs, 0.0f));
}

TEST (BodyBuilder, RefillsTheListAndKeepsItsRoom)
{
    Mesh mesh;
    mesh.reserve (7200);
    const auto* storage = mesh.data();
    // The larger model goes first. If the second call added to the list instead of refilling it,
    // the size would exceed 2030, and if it gave up the storage, the data pointer or the capacity
    // would change.
    buildBirdMesh (mesh, species ("Pavo cristatus"), pose (1.0f, 0.8f, 0.3f, 0.2f));
    buildBirdMesh (mesh, species ("Anthus rubescens"), pose (0.0f));
    EXPECT_EQ (mesh.size(), 2030u);
    EXPECT_EQ (mesh.data(), storage);
    EXPECT_EQ (mesh.capacity(), 7200u);
}

TEST (BodyBuilder, BlackFacedIbisHasABareThroatAndAShadedHead)
{
    const auto& ibis = species ("Theristicus melanopis");
    const auto mesh = meshOf (ibis, pose (1.0f));
    ASSERT_EQ (mesh.size(), 2210u);

    // Under the neck at its middle node, in the neck's under colour.
    EXPECT_TRUE (hasPartAt (mesh, neckStart, ellipsoid ({ 0.619155f, 0.3686f, 0 }, { 0.3f, 0.137f, 0.13f }, 0xD3AD75, 0.26f)));
    // Calling: 0.14 behind and 0.15 above the long-necked place (1.1495, 0.2), radius 0.17, and
    // its under colour moved 0.4 toward ink with each channel truncated.
    EXPECT_TRUE (hasPartAt (mesh, headStart + 168, ellipsoid ({ 1.0095f, 0.35f, 0 }, { 0.1785f, 0.17f, 0.1547f }, 0x8B7B5C, 0.0f)));

    const auto resting = meshOf (ibis, pose (0.0f));
    expectPoint (ellipsoidCentre (resting, headStart + 168), { 0.6028f, 0.6174f, 0.0f }, 2.0e-5f, "resting head");
}

TEST (BodyBuilder, LongNecksReachForwardWithTheEnergy)
{
    struct Case
    {
        const char* name;
        float energy, swing;
        MeshVector head;
    };
    // The head moves in a straight line from its resting place to its calling place as the energy
    // rises. For the swan x goes from 0.7952 to 1.6788, so energy 0.5 gives 1.237. The swing
    // changes only the height, by 0.01 × swing at full energy: 0.2 becomes 0.205 at swing 0.5, and
    // the flamingo's 0.2 becomes 0.19 at swing −1.
    const Case cases[] = {
        { "Cygnus olor", 0.0f, 0.0f, { 0.7952f, 0.852f, 0 } },
        { "Cygnus olor", 1.0f, 0.5f, { 1.6788f, 0.205f, 0 } },
        { "Cygnus olor", 0.5f, 0.0f, { 1.237f, 0.526f, 0 } },
        { "Phoenicopterus ruber", 1.0f, -1.0f, { 1.5195f, 0.19f, 0 } },
        { "Eudocimus ruber", 1.0f, 1.0f, { 1.1054f, 0.235f, 0 } },
        { "Anhinga anhinga", 0.0f, 0.0f, { 0.6506f, 0.7194f, 0 } },
    };
    for (const auto& c : cases)
        expectPoint (ellipsoidCentre (meshOf (species (c.name), pose (c.energy, c.swing)), headStart), c.head, 2.0e-5f, c.name);
}

TEST (BodyBuilder, SwanWearsAKnobAtTheBaseOfItsBill)
{
    const auto mesh = meshOf (species ("Cygnus olor"), pose (0.0f));
    // One ellipsoid more than the plain bird: 2030 + 168. It stands between the eyes and the
    // wings.
    ASSERT_EQ (mesh.size(), 2198u);
    // The anchor (0.7952 + 0.72 × 0.173, 0.852 − 0.016) plus (0.05, 0.066).
    EXPECT_TRUE (hasPartAt (mesh, afterEyes, ellipsoid ({ 0.96976f, 0.902f, 0 }, { 0.102f, 0.083f, 0.096f }, inkColour, 0.0f)));
}

TEST (BodyBuilder, PenguinStandsTiltedWithFlippersAndNoWings)
{
    const auto& penguin = species ("Spheniscus magellanicus");
    const auto stride = pose (1.0f, 0.0f, 0.0f, 0.5f);
    const auto mesh = meshOf (penguin, stride);
    ASSERT_EQ (mesh.size(), 2374u);

    // The tilt of 1.12 radians raises the body. The belly shares it, while the head is placed on
    // its own and stays level.
    EXPECT_TRUE (hasPartAt (mesh, bodyStart, ellipsoid ({ 0, 0, 0 }, { 0.67f, 0.35f, 0.34f }, 0x273843, 1.12f)));
    EXPECT_TRUE (hasPartAt (mesh, bellyStart, ellipsoid ({ 0.19f, -0.015f, 0 }, { 0.536f, 0.29f, 0.3196f }, 0xECE4CF, 1.12f)));
    EXPECT_TRUE (hasPartAt (mesh, headStart, ellipsoid ({ 0.22f, 0.59f, 0 }, { 0.2436f, 0.232f, 0.21112f }, inkColour, 0.0f)));
    // Face patch, then beak and eyes; the breast band follows the eyes.
    EXPECT_TRUE (hasPartAt (mesh, beakStart, ellipsoid ({ 0.32208f, 0.54824f, 0 }, { 0.18328f, 0.16936f, 0.20184f }, 0xECE4CF, -0.15f)));
    // The face patch has already moved the eyes by 168, so the band starts at afterEyes + 168, not
    // at afterEyes.
    EXPECT_TRUE (hasPartAt (mesh, afterEyes + 168, ellipsoid ({ 0.3f, 0.195f, 0 }, { 0.145f, 0.089f, 0.3026f }, inkColour, 0.18f)));

    // The flippers swing out with the stride: 0.13 + 0.06 × 0.5 beyond the shoulder.
    const auto flipper = shade (0x273843, slateColour, 0.28f);
    // Face patch and breast band, 168 triangles each, come before the flippers.
    const size_t flippers = afterEyes + 336;
    // The shoulder lies at 0.79 of the body's sideways radius, 0.79 × 0.34 = 0.2686. Adding 0.16
    // gives 0.4286 for the middle node, and the tip is 0.021 further out. With three nodes a
    // flipper has two segments, 40 triangles, so the near one starts at flippers + 40.
    EXPECT_TRUE (hasPartAt (mesh, flippers,
                            tube ({ TubeNode { 0.035f, 0.23f, -0.2686f, 0.108f, 0.08f }, { -0.135f, -0.22f, -0.4286f, 0.073f, 0.062f },
                                    { -0.205f, -0.37f, -0.4496f, 0.008f, 0.008f } },
                                  flipper)));
    EXPECT_TRUE (hasPartAt (mesh, flippers + 40,
                            tube ({ TubeNode { 0.035f, 0.23f, 0.2686f, 0.108f, 0.08f }, { -0.135f, -0.22f, 0.4286f, 0.073f, 0.062f },
                                    { -0.205f, -0.37f, 0.4496f, 0.008f, 0.008f } },
                                  flipper)));

    Mesh legs;
    addLegs (legs, penguin, stride, 0.34f);
    EXPECT_TRUE (hasPartAt (mesh, flippers + 80, legs, 0.0f));
}

TEST (BodyBuilder, RheaHeadBobsOnAThinPaleNeck)
{
    const auto& rhea = species ("Rhea americana");
    const auto mesh = meshOf (rhea, pose (1.0f, 0.3f, 0.0f, 0.5f));
    ASSERT_EQ (mesh.size(), 2032u);

    EXPECT_TRUE (hasPartAt (mesh, bodyStart, ellipsoid ({ 0, 0, 0 }, { 0.74f, 0.39f, 0.37f }, 0x9D9484, 0.04f)));
    // Same rules as the pipit's neck, with a head radius of 0.175: 0.63 × 0.175 = 0.11025. The
    // last node is the moving head's centre, 0.0275 in front of and 0.0069 above the resting place
    // checked next.
    EXPECT_TRUE (hasPartAt (mesh, neckStart,
                            tube ({ TubeNode { 0.3108f, 0.07f, 0, 0.19f, 0.185f }, { 0.478449f, 0.607343f, 0, 0.102f, 0.103f },
                                    { 0.5725f, 1.0769f, 0, 0.11025f, 0.11375f }, { 0.6675f, 1.1069f, 0, 0.1015f, 0.10675f } },
                                  0xCDC6AB)));
    expectPoint (ellipsoidCentre (meshOf (rhea, pose (0.0f)), headStart), { 0.64f, 1.1f, 0 }, 2.0e-5f, "resting rhea head");

    // Its flippers are the small wings, hung back from the shoulders.
    const auto flipper = shade (0x9D9484, slateColour, 0.28f);
    EXPECT_TRUE (hasPartAt (mesh, afterEyes,
                            tube ({ TubeNode { 0.035f, 0.1f, -0.2923f, 0.108f, 0.08f }, { -0.355f, -0.01f, -0.4523f, 0.135f, 0.062f },
                                    { -0.505f, -0.03f, -0.4733f, 0.008f, 0.008f } },
                                  flipper)));
}

TEST (BodyBuilder, CrestsAndTuftsBelongToTheirSpecies)
{
    // Eagle-owl: two ear tufts of two feathers each in its upper colour, after the eyes.
    const auto owl = meshOf (species ("Bubo bubo"), pose (0.0f));
    // 2030 for the plain bird, 168 for the face patch and four feathers of 20. The other owl below
    // has the patch but no feathers, hence 2198.
    ASSERT_EQ (owl.size(), 2278u);
    const size_t owlCrest = afterEyes + 168;
    EXPECT_TRUE (hasPartAt (owl, owlCrest,
                            tube ({ TubeNode { 0.5505f, 0.45485f, -0.14335f, 0.043f, 0.043f }, { 0.4905f, 0.62915f, -0.23835f, 0.004f, 0.004f } },
                                  0x936F4E)));
    // Feathers run from the far side to the near one at −1, −0.5, 0.5 and 1 times 0.14335. With
    // none at 0, the third one starts 40 triangles in.
    EXPECT_TRUE (hasPartAt (owl, owlCrest + 40, // the middle feather is left out
                            tube ({ TubeNode { 0.5505f, 0.45485f, 0.071675f, 0.043f, 0.043f }, { 0.4905f, 0.647f, 0.119175f, 0.004f, 0.004f } },
                                  0x936F4E)));
    EXPECT_EQ (meshOf (species ("Strix occidentalis"), pose (0.0f)).size(), 2198u);

    // Peafowl: five thin crown feathers, each with an eye at its tip.
    const auto peafowl = meshOf (species ("Pavo cristatus"), pose (0.0f));
    EXPECT_TRUE (hasPartAt (peafowl, afterEyes,
                            tube ({ TubeNode { 0.62f, 0.6332f, -0.0752f, 0.013f, 0.013f }, { 0.46f, 0.8075f, -0.1702f, 0.004f, 0.004f } },
                                  0x475955)));
    EXPECT_TRUE (hasPartAt (peafowl, afterEyes + 20, ellipsoid ({ 0.46f, 0.8075f, -0.1702f }, { 0.038f, 0.039f, 0.024f }, 0x47818C, 0.0f)));
    // A crown feather and its eye take 20 + 168 = 188 triangles. The first line finds the fifth
    // eye, and the second shows that no sixth follows.
    EXPECT_EQ (peafowl[afterEyes + 4 * 188 + 20].rgb, 0x47818Cu);
    EXPECT_NE (peafowl[afterEyes + 5 * 188].rgb, 0x47818Cu);

    // Of the three kingfishers only the belted one wears the ink tuft (after face patch and eyes).
    const auto belted = meshOf (species ("Megaceryle alcyon"), pose (0.0f));
    const auto common = meshOf (species ("Alcedo atthis"), pose (0.0f));
    EXPECT_EQ (belted.size(), 2258u);
    EXPECT_EQ (common.size(), 2198u);
    // The tuft is three feathers of 20 triangles, so offsets 0 and 59 are its first and last. They
    // account for the difference between 2258 and 2198.
    EXPECT_EQ (belted[afterEyes + 168].rgb, inkColour);
    EXPECT_EQ (belted[afterEyes + 168 + 59].rgb, inkColour);
    EXPECT_NE (common[afterEyes + 168].rgb, inkColour);

    // Lapwing: a thin wisp, 0.017 at the root, tips 0.29 behind; then its ink breast band.
    const auto lapwing = meshOf (species ("Vanellus chilensis"), pose (0.0f));
    ASSERT_EQ (lapwing.size(), 2258u);
    EXPECT_TRUE (hasPartAt (lapwing, afterEyes,
                            tube ({ TubeNode { 0.3905f, 0.35662f, -0.035f, 0.017f, 0.017f }, { 0.1005f, 0.51262f, -0.07f, 0.003f, 0.003f } }, inkColour)));
    EXPECT_TRUE (hasPartAt (lapwing, afterEyes + 20,
                            tube ({ TubeNode { 0.3905f, 0.35662f, 0.0f, 0.017f, 0.017f }, { 0.1005f, 0.55662f, 0.0f, 0.003f, 0.003f } }, inkColour)));
    // The wisp's three feathers come before the band, 3 × 20 = 60. There is no face patch here to
    // add another 168.
    EXPECT_TRUE (hasPartAt (lapwing, afterEyes + 60, ellipsoid ({ 0.2954f, 0.0029f, 0 }, { 0.18f, 0.15f, 0.2314f }, inkColour, 0.33f)));
}

TEST (BodyBuilder, HeadRadiusAndColourFollowTheSpeciesRules)
{
    // headAt is the head's first triangle. It would differ from headStart only for a species with
    // a part added before the head, as the bare throat is.
    struct Case
    {
        const char* name;
        size_t headAt;
        float radius;
        std::uint32_t colour;
    };
    const Case cases[] = {
        { "Dacelo novaeguineae", headStart, 0.29f, 0x817965 },
        { "Megaceryle alcyon", headStart, 0.252f, 0x617E92 },
        { "Alcedo atthis", headStart, 0.252f, 0x367E92 },
        { "Haliaeetus leucocephalus", headStart, 0.207f, eyeWhiteColour },
        { "Pandion haliaetus", headStart, 0.207f, 0x695F53 },
        { "Meleagris gallopavo", headStart, 0.16f, 0xA87C73 },
        { "Branta canadensis", headStart, 0.173f, inkColour },
        { "Eudocimus ruber", headStart, 0.153f, 0xEF8065 },
        { "Cacatua galerita", headStart, 0.27f, 0xE3DFCD },
        { "Regulus satrapa", headStart, 0.232f, 0x8C9677 },
        { "Strix occidentalis", headStart, 0.305f, 0x837466 },
        { "Selasphorus platycercus", headStart, 0.16f, 0x557E63 },
    };
    for (const auto& c : cases)
    {
        const auto mesh = meshOf (species (c.name), pose (0.0f));
        const auto& top = mesh[c.headAt + 167].vertices[1];
        const auto& bottom = mesh[c.headAt].vertices[0];
        // The head is not tilted, so half the height between its poles is the head radius itself,
        // without the 1.05 and 0.91 used for length and width.
        EXPECT_NEAR (0.5f * (top.y - bottom.y), c.radius, 1.0e-5f) << c.name;
        EXPECT_EQ (mesh[c.headAt].rgb, c.colour) << c.name;
    }
}

TEST (BodyBuilder, WrenAlwaysCocksItsTail)
{
    const auto& wren = species ("Troglodytes aedon");
    Mesh tail;
    addTail (tail, wren, 0.02f, 0.33f);
    // The swing that moves the pipit's tail must have no effect here: one tail, built at the fixed
    // angle 0.33, has to match all three swings. It starts after the 50 triangles of the wings.
    for (const float swing : { -1.0f, 0.0f, 0.7f })
        EXPECT_TRUE (hasPartAt (meshOf (wren, pose (1.0f, swing, 0.4f)), afterEyes + 50, tail, 0.0f)) << swing;
}
