/*
 * Joins recordings to the model table and answers questions about body types: a recording's names
 * pick a profile row, and the row's body type then picks habitat, leg length and the yes-or-no
 * traits that the mesh builders branch on. The functions keep no state and read constant tables,
 * so they may be called in any order. A missing profile or a body type outside 0 to 38 gets a
 * default answer instead of an out-of-range table read.
 */
#include "scene/SpeciesProfiles.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace
{
bool isOneOf (int bodyType, std::initializer_list<int> types)
{
    return std::find (types.begin(), types.end(), bodyType) != types.end();
}

bool isKnownBodyType (int bodyType)
{
    return bodyType >= 0 && bodyType < numBodyTypes;
}
} // namespace

const SpeciesProfile* findSpeciesProfile (const juce::String& scientificName, const juce::String& displayName)
{
    // Names are matched byte for byte: no case folding and no trimming, so a bank's catalogue
    // must carry the scientific name exactly as the table does.
    const bool byScientificName = scientificName.isNotEmpty();
    const char* key = byScientificName ? scientificName.toRawUTF8() : displayName.toRawUTF8();

    for (const auto& row : speciesProfiles)
        if (std::strcmp (byScientificName ? row.scientificName : row.commonName, key) == 0)
            return &row;

    // A non-empty scientific name that matches no row ends here; the display name is not tried as
    // a second chance.
    return nullptr;
}

BackgroundKind backgroundKindOf (const SpeciesProfile* profile)
{
    if (profile == nullptr || ! isKnownBodyType (profile->bodyType))
        return BackgroundKind::woodland;

    return bodyTypeTraits[profile->bodyType].backgroundKind;
}

float legHeight (int bodyType)
{
    // Body types 39 and -1 both take the fallback, 0.39, rather than indexing outside the table.
    return isKnownBodyType (bodyType) ? bodyTypeTraits[bodyType].legHeight : 0.39f;
}

// The sets overlap: 31, for example, is tall, wading, long-necked, soaring and broad-winged at
// once.
bool isWalker (int bodyType)       { return isOneOf (bodyType, { 21, 22 }); }
bool isTallType (int bodyType)     { return isOneOf (bodyType, { 23, 28, 31, 38 }); }
bool isWader (int bodyType)        { return isOneOf (bodyType, { 19, 23, 25, 26, 31 }); }
bool isLongNecked (int bodyType)   { return isOneOf (bodyType, { 23, 25, 28, 29, 31, 38 }); }
bool isSoaring (int bodyType)      { return isOneOf (bodyType, { 27, 31, 33 }); }
bool isBroadWinged (int bodyType)  { return isOneOf (bodyType, { 12, 25, 27, 31 }); }
bool isNarrowWinged (int bodyType) { return isOneOf (bodyType, { 14, 17, 33 }); }
bool isHeavyBilled (int bodyType)  { return isOneOf (bodyType, { 24, 25, 27, 34, 35 }); }
bool isParrot (int bodyType)       { return isOneOf (bodyType, { 34, 35 }); }
bool isBigHeaded (int bodyType)    { return isOneOf (bodyType, { 16, 24, 34, 35 }); }
bool hasFacePatch (int bodyType)   { return isOneOf (bodyType, { 16, 22, 24, 29, 32, 34, 35 }); }
bool isStoutBodied (int bodyType)  { return isOneOf (bodyType, { 2, 8, 20, 32 }); }
