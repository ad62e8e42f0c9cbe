#include "bank/LanguageCatalogue.h"

#include "BinaryData.h"

#include <cstdlib>

namespace
{
struct Alias
{
    const char* primary;
    const char* code;
};

// Old, macro-language and script-less codes that name a catalogue entry under another code.
constexpr Alias languageAliases[] = {
    { "nb", "no" },   { "iw", "he" },         { "in", "id" },         { "yi", "ydd" },     { "tl", "fil" },
    { "qu", "quz" },  { "yue", "yue-Hant" },  { "cmn", "cmn-Hans" },  { "sr", "sr-Latn" }, { "tlh", "tlh-Latn" },
};

juce::var parseResource (const char* data, int size)
{
    return juce::JSON::parse (juce::String::fromUTF8 (data, size));
}

/** "en_US.UTF-8@euro" -> "en-US": underscores become hyphens, encoding and modifier go. */
juce::String normalise (const juce::String& code)
{
    auto s = code.trim().replaceCharacter ('_', '-');
    s = s.upToFirstOccurrenceOf (".", false, false);
    return s.upToFirstOccurrenceOf ("@", false, false);
}

const LanguageOption& emptyOption()
{
    static const LanguageOption empty;
    return empty;
}
} // namespace

const LanguageCatalogue& LanguageCatalogue::get()
{
    static const LanguageCatalogue catalogue (
        parseResource (BinaryData::languageoptions_json, BinaryData::languageoptions_jsonSize),
        parseResource (BinaryData::vantlescopy_json, BinaryData::vantlescopy_jsonSize));
    return catalogue;
}

LanguageCatalogue::LanguageCatalogue (const juce::var& parsedOptions, const juce::var& parsedCopy)
    : copy (parsedCopy)
{
    if (const auto* entries = parsedOptions.getArray())
    {
        options.reserve ((size_t) entries->size());
        for (const auto& entry : *entries)
            options.push_back ({ entry["route"].toString(), entry["tag"].toString(), entry["native"].toString(),
                                 entry["dir"].toString() == "rtl" });
    }
}

const LanguageOption& LanguageCatalogue::getOption (int index) const noexcept
{
    if (options.empty())
        return emptyOption();
    return (size_t) index < options.size() ? options[(size_t) index] : options.front();
}

int LanguageCatalogue::findExact (const juce::String& code) const
{
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].route.equalsIgnoreCase (code) || options[i].tag.equalsIgnoreCase (code))
            return (int) i;
    return -1;
}

int LanguageCatalogue::find (const juce::String& code) const
{
    const auto s = normalise (code);

    // Drop subtags from the end until something matches; Chinese regions that write
    // Traditional characters map to the Traditional entry once only "zh" is left before them.
    for (auto t = s; t.isNotEmpty();)
    {
        if (const auto index = findExact (t); index >= 0)
            return index;
        if (! t.containsChar ('-'))
            break;

        const auto head = t.upToLastOccurrenceOf ("-", false, false);
        const auto tail = t.fromLastOccurrenceOf ("-", false, false);
        if (head.equalsIgnoreCase ("zh")
            && (tail.equalsIgnoreCase ("TW") || tail.equalsIgnoreCase ("HK") || tail.equalsIgnoreCase ("MO")))
            return findExact ("zh-Hant");
        t = head;
    }

    const auto primary = s.upToFirstOccurrenceOf ("-", false, false).toLowerCase();
    for (const auto& alias : languageAliases)
        if (primary == alias.primary)
            return findExact (alias.code);
    return -1;
}

int LanguageCatalogue::findLinuxLocale() const
{
    // The order gettext follows: the first entry of LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
    // "C" and "POSIX" name no language, so they are passed over.
    const auto firstOf = [] (const char* name) {
        const char* value = std::getenv (name);
        return value == nullptr ? juce::String() : juce::String::fromUTF8 (value).upToFirstOccurrenceOf (":", false, false);
    };

    for (const auto* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        const auto locale = firstOf (variable);
        const auto language = normalise (locale);
        if (language.isEmpty() || language == "C" || language == "POSIX")
            continue;
        if (const auto index = find (locale); index >= 0)
            return index;
    }
    return -1;
}

int LanguageCatalogue::findSystemDefault() const
{
   #if JUCE_LINUX || JUCE_BSD
    // JUCE reports glibc's descriptive names here ("American English"), which match no code,
    // so the locale variables that Linux programs follow come first.
    if (const auto index = findLinuxLocale(); index >= 0)
        return index;
   #endif

    if (const auto index = find (juce::SystemStats::getDisplayLanguage()); index >= 0)
        return index;
    return juce::jmax (0, find (juce::SystemStats::getUserLanguage() + "-" + juce::SystemStats::getUserRegion()));
}

juce::String LanguageCatalogue::getText (int index, const juce::String& key) const
{
    const auto& option = getOption (index);
    if (option.route.isEmpty() || key.isEmpty())
        return {};
    return copy[juce::Identifier (option.route)][juce::Identifier (key)].toString();
}
