/*
 * Checks how LanguageCatalogue maps language codes to entry indexes and how it answers when an
 * index, key, resource or system locale gives it nothing to match. Most tests ask the shared
 * catalogue, whose entry numbers are written out as expected values, so reordering the entries
 * means updating them. Two tests build small catalogues from their own JSON instead. The Linux
 * part changes the process environment for one case at a time and puts it back before the next.
 */
#include "bank/LanguageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
const LanguageCatalogue& catalogue() { return LanguageCatalogue::get(); }
} // namespace

struct FindCase
{
    const char* code;
    // Index of the entry in the catalogue, or -1 when nothing matches.
    int expected;
};

// Binds the suite to its parameter type; the cases come from the instantiation below, which has to
// use the same suite name.
class LanguageFind : public testing::TestWithParam<FindCase> {};

TEST_P (LanguageFind, MapsCodesToEntries)
{
    EXPECT_EQ (catalogue().find (juce::String::fromUTF8 (GetParam().code)), GetParam().expected) << GetParam().code;
}

// find drops encodings and modifiers and falls back from an unlisted region to the language:
// "en_US.UTF-8" gives 2, and fr-BE gives 7, while fr-CA has an entry of its own at 57. Bird-name
// lookup is stricter and gives no French name for fr-BE.
INSTANTIATE_TEST_SUITE_P (
    Codes, LanguageFind,
    testing::Values (
        FindCase { "es-AR", 0 }, FindCase { "es", 0 }, FindCase { "ES", 0 }, FindCase { "es-ES", 1 },
        FindCase { "es-MX", 0 }, FindCase { "en_US.UTF-8", 2 }, FindCase { "de_DE@euro", 8 },
        FindCase { "fr-CA", 57 }, FindCase { "fr-BE", 7 }, FindCase { "pt-BR", 12 }, FindCase { "pt-AO", 12 },
        FindCase { "  it_IT.UTF-8  ", 6 },
        // Chinese: the region rule applies only when "zh" stands alone before the region.
        FindCase { "zh-TW", 11 }, FindCase { "zh_HK", 11 }, FindCase { "ZH-mo", 11 }, FindCase { "zh-CN", 10 },
        FindCase { "zh-Hans-TW", 10 }, FindCase { "zh-Hant-CN", 11 },
        // Old and macro-language codes.
        FindCase { "nb-NO", 112 }, FindCase { "iw", 67 }, FindCase { "in-ID", 74 }, FindCase { "yi", 175 },
        FindCase { "tl-PH", 54 }, FindCase { "qu-PE", 17 }, FindCase { "yue-HK", 19 }, FindCase { "cmn", 18 },
        FindCase { "sr-Cyrl-RS", 174 }, FindCase { "tlh", 170 },
        // Nothing to match.
        FindCase { "", -1 }, FindCase { "   ", -1 }, FindCase { "@euro", -1 }, FindCase { "x", -1 }, FindCase { "xx-YY", -1 }));

TEST (LanguageCatalogue, LookupsByIndexFallBackToTheFirstEntry)
{
    EXPECT_EQ (catalogue().size(), 176);
    // Both sides of the valid range 0 to 175 are tried, -1 and 176, so the result of a failed find
    // can be passed straight to getOption.
    EXPECT_EQ (catalogue().getOption (-1).route, "es");
    EXPECT_EQ (catalogue().getOption (176).route, "es");
    EXPECT_EQ (catalogue().getOption (2).route, "en");
    EXPECT_EQ (catalogue().getText (500, "preview"), "Escuchar");
    EXPECT_EQ (catalogue().getText (2, "preview"), "Listen");
    // An unknown key gives an empty text; only the index falls back to the first entry, not the
    // key.
    EXPECT_EQ (catalogue().getText (2, "noSuchKey"), "");
    EXPECT_EQ (catalogue().getText (2, ""), "");
    EXPECT_EQ (catalogue().findExact ("EN"), 2);
    // findExact ignores capitals but does not cut off the region as find does.
    EXPECT_EQ (catalogue().findExact ("en-US"), -1);
}

TEST (LanguageCatalogue, UnparsableResourcesGiveAnEmptyCatalogue)
{
    const LanguageCatalogue empty (juce::var ("not an array"), juce::var());
    EXPECT_EQ (empty.size(), 0);
    // With no first entry to fall back on, getOption still has to return a usable option with an
    // empty route.
    EXPECT_EQ (empty.getOption (0).route, "");
    EXPECT_FALSE (empty.getOption (3).rtl);
    EXPECT_EQ (empty.find ("es"), -1);
    EXPECT_EQ (empty.getText (0, "preview"), "");
    // The system default is 0 even here, where find gives -1, so the index alone does not prove
    // that an entry exists.
    EXPECT_EQ (empty.findSystemDefault(), 0);
}

TEST (LanguageCatalogue, EntriesAreTakenAsTheyAre)
{
    const auto options = juce::JSON::parse (R"([{"route": "xx", "dir": "RTL"}, {"route": "yy", "tag": "yy-ZZ", "dir": "rtl"}, {"route": "xx"}])");
    const LanguageCatalogue small (options, juce::JSON::parse (R"({"yy": {"preview": "P"}})"));
    // The repeated route "xx" is kept as a third entry; duplicates are not merged.
    ASSERT_EQ (small.size(), 3);
    EXPECT_FALSE (small.getOption (0).rtl); // the direction is compared exactly
    EXPECT_TRUE (small.getOption (1).rtl);
    EXPECT_EQ (small.find ("yy-ZZ"), 1);
    EXPECT_EQ (small.getText (1, "preview"), "P");
    EXPECT_EQ (small.getText (0, "preview"), "");
}

#if JUCE_LINUX
namespace
{
/** Sets the locale variables for one case and restores them afterwards. */
struct ScopedLocale
{
    // The values passed to the constructor are matched to these names by position.
    static constexpr const char* names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

    // Takes at most four values. A null pointer unsets the variable, while an empty text sets it
    // to empty, which is a different case for the locale lookup.
    explicit ScopedLocale (std::initializer_list<const char*> values)
    {
        int i = 0;
        for (const auto* value : values)
        {
            const char* name = names[i++];
            // The old value is copied into a std::string before setenv runs, because the pointer
            // from getenv may not survive a change to the environment.
            if (const char* old = std::getenv (name))
                saved.emplace_back (name, old);
            else
                saved.emplace_back (name, std::nullopt);
            if (value != nullptr)
                setenv (name, value, 1);
            else
                unsetenv (name);
        }
    }

    ~ScopedLocale()
    {
        for (const auto& [name, value] : saved)
            if (value) setenv (name, value->c_str(), 1); else unsetenv (name);
    }

    // An empty optional records that the variable was unset, so the destructor removes it again
    // instead of leaving it set to an empty text.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};
} // namespace

TEST (LanguageCatalogue, SystemDefaultFollowsTheLinuxLocale)
{
    // The cases fix the precedence from left to right. With "pt_BR:en" in LANGUAGE, the Japanese
    // LC_ALL is ignored and the result is 12; "C.UTF-8" and "POSIX" name no language, so the
    // search goes on to nb_NO in LANG and gives 112.
    const struct { std::initializer_list<const char*> env; int expected; } cases[] = {
        // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        { { nullptr, nullptr, nullptr, "de_DE.UTF-8" }, 8 },
        { { nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8" }, 57 },
        { { nullptr, "ja_JP.UTF-8", "fr_CA.UTF-8", "de_DE.UTF-8" }, 5 },
        { { "pt_BR:en", "ja_JP.UTF-8", nullptr, nullptr }, 12 },
        { { "", "C.UTF-8", "POSIX", "nb_NO.UTF-8" }, 112 },
        { { nullptr, nullptr, nullptr, "zh_TW.UTF-8" }, 11 },
        { { "xx", nullptr, nullptr, "it_IT" }, 6 },
    };
    for (const auto& c : cases)
    {
        // Declared inside the loop so that each case starts from the original environment. The
        // cases can only pass if findSystemDefault reads the variables anew on each call.
        ScopedLocale locale (c.env);
        EXPECT_EQ (catalogue().findSystemDefault(), c.expected) << "LANG " << (std::getenv ("LANG") ? std::getenv ("LANG") : "");
    }
}
#endif
