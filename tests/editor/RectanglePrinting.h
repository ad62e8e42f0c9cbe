#pragma once

#include <juce_graphics/juce_graphics.h>

#include <ostream>

// Lets GoogleTest print rectangles as "x y w h" in failure messages.
namespace juce
{
inline void PrintTo (const Rectangle<int>& r, std::ostream* os) { *os << r.toString(); }
} // namespace juce
