#pragma once

#include "scene/SpeciesProfiles.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

/** The seven colours of one habitat's landscape, 0x00RRGGBB, drawn opaque unless given an alpha. */
struct LandscapePalette
{
    std::uint32_t sky, horizon, farRidge, midRidge, nearRidge, groundLight, groundDark;
};

const LandscapePalette& landscapePaletteOf (BackgroundKind kind);

/** Paints the whole landscape of a habitat into a w × h context: sky, sun, clouds, three ranges
    of hills, trees and the habitat's foreground. The same kind and size always give the same
    picture, because all scatter comes from hash01. */
void paintLandscape (juce::Graphics& g, float w, float h, BackgroundKind kind);

/** Fills one hill silhouette from a wavy top edge at base ± amplitude (fractions of h) down past
    the image's left, right and bottom edges by one pixel. */
void fillRidge (juce::Graphics& g, float w, float h, float base, float amplitude, float seed, juce::Colour colour);

/** A deterministic pseudo-random value in [0, 1), a multiple of 2^-24, for the integer n. */
float hash01 (std::uint32_t n);
