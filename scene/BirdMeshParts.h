#pragma once

#include "scene/BirdRenderer.h"
#include "scene/MeshPrimitives.h"
#include "scene/SpeciesProfiles.h"

#include <cstring>
#include <vector>

/** The part builders that buildBirdMesh calls in drawing order. Each only appends to the list. */

/** True when the profile is the species of this scientific name; the names are compared byte
    for byte, so only that one row of the table matches. */
inline bool isSpecies (const SpeciesProfile& profile, const char* scientificName)
{
    return std::strcmp (profile.scientificName, scientificName) == 0;
}

/** Where the head of one build sits: its centre (always in the mid-plane z = 0) and radius. */
struct BirdHead
{
    float x, y, radius;
};

/** Both eyes, the far one first, each with its white, pupil, catchlight, brow and pale stripe. */
void addEyes (std::vector<MeshTriangle>& triangles, const BirdHead& head);

/** The crests, ear tufts and feather tufts of the species that carry them; nothing for the rest. */
void addHeadFeathers (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdHead& head);

/** The upper and lower mandibles rooted at anchor (the mouth opens with the pose's energy), or the
    flamingo's bent bill; always 100 triangles. */
void addBeak (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, MeshVector anchor, const BirdPose& pose);

/** Both wings, the far one first: folded along the flank at energy 0, spread and beating at 1.
    bodyHalfWidth is the body ellipsoid's z radius. 62 triangles for broad wings, else 50. */
void addWings (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, float bodyHalfWidth);

/** The seven-feather tail fan rooted at rootHeight, its tips raised by tipLift; 28 triangles,
    and 14 eye-spot ellipsoids more for the peafowl. */
void addTail (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, float rootHeight, float tipLift);

/** Both legs with their toes, the far one first; the flying types draw them up with the energy,
    the walkers stride. 200 triangles, 206 for the penguin. */
void addLegs (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose, float bodyHalfWidth);
