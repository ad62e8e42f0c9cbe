#pragma once

#include "text/FaceLibrary.h"
#include "text/Typeset.h"

#include <vector>

namespace typeset::detail
{
/** A stretch of text with one bidi level, one script and one face: what HarfBuzz shapes in one
    call. */
struct Item
{
    int start = 0, length = 0;
    int level = 0;
    hb_script_t script = HB_SCRIPT_LATIN;
    Face* face = nullptr;
};

/** The primary face of a juce::Font, the style and role to find fallback faces for, and the
    families that come before the Noto faces of each script. */
struct PrimaryFace
{
    Face* face = nullptr;
    FaceStyle style;
    FaceRole role = FaceRole::sans;
    std::vector<juce::String> fallbackFamilies;
};

struct Itemisation
{
    std::vector<Item> items; // logical order
    bool rightToLeft = false;
};

/** Splits text (code points, controls already made spaces) into items: FriBidi's embedding levels,
    HarfBuzz's scripts with neutral characters joining their neighbours, and a face per cluster
    (a base character with its marks and joiners) that has every character of it. */
Itemisation itemise (const std::vector<uint32_t>& text, const PrimaryFace& primary, Direction direction);

/** Items of the same level in visual order (rule L2 of the bidi algorithm). */
std::vector<size_t> visualOrder (const std::vector<Item>& items);
} // namespace typeset::detail
