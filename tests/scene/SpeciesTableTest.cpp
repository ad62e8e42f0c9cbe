// The whole species table and every per-type rule, written out independently of the table the
// scene builds from: a slip in one digit of one row changes a bird's model or its landscape.
#include "scene/SpeciesProfiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>

namespace
{
// One expected row. The fields bear the names they have in SpeciesProfile, so the test can compare
// them one by one. The five floats stand side by side, and two swapped values would still compile,
// so keep to the order given here: the Black-faced Ibis reads 0.65 body, 0.32 tail, 0.55 beak,
// 1.57 size, 1.18 rate.
struct ExpectedProfile
{
    const char* scientificName;
    const char* commonName;
    int bodyType;
    float bodyLength, tailLength, beakLength, size, rate;
    std::uint32_t upperColour, underColour;
};

// The order is part of what is checked, because row n here is compared with row n of
// speciesProfiles. The rows run from 0, the rhea, to 64, the petrel. A species added in the middle
// of one table must go to the same place in the other, or each row after it fails as well.
const ExpectedProfile expectedProfiles[] = {
    { "Rhea americana", "Greater Rhea", 21, 0.74f, 0.2f, 0.22f, 0.52f, 0.93f, 0x9D9484u, 0xCDC6ABu },
    { "Spheniscus magellanicus", "Magellanic Penguin", 22, 0.58f, 0.19f, 0.3f, 0.66f, 1.16f, 0x273843u, 0xECE4CFu },
    { "Phoenicopterus ruber", "American Flamingo", 23, 0.65f, 0.24f, 0.4f, 1.59f, 1.07f, 0xE78376u, 0xF5B6A1u },
    { "Ramphastos toco", "Toco Toucan", 24, 0.56f, 0.83f, 0.86f, 0.98f, 1.93f, 0x26343Du, 0xF9E9BEu },
    { "Eudocimus ruber", "Scarlet Ibis", 25, 0.58f, 0.28f, 0.65f, 1.43f, 1.42f, 0xDB5847u, 0xEF8065u },
    { "Theristicus melanopis", "Black-faced Ibis", 25, 0.65f, 0.32f, 0.55f, 1.57f, 1.18f, 0x747B77u, 0xD3AD75u },
    { "Vanellus chilensis", "Southern Lapwing", 26, 0.53f, 0.33f, 0.25f, 1.14f, 2.1f, 0x888F83u, 0xE2D8C0u },
    { "Corvus brachyrhynchos", "American Crow", 12, 0.6f, 0.62f, 0.36f, 1.42f, 1.8f, 0x35424Bu, 0x3D4547u },
    { "Anthus rubescens", "American Pipit", 0, 0.47f, 0.5f, 0.2f, 0.94f, 3.17f, 0x958875u, 0xD4BD97u },
    { "Turdus migratorius", "American Robin", 1, 0.56f, 0.52f, 0.23f, 1.1f, 2.48f, 0x726F65u, 0xCF8055u },
    { "Setophaga coronata", "Yellow-rumped Warbler", 4, 0.42f, 0.45f, 0.17f, 0.93f, 3.37f, 0x647581u, 0xDCC86Fu },
    { "Hirundo rustica", "Barn Swallow", 14, 0.47f, 0.81f, 0.12f, 1.28f, 2.88f, 0x365875u, 0xBC8058u },
    { "Megaceryle alcyon", "Belted Kingfisher", 16, 0.53f, 0.38f, 0.54f, 1.06f, 2.35f, 0x617E92u, 0xE5E1C7u },
    { "Pica hudsonia", "Black-billed Magpie", 12, 0.53f, 1.15f, 0.27f, 1.09f, 2.03f, 0x263D49u, 0xE6E2D0u },
    { "Pheucticus melanocephalus", "Black-headed Grosbeak", 2, 0.53f, 0.43f, 0.28f, 1.02f, 2.65f, 0x423E3Au, 0xDC975Au },
    { "Euphagus cyanocephalus", "Brewer's Blackbird", 11, 0.53f, 0.54f, 0.26f, 1.04f, 2.7f, 0x41515Cu, 0x555365u },
    { "Selasphorus platycercus", "Broad-tailed Hummingbird", 17, 0.35f, 0.35f, 0.45f, 0.76f, 8.3f, 0x557E63u, 0xBB5268u },
    { "Nucifraga columbiana", "Clark's Nutcracker", 12, 0.56f, 0.43f, 0.37f, 1.14f, 2.15f, 0x849093u, 0xBABEB6u },
    { "Corvus corax", "Common Raven", 12, 0.68f, 0.75f, 0.45f, 1.65f, 1.37f, 0x293945u, 0x394354u },
    { "Junco hyemalis", "Dark-eyed Junco", 3, 0.46f, 0.48f, 0.16f, 0.96f, 3.06f, 0x677074u, 0xDAD8C7u },
    { "Dryobates pubescens", "Downy Woodpecker", 15, 0.45f, 0.45f, 0.23f, 0.93f, 3.01f, 0x343D3Eu, 0xF3EBD8u },
    { "Sturnus vulgaris", "European Starling", 11, 0.54f, 0.3f, 0.27f, 1.08f, 2.91f, 0x45545Bu, 0x536B63u },
    { "Regulus satrapa", "Golden-crowned Kinglet", 8, 0.36f, 0.36f, 0.13f, 0.79f, 3.94f, 0x8C9677u, 0xCAC7A4u },
    { "Leuconotopicus villosus", "Hairy Woodpecker", 15, 0.52f, 0.54f, 0.37f, 1.09f, 2.52f, 0x374048u, 0xE5DFCBu },
    { "Catharus guttatus", "Hermit Thrush", 1, 0.5f, 0.56f, 0.19f, 1.01f, 2.93f, 0x978166u, 0xF0D5ABu },
    { "Troglodytes aedon", "House Wren", 7, 0.39f, 0.47f, 0.23f, 0.82f, 3.6f, 0x9C805Fu, 0xD0B291u },
    { "Sialia currucoides", "Mountain Bluebird", 1, 0.5f, 0.5f, 0.19f, 1.09f, 2.89f, 0x588DACu, 0x9FC4CBu },
    { "Poecile gambeli", "Mountain Chickadee", 8, 0.41f, 0.5f, 0.13f, 0.88f, 3.47f, 0x788280u, 0xD8D3BAu },
    { "Colaptes auratus", "Northern Flicker", 15, 0.59f, 0.63f, 0.36f, 1.17f, 2.21f, 0xA18B68u, 0xD9C8A0u },
    { "Contopus cooperi", "Olive-sided Flycatcher", 6, 0.51f, 0.4f, 0.25f, 1.14f, 2.69f, 0x747D74u, 0xBDBDB0u },
    { "Spinus pinus", "Pine Siskin", 2, 0.4f, 0.4f, 0.19f, 0.91f, 3.56f, 0x8D806Cu, 0xD1BC87u },
    { "Sitta pygmaea", "Pygmy Nuthatch", 10, 0.39f, 0.21f, 0.23f, 0.84f, 3.61f, 0x708185u, 0xD2C4A9u },
    { "Sitta canadensis", "Red-breasted Nuthatch", 10, 0.42f, 0.24f, 0.25f, 0.89f, 3.36f, 0x69808Bu, 0xD2A076u },
    { "Corthylio calendula", "Ruby-crowned Kinglet", 8, 0.38f, 0.39f, 0.14f, 0.83f, 3.8f, 0x889476u, 0xD3D1ACu },
    { "Passerculus sandwichensis", "Savannah Sparrow", 3, 0.44f, 0.35f, 0.16f, 0.94f, 3.24f, 0x9B876Au, 0xDECAA7u },
    { "Melospiza melodia", "Song Sparrow", 3, 0.48f, 0.54f, 0.19f, 0.94f, 3.05f, 0x94795Eu, 0xD7C3A5u },
    { "Actitis macularius", "Spotted Sandpiper", 19, 0.48f, 0.27f, 0.31f, 1.01f, 2.97f, 0x938D77u, 0xE8DDBDu },
    { "Cyanocitta stelleri", "Steller's Jay", 13, 0.57f, 0.72f, 0.29f, 1.15f, 2.15f, 0x41698Cu, 0x597B92u },
    { "Catharus ustulatus", "Swainson's Thrush", 1, 0.5f, 0.48f, 0.21f, 1.05f, 2.81f, 0x91846Fu, 0xDCC8A3u },
    { "Tachycineta thalassina", "Violet-green Swallow", 14, 0.43f, 0.41f, 0.11f, 1.26f, 3.16f, 0x578779u, 0xE3E6CCu },
    { "Piranga ludoviciana", "Western Tanager", 2, 0.52f, 0.45f, 0.23f, 1.07f, 2.77f, 0x716E53u, 0xE6C464u },
    { "Contopus sordidulus", "Western Wood-pewee", 6, 0.47f, 0.47f, 0.22f, 1.04f, 3.05f, 0x828779u, 0xCECBB1u },
    { "Sitta carolinensis", "White-breasted Nuthatch", 10, 0.46f, 0.26f, 0.29f, 0.98f, 3.13f, 0x697E8Au, 0xE1DFD1u },
    { "Zonotrichia leucophrys", "White-crowned Sparrow", 3, 0.49f, 0.58f, 0.2f, 0.99f, 2.92f, 0x92816Cu, 0xC4C4B4u },
    { "Meleagris gallopavo", "Wild Turkey", 20, 0.72f, 0.65f, 0.22f, 1.55f, 1.71f, 0x695C51u, 0x8C7762u },
    { "Gallinago delicata", "Wilson's Snipe", 19, 0.51f, 0.32f, 0.6f, 1.12f, 2.71f, 0x8F7958u, 0xD1BC96u },
    { "Cardellina pusilla", "Wilson's Warbler", 4, 0.4f, 0.48f, 0.15f, 0.84f, 3.59f, 0x8F995Eu, 0xE9D16Cu },
    { "Pavo cristatus", "Indian Peafowl", 36, 0.66f, 1.52f, 0.22f, 1.46f, 1.76f, 0x447C6Bu, 0x396C91u },
    { "Cuculus canorus", "Common Cuckoo", 37, 0.51f, 0.78f, 0.24f, 1.22f, 2.45f, 0x738592u, 0xDED7C4u },
    { "Bubo bubo", "Eurasian Eagle-Owl", 32, 0.73f, 0.48f, 0.21f, 1.69f, 1.35f, 0x936F4Eu, 0xC3A27Du },
    { "Dacelo novaeguineae", "Laughing Kookaburra", 16, 0.59f, 0.49f, 0.46f, 1.07f, 2.15f, 0x817965u, 0xE5DBC3u },
    { "Ara ararauna", "Blue-and-yellow Macaw", 34, 0.58f, 1.13f, 0.34f, 1.37f, 1.84f, 0x4383A0u, 0xE6B354u },
    { "Cacatua galerita", "Sulphur-crested Cockatoo", 35, 0.57f, 0.49f, 0.28f, 1.24f, 2.12f, 0xE3DFCDu, 0xF4EBCFu },
    { "Cygnus olor", "Mute Swan", 38, 0.76f, 0.35f, 0.4f, 1.82f, 1.16f, 0xDBDFD4u, 0xF1E6CEu },
    { "Alcedo atthis", "Common Kingfisher", 16, 0.45f, 0.24f, 0.42f, 0.88f, 3.33f, 0x367E92u, 0xCA805Bu },
    { "Empidonax alnorum", "Alder Flycatcher", 6, 0.46f, 0.47f, 0.23f, 0.98f, 3.12f, 0x7C8B75u, 0xD5D3AEu },
    { "Anhinga anhinga", "Anhinga", 28, 0.64f, 0.77f, 0.53f, 1.56f, 1.56f, 0x374950u, 0x59636Au },
    { "Haliaeetus leucocephalus", "Bald Eagle", 27, 0.71f, 0.55f, 0.34f, 1.9f, 0.93f, 0x655346u, 0xE7E1CAu },
    { "Branta canadensis", "Canada Goose", 29, 0.73f, 0.32f, 0.34f, 1.64f, 1.47f, 0x847967u, 0xCCC1A3u },
    { "Phalaenoptilus nuttallii", "Common Poorwill", 30, 0.49f, 0.49f, 0.11f, 1.11f, 2.68f, 0x837B6Cu, 0xB5A68Fu },
    { "Charadrius vociferus", "Killdeer", 26, 0.47f, 0.46f, 0.19f, 1.12f, 2.79f, 0x9E917Bu, 0xE6E0CBu },
    { "Pandion haliaetus", "Osprey", 27, 0.61f, 0.53f, 0.28f, 1.72f, 1.24f, 0x695F53u, 0xE5E0D0u },
    { "Antigone canadensis", "Sandhill Crane", 31, 0.7f, 0.29f, 0.46f, 1.77f, 1.01f, 0x97988Bu, 0xB8B7A7u },
    { "Strix occidentalis", "Spotted Owl", 32, 0.61f, 0.43f, 0.16f, 1.38f, 1.82f, 0x837466u, 0xAA9782u },
    { "Pterodroma sandwichensis", "Hawaiian Petrel", 33, 0.52f, 0.44f, 0.22f, 1.54f, 1.69f, 0x566475u, 0xDDDCCFu },
};

// What is expected of one body type. The number is written out instead of being taken from the
// position in the array, so a failure message can name it and the entries do not depend on their
// order.
struct ExpectedBodyType
{
    int bodyType;
    BackgroundKind kind;
    float legHeight;
};

// Types 0 to 38, each listed once. Landscape and leg height are separate rules: the shore types
// have legs of 0.64 (19, 25, 26), 0.85 (23, 31) or the default 0.39 (28, 29, 38), while the types
// of the other landscapes all have 0.39. Types 5, 9 and 18 appear in no row of expectedProfiles,
// so checks that go through those species do not reach them.
const ExpectedBodyType expectedBodyTypes[] = {
    { 0, BackgroundKind::openGround, 0.39f },
    { 1, BackgroundKind::woodland, 0.39f },
    { 2, BackgroundKind::woodland, 0.39f },
    { 3, BackgroundKind::openGround, 0.39f },
    { 4, BackgroundKind::woodland, 0.39f },
    { 5, BackgroundKind::woodland, 0.39f },
    { 6, BackgroundKind::woodland, 0.39f },
    { 7, BackgroundKind::woodland, 0.39f },
    { 8, BackgroundKind::woodland, 0.39f },
    { 9, BackgroundKind::woodland, 0.39f },
    { 10, BackgroundKind::woodland, 0.39f },
    { 11, BackgroundKind::woodland, 0.39f },
    { 12, BackgroundKind::woodland, 0.39f },
    { 13, BackgroundKind::woodland, 0.39f },
    { 14, BackgroundKind::woodland, 0.39f },
    { 15, BackgroundKind::woodland, 0.39f },
    { 16, BackgroundKind::woodland, 0.39f },
    { 17, BackgroundKind::woodland, 0.39f },
    { 18, BackgroundKind::woodland, 0.39f },
    { 19, BackgroundKind::shore, 0.64f },
    { 20, BackgroundKind::openGround, 0.39f },
    { 21, BackgroundKind::openGround, 0.39f },
    { 22, BackgroundKind::sea, 0.39f },
    { 23, BackgroundKind::shore, 0.85f },
    { 24, BackgroundKind::woodland, 0.39f },
    { 25, BackgroundKind::shore, 0.64f },
    { 26, BackgroundKind::shore, 0.64f },
    { 27, BackgroundKind::woodland, 0.39f },
    { 28, BackgroundKind::shore, 0.39f },
    { 29, BackgroundKind::shore, 0.39f },
    { 30, BackgroundKind::openGround, 0.39f },
    { 31, BackgroundKind::shore, 0.85f },
    { 32, BackgroundKind::woodland, 0.39f },
    { 33, BackgroundKind::sea, 0.39f },
    { 34, BackgroundKind::woodland, 0.39f },
    { 35, BackgroundKind::woodland, 0.39f },
    { 36, BackgroundKind::openGround, 0.39f },
    { 37, BackgroundKind::woodland, 0.39f },
    { 38, BackgroundKind::shore, 0.39f },
};

// Pairs one yes-or-no rule about body types with the complete list of types it should accept.
struct TypeSet
{
    const char* name;
    // A plain function pointer, so each rule must be a free function that takes an int and returns
    // bool. This lets one loop run them all.
    bool (*contains) (int bodyType);
    // A type missing from this set is expected to be refused, so the list has to be complete and
    // not just a sample.
    std::set<int> members;
};

// The sets overlap, and a type may be in several: 31 is tall, a wader, long-necked, soaring and
// broad-winged, while type 0 is in none. The waders are exactly the types whose legs are longer
// than 0.39. Both parrots are also heavy-billed, big-headed and face-patch types. A new body type
// has to be considered for each set here, besides getting its entry in expectedBodyTypes.
const TypeSet typeSets[] = {
    { "walkers", isWalker, { 21, 22 } },
    { "tall", isTallType, { 23, 28, 31, 38 } },
    { "waders", isWader, { 19, 23, 25, 26, 31 } },
    { "long-necked", isLongNecked, { 23, 25, 28, 29, 31, 38 } },
    { "soaring", isSoaring, { 27, 31, 33 } },
    { "broad-winged", isBroadWinged, { 12, 25, 27, 31 } },
    { "narrow-winged", isNarrowWinged, { 14, 17, 33 } },
    { "heavy-billed", isHeavyBilled, { 24, 25, 27, 34, 35 } },
    { "parrots", isParrot, { 34, 35 } },
    { "big-headed", isBigHeaded, { 16, 24, 34, 35 } },
    { "face-patch", hasFacePatch, { 16, 22, 24, 29, 32, 34, 35 } },
    { "stout-bodied", isStoutBodied, { 2, 8, 20, 32 } },
};
} // namespace

// Walks both tables in step and compares each field, then looks the row up by each of its two
// names. The lookups tie the search to the data: a row may hold the right values and still be out
// of reach if its name is matched wrongly.
TEST (SpeciesTable, EveryRowHoldsItsPublishedValues)
{
    // The loop below takes its limit from the scene's table but also indexes expectedProfiles, so
    // a shorter list here would be read past its end. ASSERT ends the test at this point, where
    // EXPECT would carry on into the loop.
    ASSERT_EQ (std::size (expectedProfiles), (size_t) numSpeciesProfiles);
    for (int row = 0; row < numSpeciesProfiles; ++row)
    {
        const auto& e = expectedProfiles[row];
        const auto& a = speciesProfiles[row];
        // Adds the row number and the name to any failure until the end of this pass, so the
        // checks below need no message of their own.
        SCOPED_TRACE (testing::Message() << "row " << row << " " << e.scientificName);
        // STREQ compares the characters. EXPECT_EQ on two C strings would compare their addresses,
        // which says nothing about the text.
        EXPECT_STREQ (a.scientificName, e.scientificName);
        EXPECT_STREQ (a.commonName, e.commonName);
        EXPECT_EQ (a.bodyType, e.bodyType);
        // Exact comparison is meant here: the same decimal literal gives the same float on both
        // sides, so 0.74f matches 0.74f and a slip to 0.75f fails.
        EXPECT_EQ (a.bodyLength, e.bodyLength);
        EXPECT_EQ (a.tailLength, e.tailLength);
        EXPECT_EQ (a.beakLength, e.beakLength);
        EXPECT_EQ (a.size, e.size);
        EXPECT_EQ (a.rate, e.rate);
        EXPECT_EQ (a.upperColour, e.upperColour);
        EXPECT_EQ (a.underColour, e.underColour);
        // The result must be the address of this very row. That also shows up a name held by two
        // rows, since a lookup returns one address and the check would fail for the other row.
        EXPECT_EQ (findSpeciesProfile (e.scientificName, {}), &a);
        // The scientific name has to be empty here, as the common name is only consulted in that
        // case.
        EXPECT_EQ (findSpeciesProfile ({}, e.commonName), &a);
    }
}

// Tests the rules by body type without going through any species, first for the valid types, then
// for numbers outside the range, and last for the membership of each set.
TEST (SpeciesTable, EveryBodyTypeHasItsLandscapeLegsAndSets)
{
    // Makes a newly added body type fail until it gets an entry. Only the count is compared, so
    // each number must be listed once: a repeated one could hide a missing one.
    ASSERT_EQ (std::size (expectedBodyTypes), (size_t) numBodyTypes);
    for (const auto& e : expectedBodyTypes)
    {
        // A profile made up for this type alone. Its names are empty and its sizes are filler,
        // because only the body type should decide the landscape.
        const SpeciesProfile probe { "", "", e.bodyType, 0.5f, 0.5f, 0.2f, 1.0f, 1.0f, 0, 0 };
        EXPECT_EQ (backgroundKindOf (&probe), e.kind) << "type " << e.bodyType;
        EXPECT_EQ (legHeight (e.bodyType), e.legHeight) << "type " << e.bodyType;
    }

    // Types outside the table fall back to the common case, and belong to no set.
    for (int outside : { -1, numBodyTypes, 1000 })
    {
        // Numbers just below, just above and far beyond the range have to give woodland and 0.39,
        // so a profile with an unknown type still gets a landscape and legs.
        const SpeciesProfile probe { "", "", outside, 0.5f, 0.5f, 0.2f, 1.0f, 1.0f, 0, 0 };
        EXPECT_EQ (backgroundKindOf (&probe), BackgroundKind::woodland) << outside;
        EXPECT_EQ (legHeight (outside), 0.39f) << outside;
    }

    // The types run from two below the range to two above it, -2 to 40 with 39 types, so a rule
    // that accepts a number outside the table is caught too. The count in a std::set is 0 or 1,
    // which makes the right side a plain membership test: for the walkers, 21 gives true and must
    // be accepted, while 23 gives false and must be refused.
    for (const auto& set : typeSets)
        for (int type = -2; type < numBodyTypes + 2; ++type)
            EXPECT_EQ (set.contains (type), set.members.count (type) == 1) << set.name << " type " << type;
}
