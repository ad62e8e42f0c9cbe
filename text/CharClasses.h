#pragma once

#include <juce_core/juce_core.h>

namespace typeset::detail
{
/** Characters that draw nothing and that HarfBuzz drops (joiners, variation selectors, bidi
    controls, soft hyphens): a face need not have them. */
inline bool isDefaultIgnorable (juce::juce_wchar c) noexcept
{
    return c == 0x00ad || c == 0x034f || c == 0x061c || (c >= 0x115f && c <= 0x1160)
        || (c >= 0x17b4 && c <= 0x17b5) || (c >= 0x180b && c <= 0x180f) || (c >= 0x200b && c <= 0x200f)
        || (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c == 0x3164
        || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c == 0xffa0 || (c >= 0xe0000 && c <= 0xe0fff);
}

/** Space, no-break space and the other white space that may end a line without ink. */
inline bool isBlank (juce::juce_wchar c) noexcept
{
    return juce::CharacterFunctions::isWhitespace (c) || c == 0x00a0 || c == 0x202f || c == 0x3000;
}
} // namespace typeset::detail
