#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/** Which faces a text is drawn in, decided from family names and face classes alone, so that the
    same choice can be made for any platform's fonts. */
namespace typeset::detail
{
/** What a juce::Font's typeface name asks for: one of JUCE's three default names, or a family
    of its own. */
enum class FaceRole
{
    sans,
    serif,
    monospaced,
    named
};

FaceRole roleOf (const juce::String& typefaceName);

/** Whose fonts are installed: Linux has the Noto families through fontconfig's configuration;
    Windows has its own families in its fonts folder, and Noto only where someone installed it. */
enum class FontPlatform
{
    linuxDesktop,
    windows
};

#if JUCE_WINDOWS
constexpr auto thisPlatform = FontPlatform::windows;
#else
constexpr auto thisPlatform = FontPlatform::linuxDesktop;
#endif

/** The families that text of a default role is drawn in, best first: the first one installed is
    the primary face, and all but the first serve the characters the primary lacks, before the Noto
    faces of each script. The list starts with the family that JUCE itself gives the default name
    on Windows, or the Noto family of the same design on Linux; the sans-serif role then takes the
    window's fallback families, and on Windows Noto comes last. */
std::vector<juce::String> roleFamilies (FaceRole role, FontPlatform platform,
                                        const std::vector<juce::String>& fallbackFamilies);

/** How a face draws, as its OS/2 table declares it. */
enum class FaceClass
{
    serif,
    sans,
    unclassified, // a text face that says neither
    decorative,   // hand-written and display faces
    symbol        // pictures and symbols in place of letters
};

/** The class from the OS/2 table's PANOSE digits and IBM family class, and from whether the face
    maps its characters through the Microsoft symbol encoding. */
FaceClass classifyFace (const std::array<uint8_t, 10>& panose, int ibmFamilyClass, bool symbolEncoding);

/** Among candidate faces in the order fontconfig sorts them, the index of the one that suits text
    of the role best: for the serif role a serif, for the others a sans-serif, then any other text
    face, then decorative faces and symbol faces last; the first of equals wins. classOf gives a
    candidate's class, or nothing when it lacks the text; it is asked in order and no further than
    the first candidate that suits best. -1 when no candidate has the text. */
int pickSuitableFace (int numCandidates, FaceRole role, const std::function<std::optional<FaceClass> (int)>& classOf);
} // namespace typeset::detail
