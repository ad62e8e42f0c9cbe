/*
 * Pins down the species table by its end rows, the uniqueness of its names and a few chosen
 * values, then the rules that go with it: name lookup, landscape and leg height. Where a test
 * needs a known bird it goes through profileNamed, which records a failure and returns row 0 for a
 * missing name, so the later checks still have a row to read. The lookup test calls
 * findSpeciesProfile directly, because there a null result can be the right answer. The last test
 * leaves the table aside and feeds in made-up profiles, one per body type.
 */
#include "SceneTestSupport.h"

#include <cstring>
#include <set>
#include <string>

using scenetest::profileNamed;

TEST (SpeciesProfiles, TableEndsAndKeysAreUnique)
{
    EXPECT_STREQ (speciesProfiles[0].scientificName, "Rhea americana");
    EXPECT_STREQ (speciesProfiles[numSpeciesProfiles - 1].scientificName, "Pterodroma sandwichensis");
    EXPECT_STREQ (speciesProfiles[numSpeciesProfiles - 1].commonName, "Hawaiian Petrel");

    // A set drops repeated names, so its size equals the number of rows only if no two rows share
    // one.
    std::set<std::string> scientific, common;
    for (const auto& row : speciesProfiles)
    {
        scientific.insert (row.scientificName);
        common.insert (row.commonName);
        EXPECT_GE (row.bodyType, 0);
        EXPECT_LT (row.bodyType, numBodyTypes);
        // Colours are plain 0xRRGGBB values such as 0x747B77; the top byte must stay zero, with no
        // alpha in it.
        EXPECT_EQ (row.upperColour >> 24, 0u);
        EXPECT_EQ (row.underColour >> 24, 0u);
    }
    EXPECT_EQ (scientific.size(), (size_t) numSpeciesProfiles);
    EXPECT_EQ (common.size(), (size_t) numSpeciesProfiles);
}

TEST (SpeciesProfiles, LookupIsExactAndScientificNameFirst)
{
    struct Case
    {
        const char* scientific;
        const char* display;
        int expectedRow; // -1: no bird
    };
    const Case cases[] = {
        { "Rhea americana", "", 0 },
        { "Pterodroma sandwichensis", "", 64 },
        { "Ramphastos toco", "Greater Rhea", 3 },    // the display name is not consulted
        { "ramphastos toco", "", -1 },               // letter case counts
        { "Ramphastos toco ", "", -1 },              // so does a trailing space
        { "Corvus unknownus", "Toco Toucan", -1 },   // an unknown scientific name shows no bird
        { "", "Toco Toucan", 3 },                    // only an empty one falls back to the common name
        { "", "Hawaiian Petrel", 64 },
        { "", "toco toucan", -1 },
        { "", "", -1 },
    };

    for (const auto& c : cases)
    {
        const auto* found = findSpeciesProfile (juce::String::fromUTF8 (c.scientific), juce::String::fromUTF8 (c.display));
        // The test compares addresses, so the lookup has to return the table's own row and not an
        // equal copy. A row of -1 becomes a null pointer here and is never used as an index.
        const auto* expected = c.expectedRow < 0 ? nullptr : &speciesProfiles[c.expectedRow];
        EXPECT_EQ (found, expected) << "'" << c.scientific << "' / '" << c.display << "'";
    }
}

TEST (SpeciesProfiles, TransposedRowsKeepTheirValues)
{
    // Spot checks of single rows, one per column, against the table's published values.
    const auto& ibis = profileNamed ("Theristicus melanopis");
    EXPECT_STREQ (ibis.commonName, "Black-faced Ibis");
    EXPECT_EQ (ibis.bodyType, 25);
    // Floats are compared exactly, without a tolerance, so even a small change to a table value
    // fails.
    EXPECT_EQ (ibis.bodyLength, 0.65f);
    EXPECT_EQ (ibis.tailLength, 0.32f);
    EXPECT_EQ (ibis.beakLength, 0.55f);
    EXPECT_EQ (ibis.size, 1.57f);
    EXPECT_EQ (ibis.rate, 1.18f);
    EXPECT_EQ (ibis.upperColour, 0x747B77u);
    EXPECT_EQ (ibis.underColour, 0xD3AD75u);

    EXPECT_EQ (profileNamed ("Selasphorus platycercus").rate, 8.3f);
    EXPECT_EQ (profileNamed ("Pavo cristatus").tailLength, 1.52f);
    EXPECT_EQ (profileNamed ("Haliaeetus leucocephalus").size, 1.9f);
    EXPECT_STREQ (profileNamed ("Euphagus cyanocephalus").commonName, "Brewer's Blackbird");
}

TEST (SpeciesProfiles, BackgroundKindAndLegHeightByBodyType)
{
    struct Case
    {
        const char* scientific;
        BackgroundKind kind;
        float legs;
    };
    const Case cases[] = {
        { "Spheniscus magellanicus", BackgroundKind::sea, 0.39f },
        { "Pterodroma sandwichensis", BackgroundKind::sea, 0.39f },
        { "Rhea americana", BackgroundKind::openGround, 0.39f },
        { "Ramphastos toco", BackgroundKind::woodland, 0.39f },
        { "Meleagris gallopavo", BackgroundKind::openGround, 0.39f },
        { "Actitis macularius", BackgroundKind::shore, 0.64f },
        { "Gallinago delicata", BackgroundKind::shore, 0.64f },
        { "Phoenicopterus ruber", BackgroundKind::shore, 0.85f },
        { "Antigone canadensis", BackgroundKind::shore, 0.85f },
        { "Bubo bubo", BackgroundKind::woodland, 0.39f },
        { "Cygnus olor", BackgroundKind::shore, 0.39f },
        { "Anthus rubescens", BackgroundKind::openGround, 0.39f },
    };
    for (const auto& c : cases)
    {
        const auto& profile = profileNamed (c.scientific);
        EXPECT_EQ (backgroundKindOf (&profile), c.kind) << c.scientific;
        EXPECT_EQ (legHeight (profile.bodyType), c.legs) << c.scientific;
    }

    EXPECT_EQ (backgroundKindOf (nullptr), BackgroundKind::woodland);
    // Type 32 is a real type, the owls', with the default leg height. The next two values lie just
    // outside the valid range, one at each end, and must give that same default.
    EXPECT_EQ (legHeight (32), 0.39f);
    EXPECT_EQ (legHeight (-1), 0.39f);
    EXPECT_EQ (legHeight (numBodyTypes), 0.39f);
}

TEST (SpeciesProfiles, EveryKindButWoodlandHasItsListedTypes)
{
    std::set<int> shore, sea, open;
    for (int type = 0; type < numBodyTypes; ++type)
    {
        // Only the body type varies; the other fields are filler, since the landscape is expected
        // to follow from the type alone.
        const SpeciesProfile probe { "", "", type, 0.5f, 0.5f, 0.2f, 1.0f, 1.0f, 0, 0 };
        switch (backgroundKindOf (&probe))
        {
            case BackgroundKind::shore: shore.insert (type); break;
            case BackgroundKind::sea: sea.insert (type); break;
            case BackgroundKind::openGround: open.insert (type); break;
            // Woodland types are not collected, yet they are still checked: one that moved to
            // another kind would turn up as an extra member of that set.
            case BackgroundKind::woodland: break;
        }
    }
    EXPECT_EQ (shore, (std::set<int> { 19, 23, 25, 26, 28, 29, 31, 38 }));
    EXPECT_EQ (sea, (std::set<int> { 22, 33 }));
    EXPECT_EQ (open, (std::set<int> { 0, 3, 20, 21, 30, 36 }));
}
