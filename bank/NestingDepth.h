#pragma once

#include <cstddef>

/** Depth checks for outside text before JUCE parses it. JUCE's JSON and XML parsers recurse once
    per level of nesting with no limit, so a few hundred kilobytes of brackets or tags overflow
    the stack; the instrument's own files never nest more than a few levels. */
namespace nesting
{
constexpr int maxDepth = 64;

/** True when the JSON text's arrays and objects (outside strings) nest at most maxDepth deep. */
bool jsonWithinDepth (const char* text, size_t size) noexcept;

/** True when the XML text's elements nest at most maxDepth deep. */
bool xmlWithinDepth (const char* text, size_t size) noexcept;
} // namespace nesting
