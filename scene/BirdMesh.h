#pragma once

#include "scene/BirdRenderer.h"
#include "scene/MeshPrimitives.h"
#include "scene/SpeciesProfiles.h"

#include <vector>

/** Refills triangles with the model of one frame: the bird of the profile in the pose, in model
    space, in drawing order. Keeps the list's capacity; the scene calls it on every painted frame. */
void buildBirdMesh (std::vector<MeshTriangle>& triangles, const SpeciesProfile& profile, const BirdPose& pose);
