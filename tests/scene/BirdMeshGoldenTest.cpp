// Every species' model pinned triangle for triangle: at rest and in one moment of flight (or,
// for the walkers, of their sway), the number of triangles and a digest of every vertex and
// colour in drawing order. A changed proportion, colour or rounding anywhere in the builders
// changes a digest; the builders' own tests say which part moved.
#include "BirdMeshTestSupport.h"

#include <cstring>
#include <iomanip>
#include <iterator>
#include <sstream>

using namespace meshtest;

namespace
{
// Compares complete meshes with stored fingerprints. For each species the test builds one mesh at
// rest and one in a fixed flight pose from inFlight, reduces both with digestOf, and compares
// counts and digests with the row at the same index. Because the digest takes in exact bits and
// depends on order, even a harmless reordering of triangles counts as a change. On a mismatch the
// failure message prints the values just built in the layout of a table row.
struct PinnedMesh
{
    const char* name;
    // The count is kept beside the digest, so a failure shows whether triangles were added or
    // removed, or only moved or recoloured. In the table both counts of a row are equal, as a pose
    // moves vertices without adding triangles.
    size_t restTriangles;
    std::uint64_t restDigest;
    size_t flightTriangles;
    std::uint64_t flightDigest;
};

// Rows follow the order of speciesProfiles, which the test relies on when it pairs them by index.
const PinnedMesh pinned[] = {
    { "Rhea americana", 2032, 0x394ab546cb7b1ebdull, 2032, 0x2572db23b2431854ull },
    { "Spheniscus magellanicus", 2374, 0x2894fbddd866ec2full, 2374, 0x6b68f293042c30cdull },
    { "Phoenicopterus ruber", 2030, 0x507574e3fad006cbull, 2030, 0x8520d826bdef012eull },
    { "Ramphastos toco", 2198, 0xe4f3bd57a3047957ull, 2198, 0x1b4f03dffdf95f3dull },
    { "Eudocimus ruber", 2042, 0xfc793cb8921e2ed6ull, 2042, 0x31446afcb9b8fab0ull },
    { "Theristicus melanopis", 2210, 0xde2765f44af34186ull, 2210, 0xfd4a6e343e71d69dull },
    { "Vanellus chilensis", 2258, 0xdb3ba1f511aa0515ull, 2258, 0xca62f2bf940c40f3ull },
    { "Corvus brachyrhynchos", 2042, 0xb8e3a644d251d880ull, 2042, 0x7acc7caa0427cbd0ull },
    { "Anthus rubescens", 2030, 0x99725ae26aec94fbull, 2030, 0x1a027bbf342d2fb0ull },
    { "Turdus migratorius", 2030, 0x4b50ced93575868dull, 2030, 0x1e20c3199cab7a46ull },
    { "Setophaga coronata", 2030, 0x4e70cf47e577f8e3ull, 2030, 0xf90dd2cf1ee4ef04ull },
    { "Hirundo rustica", 2030, 0xd34f4b6bc7207a04ull, 2030, 0x3435a019874bea8eull },
    { "Megaceryle alcyon", 2258, 0x898728227a036faeull, 2258, 0x692b8aff05756710ull },
    { "Pica hudsonia", 2042, 0x2d2fa58de4213237ull, 2042, 0xc422ac284360b3f3ull },
    { "Pheucticus melanocephalus", 2030, 0x1a3fc9c299868ae8ull, 2030, 0x15c14ee3ce93e3c0ull },
    { "Euphagus cyanocephalus", 2030, 0xb1eabbf29975a919ull, 2030, 0x3cedbb19550b9f34ull },
    { "Selasphorus platycercus", 2030, 0x33a93d8d0909cbe8ull, 2030, 0xcecdcf8e57dbe1ecull },
    { "Nucifraga columbiana", 2042, 0x1fce1d48f94a8a58ull, 2042, 0x4fd927502fed6eadull },
    { "Corvus corax", 2042, 0x50df8275f739ba61ull, 2042, 0x3a66cc42cc200ff5ull },
    { "Junco hyemalis", 2030, 0x2ede18f6d0280596ull, 2030, 0xbdc2c4241f529729ull },
    { "Dryobates pubescens", 2030, 0xd8f3cc28568e9368ull, 2030, 0xc5b019ce718e5e86ull },
    { "Sturnus vulgaris", 2030, 0x26b069d8ff8849abull, 2030, 0x4f77c53b2f34acf8ull },
    { "Regulus satrapa", 2030, 0xa556130793b57203ull, 2030, 0x83a2f12811e2b8bcull },
    { "Leuconotopicus villosus", 2030, 0x5e28334394f486e5ull, 2030, 0x7cd902f62c6c26f3ull },
    { "Catharus guttatus", 2030, 0xf699fe7351a59b7bull, 2030, 0xca02bce5f4d2c210ull },
    { "Troglodytes aedon", 2030, 0x7a6373ca74aac5a9ull, 2030, 0xee6aafdb30ac94c4ull },
    { "Sialia currucoides", 2030, 0xe2f9be5a9cdbb6a3ull, 2030, 0x5caf00fc78dbfafcull },
    { "Poecile gambeli", 2030, 0xdc062fb5d1de5134ull, 2030, 0xacd8485783977615ull },
    { "Colaptes auratus", 2030, 0x4aa7948be787834bull, 2030, 0xe2117d5825a7f3feull },
    { "Contopus cooperi", 2030, 0x8d4cd8f9ad1cf57dull, 2030, 0x838105910a7b6f5eull },
    { "Spinus pinus", 2030, 0x37f470d1daf46f13ull, 2030, 0x1ee0980dff26422aull },
    { "Sitta pygmaea", 2030, 0x1925c739910c756dull, 2030, 0xf2066931903effd0ull },
    { "Sitta canadensis", 2030, 0xde060f597d22390cull, 2030, 0xc144c49f9176853eull },
    { "Corthylio calendula", 2030, 0x890dc9bf049b430aull, 2030, 0xe273fc609dfcfe0full },
    { "Passerculus sandwichensis", 2030, 0x484390e767cb6b9cull, 2030, 0xb9630586eb8cbb2full },
    { "Melospiza melodia", 2030, 0xe2d82d846d636533ull, 2030, 0x6374d203fe906418ull },
    { "Actitis macularius", 2030, 0xcf1890c0c0c6222aull, 2030, 0xd2ad914eb331d332ull },
    { "Cyanocitta stelleri", 2090, 0xf806dbc29f80b020ull, 2090, 0x1354aadd8c5f2b30ull },
    { "Catharus ustulatus", 2030, 0x8df77527a1af3800ull, 2030, 0x14768d93cfd5c719ull },
    { "Tachycineta thalassina", 2030, 0x0a4b49e8778acda2ull, 2030, 0x80c64cda00f3f15full },
    { "Piranga ludoviciana", 2030, 0xfe98fa93bae5f87aull, 2030, 0x9f71d7776519e8c2ull },
    { "Contopus sordidulus", 2030, 0x853af5775b6f9446ull, 2030, 0xf306651015f57c47ull },
    { "Sitta carolinensis", 2030, 0x1db967d7903d364dull, 2030, 0xe20f548ad8cc3ff9ull },
    { "Zonotrichia leucophrys", 2030, 0xff9093545d295b7eull, 2030, 0xcd049a9f059f1221ull },
    { "Meleagris gallopavo", 2030, 0xbd0327cf47a90408ull, 2030, 0x591db5315272b1b3ull },
    { "Gallinago delicata", 2030, 0x963f649e0cf1bd0full, 2030, 0x5683773d4db25bc5ull },
    { "Cardellina pusilla", 2030, 0xa24ca70d8b262119ull, 2030, 0x2463670be936134full },
    { "Pavo cristatus", 5322, 0xf503433c20775649ull, 5322, 0x6ff81315ec9a037full },
    { "Cuculus canorus", 2030, 0x932f6dd27f4a9c53ull, 2030, 0x5dbcc366a3ebae35ull },
    { "Bubo bubo", 2278, 0x0718ad7a908faf0cull, 2278, 0x4d0347ed4102e54aull },
    { "Dacelo novaeguineae", 2198, 0xb992207ed173e857ull, 2198, 0x96d3a3af0d8fb12dull },
    { "Ara ararauna", 2198, 0xc20d74b434cd226full, 2198, 0x985b3952e351cd98ull },
    { "Cacatua galerita", 2298, 0x25965d049010f84dull, 2298, 0xcf03f6f9332e2906ull },
    { "Cygnus olor", 2198, 0x17a7bd44e959173aull, 2198, 0xcf3cf28ad4fb8988ull },
    { "Alcedo atthis", 2198, 0x51fb78295ad85edaull, 2198, 0x6858dd7d048ae88dull },
    { "Empidonax alnorum", 2030, 0x2ea3c00f82819772ull, 2030, 0xf23102a0f6251ae4ull },
    { "Anhinga anhinga", 2030, 0x80a4554ee50b89daull, 2030, 0x9f8c7d7399c8aa7dull },
    { "Haliaeetus leucocephalus", 2042, 0x5a8d8ec7a55a7994ull, 2042, 0x7c510f7601726e71ull },
    { "Branta canadensis", 2198, 0x1d47b59163969e35ull, 2198, 0x671bdf8fdb42acb5ull },
    { "Phalaenoptilus nuttallii", 2030, 0x8ba796af0b35beb9ull, 2030, 0xde8e32d80aaf9319ull },
    { "Charadrius vociferus", 2198, 0xfdb84907a342b2e5ull, 2198, 0xc705029e9c6c90f1ull },
    { "Pandion haliaetus", 2042, 0x9c9392e2cdba7699ull, 2042, 0x81aa209cf86393acull },
    { "Antigone canadensis", 2042, 0x6ed442d5ccf97969ull, 2042, 0xcb92758ba30683c6ull },
    { "Strix occidentalis", 2198, 0x6214fdd9e9aa6be4ull, 2198, 0x53eff9582fdd8cdaull },
    { "Pterodroma sandwichensis", 2030, 0x6015fdbbd386813full, 2030, 0xef638ec3c0d1c285ull },
};

/** FNV-1a over the bit patterns of every vertex coordinate and colour, triangle after triangle. */
std::uint64_t digestOf (const Mesh& mesh)
{
    // The hash starts from the 64-bit FNV offset basis, so an empty mesh would digest to this
    // value and not to 0.
    std::uint64_t hash = 14695981039346656037ull;
    // Takes in one 32-bit word, lowest byte first. The bytes come from shifts and not from memory,
    // so the machine's byte order does not matter: 1.0f has the bits 0x3f800000 and feeds 00, 00,
    // 80, 3f.
    const auto add = [&hash] (std::uint32_t word)
    {
        // The xor has to come before the multiplication, as that order is what makes this FNV-1a.
        // The unsigned product wraps at 64 bits, which the hash depends on.
        for (int k = 0; k < 4; ++k, word >>= 8)
            hash = (hash ^ (word & 0xffu)) * 1099511628211ull;
    };
    // Each triangle feeds 40 bytes: nine coordinates and one colour of four bytes each. A mesh of
    // 2030 triangles therefore hashes 81200 bytes.
    for (const auto& triangle : mesh)
    {
        for (const auto& v : triangle.vertices)
            for (const float coordinate : { v.x, v.y, v.z })
            {
                std::uint32_t bits;
                // Copying the bits avoids any rounding or conversion, so a change in the last bit
                // of a coordinate shows. It also tells 0.0f from -0.0f, which compare equal as
                // numbers but differ in the sign bit.
                std::memcpy (&bits, &coordinate, sizeof bits);
                add (bits);
            }
        // The colour belongs to the whole triangle, so it goes in once, after the three vertices.
        add (triangle.rgb);
    }
    return hash;
}

/** The scene's pose a third of a second into a call at full energy. */
BirdPose inFlight (const SpeciesProfile& profile)
{
    // The animator's fields are set by hand and no clock is involved, so every run gets the same
    // pose. The energy is what sets it apart from the rest mesh, since without energy the phase
    // and flash do not move a bird.
    CallAnimator animator;
    animator.energy = 1.0f;
    animator.flash = 0.3f;
    animator.phase = 0.31;
    return computeBirdPose (animator, profile);
}
} // namespace

TEST (BirdMeshGolden, EverySpeciesBuildsItsPinnedMeshAtRestAndInFlight)
{
    // A fatal check, because the loop below reads speciesProfiles at each row of this table.
    ASSERT_EQ (std::size (pinned), (size_t) numSpeciesProfiles);
    for (size_t row = 0; row < std::size (pinned); ++row)
    {
        const auto& profile = speciesProfiles[row];
        const auto& expected = pinned[row];
        // A species out of place would be compared with another bird's digests, so the test stops
        // at the first name that differs.
        ASSERT_STREQ (profile.scientificName, expected.name) << "row " << row;

        const auto rest = meshOf (profile, BirdPose {});
        const auto flight = meshOf (profile, inFlight (profile));
        // All four values are joined into one result, so a species with several differences still
        // gives a single failure with its complete row.
        const bool same = rest.size() == expected.restTriangles && digestOf (rest) == expected.restDigest
                       && flight.size() == expected.flightTriangles && digestOf (flight) == expected.flightDigest;

        std::ostringstream built;
        // std::hex and the fill character stay in force, while std::setw applies to the next value
        // only and is therefore given twice. Without std::dec the second count would come out in
        // hex, 2030 as 7ee. The zero fill keeps digests at 16 digits, as for Bubo bubo's, which
        // starts with 0x07.
        built << "{ \"" << profile.scientificName << "\", " << rest.size() << ", 0x" << std::hex << std::setfill ('0')
              << std::setw (16) << digestOf (rest) << "ull, " << std::dec << flight.size() << ", 0x" << std::hex
              << std::setw (16) << digestOf (flight) << "ull },";
        // This check is not fatal, so the loop goes on and one run lists every species whose mesh
        // changed.
        EXPECT_TRUE (same) << "built: " << built.str();
    }
}
