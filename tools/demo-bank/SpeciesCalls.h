#pragma once

#include "CallSynth.h"

#include <vector>

/** One species of the demo bank: its names and the call synthesized for it. */
struct SpeciesCall
{
    const char* scientific;
    const char* name; // display name in the bank
    CallShape shape;
};

const std::vector<SpeciesCall>& speciesCalls();
