// Holds the embedded bird names against the published bird lists whose rows are kept beside this
// file (bird-name-reference.tsv): wherever a list names a species in a language, the table must
// carry one of the lists' names for it, written the way the language's own list writes it.
#include "BinaryData.h"
#include "BirdNameRoutes.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{
struct ListedName
{
    juce::String name, lists;

    bool fromIoc() const { return lists.contains ("IOC"); }

    /** Whether the list writes the name as its entry, not as a second name or a bracket's reading. */
    bool isEntryOf (const juce::String& list) const
    {
        auto entries = juce::StringArray::fromTokens (lists, ";", "");
        entries.trim();
        return entries.contains (list);
    }
};

using SpeciesRoute = std::pair<juce::String, juce::String>;
using Reference = std::map<SpeciesRoute, std::vector<ListedName>>;

const Reference& reference()
{
    static const Reference rows = []
    {
        Reference result;
        juce::StringArray lines;
        juce::File (BIRD_NAME_REFERENCE).readLines (lines);
        for (const auto& line : lines)
        {
            if (line.isEmpty() || line.startsWith ("#"))
                continue;
            const auto fields = juce::StringArray::fromTokens (line, "\t", "");
            if (fields.size() != 4)
            {
                ADD_FAILURE() << "not four columns: " << line;
                continue;
            }
            result[{ fields[0], fields[1] }].push_back ({ fields[2], fields[3] });
        }
        return result;
    }();
    return rows;
}

/** Route → scientific name → the name the embedded table ships. */
std::map<juce::String, std::map<juce::String, juce::String>> shippedNames()
{
    std::map<juce::String, std::map<juce::String, juce::String>> shipped;
    const auto parsed = juce::JSON::parse (juce::String::fromUTF8 (BinaryData::birdnames_json, BinaryData::birdnames_jsonSize));
    if (auto* taxa = parsed["taxa"].getArray())
        for (const auto& taxon : *taxa)
            if (auto* labels = taxon["labels"].getDynamicObject())
                for (const auto& label : labels->getProperties())
                    shipped[label.name.toString()][taxon["scientific"].toString()] = label.value.toString();
    return shipped;
}

const juce::String* shippedName (const std::map<juce::String, std::map<juce::String, juce::String>>& shipped,
                                 const SpeciesRoute& key)
{
    const auto route = shipped.find (key.second);
    if (route == shipped.end())
        return nullptr;
    const auto name = route->second.find (key.first);
    return name == route->second.end() ? nullptr : &name->second;
}

juce::String foldedCase (const juce::String& text)
{
    // ICU folds every script's capitals; the C library does so only for ASCII in the C locale.
    auto unicode = icu::UnicodeString::fromUTF8 (text.toRawUTF8());
    std::string folded;
    unicode.foldCase().toUTF8String (folded);
    return juce::String::fromUTF8 (folded.c_str());
}

/** The text without apostrophes, its hyphens read as the given joiner, its spaces single. */
juce::String withoutMarks (juce::String text, const juce::String& hyphenAs)
{
    for (const auto* apostrophe : { "'", "’", "‘", "ʼ" })
        text = text.replace (juce::String::fromUTF8 (apostrophe), "");
    for (const auto* hyphen : { "-", "‐", "‑", "–" })
        text = text.replace (juce::String::fromUTF8 (hyphen), hyphenAs);
    auto words = juce::StringArray::fromTokens (text, " ", "");
    words.removeEmptyStrings();
    return words.joinIntoString (" ");
}

/** Whether two names differ at most in capitals, apostrophes and hyphens (read as a space or as nothing). */
bool sameName (const juce::String& a, const juce::String& b)
{
    return foldedCase (withoutMarks (a, " ")) == foldedCase (withoutMarks (b, " "))
        || foldedCase (withoutMarks (a, "")) == foldedCase (withoutMarks (b, ""));
}

/** Whether two names of the same letters also have the same capitals. */
bool sameCapitals (const juce::String& a, const juce::String& b)
{
    return withoutMarks (a, "").removeCharacters (" ") == withoutMarks (b, "").removeCharacters (" ");
}

/** A deliberate exception to what the lists say, with its reason. */
struct Exception
{
    const char* scientific;
    const char* route;
    const char* name;
    const char* why;

    bool isFor (const SpeciesRoute& key) const { return key.first == scientific && key.second == route; }
};

// Rows of the lists that are no name in their language.
const Exception slips[] = {
    { "Anthus rubescens", "ml", "Buff-bellied Pipit", "the Malayalam entry gives English names" },
    { "Anthus rubescens", "ml", "American Pipit", "the Malayalam entry gives English names" },
    { "Corvus corax", "ml", "Common Raven", "the Malayalam entry gives English names" },
    { "Corvus corax", "ml", "Northern Raven", "the Malayalam entry gives English names" },
    { "Pica hudsonia", "ml", "American Magpie", "the Malayalam entry is the English name" },
    { "Catharus ustulatus", "uk", "Дрізд-короткодзьоб Cвенсона", "a Latin C inside the Cyrillic name" },
};

// Names written in other capitals than their list writes them.
const Exception otherCapitals[] = {
    { "Eudocimus ruber", "hu", "skarlátbatla", "the list capitalises this one Hungarian name that the language writes in lower case" },
};

/** Routes whose national lists write names in lower case, except for proper names within them. */
const std::set<juce::String> lowerCaseRoutes { "ca", "cs", "eo", "et", "fi", "hr", "hu", "lt", "nn", "no", "pl", "pt", "pt-PT",
                                               "sk", "sv", "uk" };

const std::vector<ListedName>* englishNames (const juce::String& scientific)
{
    const auto found = reference().find ({ scientific, "en" });
    return found == reference().end() ? nullptr : &found->second;
}

/** eBird gives the English name where a locale lacks a translation; that is no name in the language. */
bool isEnglishStandIn (const SpeciesRoute& key, const ListedName& row)
{
    if (key.second == "en" || row.fromIoc())
        return false;
    const auto* english = englishNames (key.first);
    if (english == nullptr)
        return false;
    for (const auto& name : *english)
        if (sameName (name.name, row.name))
            return true;
    return false;
}

bool isSlip (const SpeciesRoute& key, const ListedName& row)
{
    for (const auto& slip : slips)
        if (slip.isFor (key) && row.name == juce::String::fromUTF8 (slip.name))
            return true;
    return isEnglishStandIn (key, row);
}

std::vector<ListedName> acceptedNames (const SpeciesRoute& key, const std::vector<ListedName>& rows)
{
    std::vector<ListedName> accepted;
    for (const auto& row : rows)
        if (! isSlip (key, row))
            accepted.push_back (row);
    return accepted;
}

/** The routes the lists cover, and those of them that IOC covers. */
const std::set<juce::String>& listedRoutes (bool iocOnly)
{
    static const auto routes = []
    {
        std::pair<std::set<juce::String>, std::set<juce::String>> sets;
        for (const auto& [key, rows] : reference())
        {
            sets.first.insert (key.second);
            for (const auto& row : rows)
                if (row.fromIoc())
                    sets.second.insert (key.second);
        }
        return sets;
    }();
    return iocOnly ? routes.second : routes.first;
}

/** The list whose writing a route follows: IOC's, which takes each language's names from its
    national list, wherever IOC covers the route, else eBird's. */
bool routeFollowsIoc (const juce::String& route) { return listedRoutes (true).count (route) > 0; }

const ListedName* sameNameInRoutesList (const SpeciesRoute& key, const juce::String& shipped)
{
    const auto followsIoc = routeFollowsIoc (key.second);
    for (const auto& row : reference().at (key))
        if (row.isEntryOf (followsIoc ? "IOC 15.1" : "eBird") && ! isSlip (key, row) && sameName (row.name, shipped))
            return &row;
    return nullptr;
}

const char* otherCapitalsReason (const SpeciesRoute& key, const juce::String& shipped)
{
    for (const auto& entry : otherCapitals)
        if (entry.isFor (key) && shipped == juce::String::fromUTF8 (entry.name))
            return entry.why;
    return nullptr;
}
} // namespace

TEST (BirdNameReference, TheCopyOfTheListsIsComplete)
{
    std::set<juce::String> species, routes;
    for (const auto& [key, rows] : reference())
    {
        species.insert (key.first);
        routes.insert (key.second);
    }
    EXPECT_EQ (species.size(), 65u);
    EXPECT_EQ (routes.size(), 42u);
}

TEST (BirdNameReference, EveryListedSpeciesCarriesOneOfTheListsNames)
{
    const auto shipped = shippedNames();
    for (const auto& [key, rows] : reference())
    {
        const auto* name = shippedName (shipped, key);
        if (name == nullptr)
            continue;
        const auto accepted = acceptedNames (key, rows);
        const auto matches = std::any_of (accepted.begin(), accepted.end(), [name] (const ListedName& row) { return sameName (row.name, *name); });
        juce::StringArray listed;
        for (const auto& row : accepted)
            listed.add (row.name + " (" + row.lists + ")");
        EXPECT_TRUE (matches) << key.first << " / " << key.second << ": \"" << *name << "\" is not among "
                              << (listed.isEmpty() ? juce::String ("the lists' names, which have none in this language") : listed.joinIntoString (", "));
    }
}

TEST (BirdNameReference, NamesAreWrittenAsTheirRoutesListWritesThem)
{
    const auto hasCase = [] (juce::juce_wchar c) { return u_isULowercase ((UChar32) c) || u_isUUppercase ((UChar32) c); };
    for (const auto& [route, names] : shippedNames())
    {
        const auto lower = lowerCaseRoutes.count (route) > 0;
        if (! lower && listedRoutes (false).count (route) == 0)
            continue;
        for (const auto& [scientific, name] : names)
        {
            const SpeciesRoute key { scientific, route };
            if (const auto* row = reference().count (key) > 0 ? sameNameInRoutesList (key, name) : nullptr)
            {
                if (otherCapitalsReason (key, name) == nullptr)
                {
                    EXPECT_TRUE (sameCapitals (row->name, name)) << scientific << " / " << route << ": \"" << name << "\", the list writes \"" << row->name << "\"";
                }
            }
            else if (hasCase (name[0]))
            {
                EXPECT_EQ ((bool) u_isULowercase ((UChar32) name[0]), lower) << scientific << " / " << route << ": \"" << name << "\"";
            }
        }
    }
}

TEST (BirdNameReference, PartialRoutesCarryTheListedNamesUpToTheirCount)
{
    const auto shipped = shippedNames();
    for (const auto& [key, rows] : reference())
    {
        const auto limit = partialBirdNameCounts().find (key.second);
        if (limit == partialBirdNameCounts().end() || acceptedNames (key, rows).empty() || shippedName (shipped, key) != nullptr)
            continue;
        const auto route = shipped.find (key.second);
        const auto count = route == shipped.end() ? 0 : (int) route->second.size();
        EXPECT_EQ (count, limit->second) << key.second << " leaves out " << key.first << " with room for more names";
    }
}

TEST (BirdNameReference, SlipsOfTheListsAreRealRowsAndNeverShipped)
{
    const auto shipped = shippedNames();
    for (const auto& slip : slips)
    {
        const SpeciesRoute key { slip.scientific, slip.route };
        const auto found = reference().find (key);
        ASSERT_NE (found, reference().end()) << slip.scientific << " / " << slip.route;
        const auto slipName = juce::String::fromUTF8 (slip.name);
        EXPECT_TRUE (std::any_of (found->second.begin(), found->second.end(), [&] (const ListedName& row) { return row.name == slipName; }))
            << slip.name << " is not a row of the lists";
        const auto* name = shippedName (shipped, key);
        EXPECT_TRUE (name == nullptr || *name != slipName) << slip.name << ": " << slip.why;
    }
    for (const auto& entry : otherCapitals)
    {
        const SpeciesRoute key { entry.scientific, entry.route };
        const auto* name = shippedName (shipped, key);
        EXPECT_TRUE (name != nullptr && *name == juce::String::fromUTF8 (entry.name)) << entry.scientific << " / " << entry.route << ": " << entry.why;
    }
}
