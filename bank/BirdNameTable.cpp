/*
 * Turns parsed species records into a map of labels by scientific name and language code, then
 * looks names up in it.
 */
#include "bank/BirdNameTable.h"

namespace
{
struct Alias
{
    const char* tag;
    const char* route;
};

// Full tags whose names are stored under the catalogue's short route.
constexpr Alias birdNameAliases[] = {
    { "es-AR", "es" }, { "pt-BR", "pt" }, { "zh-Hans", "zh" }, { "pa-Guru", "pa" },
};
} // namespace

BirdNameTable::BirdNameTable (const juce::var& parsed)
{
    const auto* taxa = parsed["taxa"].getArray();
    if (taxa == nullptr)
        return;

    for (const auto& species : *taxa)
    {
        auto* labels = species["labels"].getDynamicObject();
        if (labels == nullptr)
            continue;

        // A species listed twice keeps one entry; later labels join it and replace those whose
        // code matches ignoring case.
        auto [entry, created] = namesByScientific.try_emplace (species["scientific"].toString(), juce::StringPairArray (true));
        juce::ignoreUnused (created);
        for (const auto& property : labels->getProperties())
            entry->second.set (property.name.toString(), property.value.toString());
    }
}

juce::String BirdNameTable::getLabel (const juce::String& scientific, const juce::String& code) const
{
    const auto entry = namesByScientific.find (scientific);
    if (entry == namesByScientific.end())
        return scientific;

    auto route = code.trim().replaceCharacter ('_', '-');
    // "pt_BR" is "pt-BR" by now and becomes "pt"; "es-MX" has no alias, so it must itself be a
    // stored key.
    for (const auto& alias : birdNameAliases)
        if (route.equalsIgnoreCase (alias.tag))
            route = alias.route;

    const auto& names = entry->second;
    // Indexing an absent key gives an empty string, so presence is tested first.
    return names.containsKey (route) ? names[route] : scientific;
}
