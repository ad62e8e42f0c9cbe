#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One user-interface language. */
struct LanguageOption
{
    juce::String route;  // key of its texts and bird names; what "language.txt" and the state hold
    juce::String tag;    // BCP 47 tag
    juce::String native; // the language's own name for itself
    bool rtl = false;    // written right to left
};

/** The 176 user-interface languages and the 27 texts of each, from the embedded
    "language-options.json" and "vantles-copy.json".

    Built once on first use (from any thread) and read-only afterwards, so it may be read from any
    thread without a lock. Lookups never fail loudly: a bad index reads entry 0, a missing text is
    empty, an unknown code gives -1.
*/
class LanguageCatalogue
{
public:
    /** The process-wide catalogue. */
    static const LanguageCatalogue& get();

    /** A catalogue from parsed resources; options that are not an array give no entries. */
    LanguageCatalogue (const juce::var& options, const juce::var& copy);

    int size() const noexcept { return (int) options.size(); }
    const LanguageOption& getOption (int index) const noexcept;

    /** The first entry whose route or tag equals code ignoring case, else -1. */
    int findExact (const juce::String& code) const;

    /** The entry for a code or a locale name such as "en_US.UTF-8", after region, script and
        alias fallbacks; -1 when nothing matches. */
    int find (const juce::String& code) const;

    /** The entry for the system's language; 0 when nothing matches. */
    int findSystemDefault() const;

    /** The text of key in the entry's route; empty when either is missing. */
    juce::String getText (int index, const juce::String& key) const;

private:
    int findLinuxLocale() const;

    std::vector<LanguageOption> options;
    juce::var copy;
};
