// Which faces each kind of the window's text gets: the family order for every default name on
// Windows and on Linux, the class that a face's OS/2 table gives it, and which covering face wins
// when no named family has the text. The same choice is made under Wine with a fonts folder of
// its own by tools/windows/check.sh.
#include "RoleFaces.h"
#include "text/FaceChoice.h"
#include "text/FaceLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using namespace typeset::detail;

// Reads the list back from the text layer's settings, so the tests see what the window uses and
// not a copy. Both tests that need it come through here, because gtest may run either one alone or
// first, and the call below has to precede the read.
const std::vector<juce::String>& windowFallbackFamilies()
{
    makeUiFont (12.0f, false); // hands the window's fallback families to the text layer
    return layerSettings().fallbackFamilies;
}

// One imagined machine: a platform and the names installed on it. The platform is a plain value
// handed to roleFamilies, so the Windows rows need neither Windows nor its fonts.
struct FamilyCase
{
    const char* what;
    FontPlatform platform;
    juce::String typefaceName;
    // A set, so the order in which a row writes these names means nothing; the order in the result
    // can come only from roleFamilies.
    std::set<juce::String> installed;
    std::vector<juce::String> expected; // the installed families in the order they are tried
};

TEST (FaceChoice, EachDefaultNameTriesItsPlatformsFamiliesInOrder)
{
    // JUCE's default names are placeholders, not families on disk. roleOf turns them, or a real
    // name such as "Barlow", into the role whose families are listed.
    const auto sans = juce::Font::getDefaultSansSerifFontName();
    const auto serif = juce::Font::getDefaultSerifFontName();
    const auto mono = juce::Font::getDefaultMonospacedFontName();
    const auto windows = FontPlatform::windows;
    const auto desktop = FontPlatform::linuxDesktop;

    // Many rows install a family that is missing from their expected list, which checks that the
    // role leaves it out: Times New Roman in the first row, Verdana in the Linux sans-serif one.
    const FamilyCase cases[] = {
        { "Windows sans-serif: JUCE's Verdana, the ten families, then Noto", windows, sans,
          { "Noto Sans", "Segoe UI Symbol", "Nirmala UI", "Segoe UI", "Verdana", "Times New Roman" },
          { "Verdana", "Segoe UI", "Nirmala UI", "Segoe UI Symbol", "Noto Sans" } },
        { "Windows sans-serif without Verdana: the first of the ten present leads", windows, sans,
          { "Noto Sans", "Gadugi", "Ebrima" }, { "Ebrima", "Gadugi", "Noto Sans" } },
        { "Windows sans-serif with only Noto", windows, sans, { "Noto Sans", "Noto Serif" }, { "Noto Sans" } },
        { "a family that is not installed falls back as the sans-serif does", windows, "Barlow",
          { "Segoe UI", "Verdana" }, { "Verdana", "Segoe UI" } },
        { "Windows serif: JUCE's Times New Roman, then Noto Serif, never the sans families", windows, serif,
          { "Segoe UI", "Noto Serif", "Times New Roman", "Verdana" }, { "Times New Roman", "Noto Serif" } },
        { "Windows serif with neither: a covering serif is looked for", windows, serif,
          { "Segoe UI", "Verdana", "Noto Sans" }, {} },
        { "Windows monospaced", windows, mono, { "Lucida Console", "Segoe UI", "Noto Sans Mono" },
          { "Lucida Console", "Noto Sans Mono" } },
        { "Linux sans-serif: Noto Sans, then the ten where someone installed them", desktop, sans,
          { "Noto Sans", "Verdana", "Segoe UI" }, { "Noto Sans", "Segoe UI" } },
        { "Linux serif", desktop, serif, { "Noto Serif", "Times New Roman", "Noto Sans" }, { "Noto Serif" } },
    };

    for (const auto& c : cases)
    {
        std::vector<juce::String> tried;
        // Keeps the order of roleFamilies and drops what the row has not installed. In the second
        // row the set holds Noto Sans, Gadugi and Ebrima, and the walk gives Ebrima, Gadugi, Noto
        // Sans. A family listed twice would be pushed twice and fail the comparison.
        for (const auto& family : roleFamilies (roleOf (c.typefaceName), c.platform, windowFallbackFamilies()))
            if (c.installed.count (family) != 0)
                tried.push_back (family);

        EXPECT_EQ (tried, c.expected) << c.what;
    }
}

// Pins the whole list, order included, because the rows above install only some of it: Malgun
// Gothic, for one, appears in none of them.
TEST (FaceChoice, TheWindowsFallbackListIsTheTenFamiliesInOrder)
{
    const std::vector<juce::String> expected { "Segoe UI",     "Nirmala UI",    "Ebrima", "Leelawadee UI",     "Microsoft YaHei UI",
                                               "Yu Gothic UI", "Malgun Gothic", "Gadugi", "Segoe UI Historic", "Segoe UI Symbol" };
    EXPECT_EQ (windowFallbackFamilies(), expected);
}

TEST (FaceChoice, ClassFromPanoseAndIbmClass)
{
    struct Case
    {
        // The first two PANOSE bytes. The second is a serif style only when the first is 2, Latin
        // text.
        uint8_t kind, serifStyle;
        // The OS/2 family class, with the class in the high byte and the subclass in the low one:
        // 0x0105 is class 1, subclass 5.
        int ibmClass;
        bool symbolEncoding;
        FaceClass expected;
    };

    // The rows pin both ends of each range of serif styles, 2 and 10 for serif, 11 and 15 for
    // sans, and the values just outside, 0 and 16. They also fix the precedence: symbol encoding,
    // then PANOSE, then the IBM class.
    const Case cases[] = {
        { 2, 2, 0, false, FaceClass::serif },         // cove serifs (Noto Serif)
        { 2, 10, 0, false, FaceClass::serif },        // triangle serifs
        { 2, 11, 0, false, FaceClass::sans },         // normal sans (Noto Sans)
        { 2, 15, 0, false, FaceClass::sans },         // rounded
        { 2, 0, 0, false, FaceClass::unclassified },  // text, serif style "any" (DejaVu Math TeX Gyre)
        { 2, 16, 0, false, FaceClass::unclassified }, // out of range
        { 0, 0, 0x0105, false, FaceClass::serif },    // PANOSE unset, IBM old-style serif
        { 0, 0, 0x0700, false, FaceClass::serif },    // IBM free-form serif
        { 0, 0, 0x0800, false, FaceClass::sans },
        { 2, 2, 0x0800, false, FaceClass::serif },    // PANOSE decides before the IBM class
        { 0, 0, 0x0600, false, FaceClass::unclassified },
        { 0, 0, 0, false, FaceClass::unclassified },
        { 3, 0, 0, false, FaceClass::decorative },
        { 4, 0, 0, false, FaceClass::decorative },
        { 0, 0, 0x0a00, false, FaceClass::decorative },
        { 5, 0, 0, false, FaceClass::symbol },
        { 0, 0, 0x0c00, false, FaceClass::symbol },
        { 2, 11, 0x0800, true, FaceClass::symbol },   // Microsoft symbol encoding outranks all
    };

    for (const auto& c : cases)
    {
        // The empty braces zero all ten bytes, so the rows differ only in the two set here.
        std::array<uint8_t, 10> panose {};
        panose[0] = c.kind;
        panose[1] = c.serifStyle;
        // The casts make the message print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ (classifyFace (panose, c.ibmClass, c.symbolEncoding), c.expected)
            << "PANOSE " << (int) c.kind << " " << (int) c.serifStyle << ", IBM class " << c.ibmClass;
    }
}

// Takes the class from real font files instead of hand-made bytes, so reading the tables is
// covered as well. The fonts must be installed at these paths.
TEST (FaceChoice, DebianFontFilesGetTheirClassAndFamily)
{
    struct Case
    {
        const char* file;
        const char* family;
        FaceClass expected;
    };

    const Case cases[] = {
        { "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "Noto Sans", FaceClass::sans },
        { "/usr/share/fonts/truetype/noto/NotoSerif-Italic.ttf", "Noto Serif", FaceClass::serif },
        { "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "DejaVu Serif", FaceClass::serif },
        { "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", FaceClass::sans },
        { "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf", "DejaVu Math TeX Gyre", FaceClass::unclassified },
    };

    // FreeType faces cannot outlive their library, so one is made before the loop and shared by
    // each face in it.
    const auto library = std::make_shared<FreeTypeLibrary>();

    for (const auto& c : cases)
    {
        // HarfBuzz returns its empty blob, not null, for a file it cannot read, so a failure can
        // show only in the checks that follow.
        const auto face = Face::create (library, hb_blob_create_from_file (c.file), 0);
        // ASSERT leaves the test at once, as the next lines dereference the face; the remaining
        // files are then not tried.
        ASSERT_NE (face, nullptr) << c.file;
        EXPECT_EQ (face->getFamilyName(), c.family);
        EXPECT_EQ (face->getFaceClass(), c.expected) << c.file;
    }
}

// pickSuitableFace asks for one candidate's class at a time and stops at the first that is ideal
// for the role. In the first row indices 0 to 2 are passed over and 3 is a serif: chosen 3, asked
// 4. In the second no serif turns up, so all four are asked and the sans at 2 wins over the symbol
// face at 0.
TEST (FaceChoice, TheCoveringFaceSuitsTheRole)
{
    using C = std::optional<FaceClass>;
    const C none = std::nullopt, serif = FaceClass::serif, sans = FaceClass::sans,
            other = FaceClass::unclassified, decorative = FaceClass::decorative, symbol = FaceClass::symbol;

    struct Case
    {
        const char* what;
        FaceRole role;
        std::vector<C> candidates; // in fontconfig's order; none lacks the text
        // An index into candidates, or -1 when none has the text, and the number of candidates
        // asked. Where the ideal class is found the count is the index plus one; otherwise it is
        // the number of candidates.
        int expected, expectedAsked;
    };

    const Case cases[] = {
        { "serif text passes a mathematics face and a sans for the first serif", FaceRole::serif,
          { other, sans, none, serif, serif }, 3, 4 },
        { "serif text with no serif takes the first text face", FaceRole::serif, { symbol, none, sans, other }, 2, 4 },
        { "interface text passes symbol and unclassified faces for a sans", FaceRole::sans,
          { symbol, other, serif, sans, sans }, 3, 4 },
        { "interface text takes a serif before a decorative face", FaceRole::sans, { decorative, serif }, 1, 2 },
        { "a symbol face serves when nothing else has the text", FaceRole::sans, { none, symbol }, 1, 2 },
        { "a named family's text wants a sans", FaceRole::named, { serif, sans }, 1, 2 },
        { "no candidate has the text", FaceRole::serif, { none, none }, -1, 2 },
        { "no candidates", FaceRole::sans, {}, -1, 0 },
    };

    for (const auto& c : cases)
    {
        int asked = 0;
        // Stands in for looking into a font: it answers from the row and counts the questions, so
        // a search that runs on past its answer fails even when the choice is right.
        const auto chosen = pickSuitableFace ((int) c.candidates.size(), c.role, [&] (int i)
        {
            ++asked;
            return c.candidates[(size_t) i];
        });

        EXPECT_EQ (chosen, c.expected) << c.what;
        EXPECT_EQ (asked, c.expectedAsked) << c.what;
    }
}

// Unlike the tests with made-up candidates, this one depends on the fonts installed where it runs.
// The expected names include the style, so a regular face in place of the bold or italic one fails
// too.
TEST (FaceChoice, LinuxDrawsEachRoleInNoto)
{
    const std::map<juce::String, juce::String> expected {
        { "interface", "Noto Sans Regular" },
        { "interface bold", "Noto Sans Bold" },
        { "interface devanagari", "Noto Sans Devanagari UI Regular" },
        { "title", "Noto Serif Bold" },
        { "scientific name", "Noto Serif Italic" },
    };

    // The samples drive the loop, and at() throws for a label the map lacks, so a new sample needs
    // an entry above before this test can pass.
    for (const auto& sample : roles::samples())
        EXPECT_EQ (roles::facesOf (sample), expected.at (sample.label)) << sample.label;
}
} // namespace
