#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace typeset::detail
{
/** Where a new line may start, by ICU's line breaking (dictionaries for Thai, Lao and Khmer):
    code-point indices in ascending order, the last one the text's length. */
std::vector<int> lineBreakOpportunities (const juce::String& text);

/** The boundaries between user-perceived characters (a base with its marks, a Brahmic
    conjunct's parts, a Thai consonant with its vowels), from 0 to the text's length: the only
    places where a text may be cut. */
std::vector<int> characterBoundaries (const juce::String& text);
} // namespace typeset::detail
