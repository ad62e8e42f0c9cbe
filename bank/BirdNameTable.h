#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** Common names of the bird species by scientific name and language route, from the embedded
    "bird-names.json". Read-only once built; a missing name gives the scientific name. */
class BirdNameTable
{
public:
    /** Builds the table from the parsed resource; anything unreadable leaves it empty. */
    explicit BirdNameTable (const juce::var& parsed);

    /** The species' common name in the language of code, else the scientific name itself. The
        scientific name is matched exactly; the code ignoring case, with a few tags mapped to the
        routes that store their names. */
    juce::String getLabel (const juce::String& scientific, const juce::String& code) const;

private:
    std::map<juce::String, juce::StringPairArray> namesByScientific;
};
