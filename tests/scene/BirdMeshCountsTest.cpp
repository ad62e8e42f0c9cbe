// How many triangles each species' model has, that the count never depends on the pose, and
// where each part of the model starts in the list.
#include "BirdMeshTestSupport.h"

#include <cstring>
#include <iterator>

using namespace meshtest;

namespace
{
// Builds whole bird models and checks their size and layout. The first test walks the table of
// expected totals in step with speciesProfiles and builds each species in six poses, so both must
// keep the same row order. The second builds the beak, eyes and legs, and for birds with wings
// also the wings and tail, with the single part builders and looks for them at fixed triangle
// indices of the whole model. headAt joins the two sides: it recovers the head from the finished
// mesh, because the beak and eyes are placed relative to it.
struct SpeciesCount
{
    const char* name;
    size_t triangles;
};

// Body, belly, neck and head 564, beak 100, eyes 1088; then the species' patch, throat, knob,
// crest, tuft and band; wings (62 broad, 50 others) and tail (28, the peafowl's 2380), or the
// walkers' flippers (80); legs 200 (the penguin's 206).
const SpeciesCount expectedCounts[] = {
    { "Rhea americana", 2032 },         { "Spheniscus magellanicus", 2374 }, { "Phoenicopterus ruber", 2030 },
    { "Ramphastos toco", 2198 },        { "Eudocimus ruber", 2042 },         { "Theristicus melanopis", 2210 },
    { "Vanellus chilensis", 2258 },     { "Corvus brachyrhynchos", 2042 },   { "Anthus rubescens", 2030 },
    { "Turdus migratorius", 2030 },     { "Setophaga coronata", 2030 },      { "Hirundo rustica", 2030 },
    { "Megaceryle alcyon", 2258 },      { "Pica hudsonia", 2042 },           { "Pheucticus melanocephalus", 2030 },
    { "Euphagus cyanocephalus", 2030 }, { "Selasphorus platycercus", 2030 }, { "Nucifraga columbiana", 2042 },
    { "Corvus corax", 2042 },           { "Junco hyemalis", 2030 },          { "Dryobates pubescens", 2030 },
    { "Sturnus vulgaris", 2030 },       { "Regulus satrapa", 2030 },         { "Leuconotopicus villosus", 2030 },
    { "Catharus guttatus", 2030 },      { "Troglodytes aedon", 2030 },       { "Sialia currucoides", 2030 },
    { "Poecile gambeli", 2030 },        { "Colaptes auratus", 2030 },        { "Contopus cooperi", 2030 },
    { "Spinus pinus", 2030 },           { "Sitta pygmaea", 2030 },           { "Sitta canadensis", 2030 },
    { "Corthylio calendula", 2030 },    { "Passerculus sandwichensis", 2030 }, { "Melospiza melodia", 2030 },
    { "Actitis macularius", 2030 },     { "Cyanocitta stelleri", 2090 },     { "Catharus ustulatus", 2030 },
    { "Tachycineta thalassina", 2030 }, { "Piranga ludoviciana", 2030 },     { "Contopus sordidulus", 2030 },
    { "Sitta carolinensis", 2030 },     { "Zonotrichia leucophrys", 2030 },  { "Meleagris gallopavo", 2030 },
    { "Gallinago delicata", 2030 },     { "Cardellina pusilla", 2030 },      { "Pavo cristatus", 5322 },
    { "Cuculus canorus", 2030 },        { "Bubo bubo", 2278 },               { "Dacelo novaeguineae", 2198 },
    { "Ara ararauna", 2198 },           { "Cacatua galerita", 2298 },        { "Cygnus olor", 2198 },
    { "Alcedo atthis", 2198 },          { "Empidonax alnorum", 2030 },       { "Anhinga anhinga", 2030 },
    { "Haliaeetus leucocephalus", 2042 }, { "Branta canadensis", 2198 },     { "Phalaenoptilus nuttallii", 2030 },
    { "Charadrius vociferus", 2198 },   { "Pandion haliaetus", 2042 },       { "Antigone canadensis", 2042 },
    { "Strix occidentalis", 2198 },     { "Pterodroma sandwichensis", 2030 },
};

/** Poses the scene produces: at rest, and in flight at several points of the beat. */
std::vector<BirdPose> scenePoses (const SpeciesProfile& profile)
{
    // The list starts with the rest pose, and the loop adds five more, so each species is built
    // six times.
    std::vector<BirdPose> poses { BirdPose {} };
    for (const double phase : { 0.05, 0.31, 0.77, 1.9, 9999.7 })
    {
        CallAnimator animator;
        // Phases 0.05, 0.31 and 0.77 get full energy, while 1.9 and 9999.7 get 0.35. Only the
        // first two also carry a flash, so the poses mix strong, weak, flashing and plain
        // movement.
        animator.energy = phase < 1.0 ? 1.0f : 0.35f;
        animator.flash = phase < 0.5 ? 0.8f : 0.0f;
        animator.phase = phase;
        poses.push_back (computeBirdPose (animator, profile));
    }
    return poses;
}

/** The head read back from its ellipsoid: centre halfway between the poles, radius half their distance. */
BirdHead headAt (const Mesh& mesh, size_t start)
{
    // The head's ellipsoid has 168 triangles. Its first triangle holds the bottom pole at vertex 0
    // and its last, 167 further on, the top pole at vertex 1; a change in that order or count
    // breaks this reading.
    const auto& bottom = mesh[start].vertices[0];
    const auto& top = mesh[start + 167].vertices[1];
    return { 0.5f * (bottom.x + top.x), 0.5f * (bottom.y + top.y), 0.5f * (top.y - bottom.y) };
}
} // namespace

TEST (BirdMeshCounts, EverySpeciesHasItsCountInEveryPose)
{
    // The loop indexes speciesProfiles by table row, so a difference in length has to stop the
    // test here.
    ASSERT_EQ (std::size (expectedCounts), (size_t) numSpeciesProfiles);
    for (size_t row = 0; row < std::size (expectedCounts); ++row)
    {
        const auto& profile = speciesProfiles[row];
        // A species inserted or moved in one list only would shift all later rows, so the first
        // wrong name ends the test instead of causing a run of misleading count failures.
        ASSERT_STREQ (profile.scientificName, expectedCounts[row].name) << "row " << row;
        for (const auto& p : scenePoses (profile))
        {
            const auto mesh = meshOf (profile, p);
            EXPECT_EQ (mesh.size(), expectedCounts[row].triangles) << profile.scientificName << " energy " << p.energy;
            EXPECT_LE (mesh.size(), 7200u) << "the scene's reserved room";
        }
    }
}

TEST (BirdMeshCounts, EachPartStartsWhereTheOrderOfDrawingPutsIt)
{
    struct Case
    {
        const char* name;
        // Indices of each part's first triangle in the whole mesh, which shift by the size of
        // whatever optional parts come earlier.
        size_t head, beak, eyes, wings, tail, legs; // wings 0: the walkers' flippers instead
        float halfWidth;
    };
    // For Corvus corax the wings start at 564 + 100 + 1088 = 1752, the tail 62 triangles later at
    // 1814 and the legs 28 later at 1842; 200 leg triangles then end the model at 2042.
    const Case cases[] = {
        { "Anthus rubescens", 396, 564, 664, 1752, 1802, 1830, 0.26f },
        { "Theristicus melanopis", 564, 732, 832, 1920, 1982, 2010, 0.26f }, // bare throat before the neck
        { "Spheniscus magellanicus", 396, 732, 832, 0, 0, 2168, 0.34f },     // face patch, band, flippers
        { "Rhea americana", 396, 564, 664, 0, 0, 1832, 0.37f },
        { "Pavo cristatus", 396, 564, 664, 2692, 2742, 5122, 0.26f },        // crown with eyes, train
        { "Cygnus olor", 396, 564, 664, 1920, 1970, 1998, 0.26f },           // knob
        { "Bubo bubo", 396, 732, 832, 2000, 2050, 2078, 0.31f },             // face patch, ear tufts
        { "Cacatua galerita", 396, 732, 832, 2020, 2070, 2098, 0.26f },      // face patch, crest
        { "Cyanocitta stelleri", 396, 564, 664, 1812, 1862, 1890, 0.26f },   // tuft
        { "Hirundo rustica", 396, 564, 664, 1752, 1802, 1830, 0.21f },
        { "Corvus corax", 396, 564, 664, 1752, 1814, 1842, 0.26f },
    };
    for (const auto& c : cases)
    {
        const auto& profile = species (c.name);
        const auto flight = pose (0.8f, 0.45f, 2.0f, 0.3f);
        const auto mesh = meshOf (profile, flight);
        const auto head = headAt (mesh, c.head);

        Mesh beak, eyes, wings, tail, legs;
        // The beak's root lies 0.72 head radii in front of the head's centre and 0.016 below it,
        // on the middle plane.
        addBeak (beak, profile, { head.x + 0.72f * head.radius, head.y - 0.016f, 0.0f }, flight);
        addEyes (eyes, head);
        addLegs (legs, profile, flight, c.halfWidth);
        // Beak and eyes are compared with the default tolerance, because the head read back from
        // vertices carries rounding. Legs, wings and tail are built from the same inputs as the
        // model's own, so their tolerance is 0.
        EXPECT_TRUE (hasPartAt (mesh, c.beak, beak)) << c.name;
        EXPECT_TRUE (hasPartAt (mesh, c.eyes, eyes)) << c.name;
        EXPECT_TRUE (hasPartAt (mesh, c.legs, legs, 0.0f)) << c.name;
        EXPECT_EQ (c.legs + legs.size(), mesh.size()) << c.name << ": the legs come last";

        // A walker's row has 0 here, and 0 would be the start of the body, so neither wings nor
        // tail are looked up for it.
        if (c.wings != 0)
        {
            addWings (wings, profile, flight, c.halfWidth);
            addTail (tail, profile, 0.02f, 0.025f * flight.swing);
            EXPECT_TRUE (hasPartAt (mesh, c.wings, wings, 0.0f)) << c.name;
            EXPECT_TRUE (hasPartAt (mesh, c.tail, tail, 0.0f)) << c.name;
        }
    }
}
