#include "text/FaceChoice.h"

#include <juce_graphics/juce_graphics.h>

namespace typeset::detail
{
FaceRole roleOf (const juce::String& typefaceName)
{
    if (typefaceName == juce::Font::getDefaultSansSerifFontName())
        return FaceRole::sans;
    if (typefaceName == juce::Font::getDefaultSerifFontName())
        return FaceRole::serif;
    if (typefaceName == juce::Font::getDefaultMonospacedFontName())
        return FaceRole::monospaced;
    return FaceRole::named;
}

namespace
{
/** The family behind each default name: what JUCE's Windows font code names, and the Noto
    family of the same design that Linux has instead. */
juce::String defaultFamily (FaceRole role, FontPlatform platform)
{
    const auto windows = platform == FontPlatform::windows;

    switch (role)
    {
        case FaceRole::serif: return windows ? "Times New Roman" : "Noto Serif";
        case FaceRole::monospaced: return windows ? "Lucida Console" : "Noto Sans Mono";
        case FaceRole::sans:
        case FaceRole::named: break;
    }

    return windows ? "Verdana" : "Noto Sans";
}
} // namespace

std::vector<juce::String> roleFamilies (FaceRole role, FontPlatform platform,
                                        const std::vector<juce::String>& fallbackFamilies)
{
    std::vector<juce::String> families { defaultFamily (role, platform) };

    if (role == FaceRole::sans || role == FaceRole::named)
        families.insert (families.end(), fallbackFamilies.begin(), fallbackFamilies.end());

    // Where the Windows families are missing, Noto serves if it is installed.
    if (platform == FontPlatform::windows)
        families.push_back (defaultFamily (role, FontPlatform::linuxDesktop));

    return families;
}

FaceClass classifyFace (const std::array<uint8_t, 10>& panose, int ibmFamilyClass, bool symbolEncoding)
{
    // PANOSE family kinds: 2 Latin text, 3 hand-written, 4 decorative, 5 pictorial; for text,
    // serif styles 2 to 10 have serifs and 11 to 15 are sans-serif. IBM classes: 1 to 5 and 7
    // serif, 8 sans-serif, 9 ornamental, 10 script, 12 symbolic.
    const auto kind = panose[0];
    const auto serifStyle = panose[1];
    const auto ibmClass = (ibmFamilyClass >> 8) & 0xff;

    if (symbolEncoding || kind == 5 || ibmClass == 12)
        return FaceClass::symbol;
    if (kind == 3 || kind == 4 || ibmClass == 9 || ibmClass == 10)
        return FaceClass::decorative;
    if (kind == 2 && serifStyle >= 2 && serifStyle <= 10)
        return FaceClass::serif;
    if (kind == 2 && serifStyle >= 11 && serifStyle <= 15)
        return FaceClass::sans;
    if ((ibmClass >= 1 && ibmClass <= 5) || ibmClass == 7)
        return FaceClass::serif;
    if (ibmClass == 8)
        return FaceClass::sans;
    return FaceClass::unclassified;
}

namespace
{
int suitability (FaceClass faceClass, FaceRole role)
{
    const auto wanted = role == FaceRole::serif ? FaceClass::serif : FaceClass::sans;

    if (faceClass == wanted)
        return 3;
    if (faceClass == FaceClass::decorative)
        return 1;
    if (faceClass == FaceClass::symbol)
        return 0;
    return 2;
}
} // namespace

int pickSuitableFace (int numCandidates, FaceRole role, const std::function<std::optional<FaceClass> (int)>& classOf)
{
    constexpr int best = 3;
    int chosen = -1, chosenSuitability = -1;

    for (int i = 0; i < numCandidates && chosenSuitability < best; ++i)
    {
        if (const auto faceClass = classOf (i))
        {
            const auto s = suitability (*faceClass, role);
            if (s > chosenSuitability)
            {
                chosen = i;
                chosenSuitability = s;
            }
        }
    }

    return chosen;
}
} // namespace typeset::detail
