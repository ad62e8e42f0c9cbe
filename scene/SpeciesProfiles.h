#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** One species of the built-in model table: its keys, the proportions and colours of its model
    and the body type (0 to 38) that selects the anatomy, landscape, framing and leg variants. */
struct SpeciesProfile
{
    const char* scientificName; // UTF-8, the key joining a bank recording to its model
    const char* commonName;     // English, the key used when a recording has no scientific name
    std::int32_t bodyType;
    float bodyLength;           // x radius of the body ellipsoid, model units
    float tailLength;           // factor on every tail feather length
    float beakLength;           // beak length along x, model units
    float size;                 // framing and wing-span factor
    float rate;                 // motion cycles per unit of animator phase
    std::uint32_t upperColour;  // 0x00RRGGBB: back, wings, head, tail
    std::uint32_t underColour;  // 0x00RRGGBB: breast, belly, face patch
};

/** The landscape variant of a habitat; the values are fixed because tables are indexed by them. */
enum class BackgroundKind
{
    woodland = 0,
    shore = 1,
    sea = 2,
    openGround = 3
};

constexpr int numSpeciesProfiles = 65;
constexpr int numBodyTypes = 39;

/** The 65 species in table order; constant for the life of the process. */
extern const SpeciesProfile speciesProfiles[numSpeciesProfiles];

/** The habitat and standing leg length of each body type, indexed by body type. */
struct BodyTypeTraits
{
    BackgroundKind backgroundKind;
    float legHeight;
};

extern const BodyTypeTraits bodyTypeTraits[numBodyTypes];

/** The row whose scientific name equals scientificName byte for byte; only when scientificName is
    empty, the row whose English common name equals displayName. Null when no row matches. */
const SpeciesProfile* findSpeciesProfile (const juce::String& scientificName, const juce::String& displayName);

/** The habitat of a profile's body type; woodland when there is no profile. */
BackgroundKind backgroundKindOf (const SpeciesProfile* profile);

/** The standing leg length in model units of a body type. */
float legHeight (int bodyType);

// The body-type sets that the scene's variants test.
bool isWalker (int bodyType);          // stay on the ground when the instrument sounds
bool isTallType (int bodyType);        // framed with a wider view
bool isWader (int bodyType);           // wide toes, legs trailed in flight
bool isLongNecked (int bodyType);
bool isSoaring (int bodyType);         // slowly varying beat depth
bool isBroadWinged (int bodyType);
bool isNarrowWinged (int bodyType);
bool isHeavyBilled (int bodyType);
bool isParrot (int bodyType);
bool isBigHeaded (int bodyType);
bool hasFacePatch (int bodyType);
bool isStoutBodied (int bodyType);
