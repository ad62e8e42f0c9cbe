/*
 * Checks how BirdNameTable turns a scientific name and a language code into a label, using small
 * JSON texts written here instead of the bundled resource. Each test parses a text, builds its own
 * table from the result and calls getLabel. A lookup that finds nothing returns the scientific
 * name it was given, so a failed match shows up as that name and not as an empty text or an error.
 */
#include "bank/BirdNameTable.h"

#include <gtest/gtest.h>

namespace
{
// The three rows that the bundled table must carry, in the resource's own format.
const char* sampleTable = R"({
  "schema": 1, "fallback": "scientific", "credits": {},
  "taxa": [
    { "scientific": "Ramphastos toco", "labels": { "es": "Tucán toco", "es-ES": "Tucán toco", "en": "Toco Toucan", "ja": "オニオオハシ", "fr": "Toucan toco", "de": "Riesentukan", "zh": "托哥巨嘴鸟", "pa": "ਟੂਕਨ" } },
    { "scientific": "Turdus migratorius", "labels": { "es": "Zorzal americano", "es-ES": "Zorzal robín", "en": "American Robin", "ja": "コマツグミ", "fr": "Merle d’Amérique", "de": "Wanderdrossel" } },
    { "scientific": "Spheniscus magellanicus", "labels": { "es": "Pingüino de Magallanes", "es-ES": "Pingüino magallánico", "en": "Magellanic Penguin", "ja": "マゼランペンギン", "fr": "Manchot de Magellan", "de": "Magellanpinguin" } },
    { "scientific": "Bubo bubo", "labels": "not an object" }
  ] })";
} // namespace

TEST (BirdNameTable, LooksUpByExactScientificNameAndCaseFreeCode)
{
    // The sample holds accented and non-Latin letters, so it has to be read explicitly as UTF-8;
    // JUCE's plain const char* constructor is meant for ASCII.
    const BirdNameTable table (juce::JSON::parse (juce::String::fromUTF8 (sampleTable)));
    const struct { const char* scientific; const char* code; const char* expected; } cases[] = {
        { "Ramphastos toco", "es", "Tucán toco" },
        { "Ramphastos toco", "ES", "Tucán toco" },
        { "Ramphastos toco", "es-AR", "Tucán toco" },
        { "Ramphastos toco", " es_AR ", "Tucán toco" },
        { "Ramphastos toco", "en", "Toco Toucan" },
        { "Ramphastos toco", "de", "Riesentukan" },
        { "Ramphastos toco", "zh-Hans", "托哥巨嘴鸟" },
        { "Ramphastos toco", "pa-Guru", "ਟੂਕਨ" },
        { "Ramphastos toco", "ach", "Ramphastos toco" },  // a route without names
        { "Ramphastos toco", "fr-BE", "Ramphastos toco" }, // no regional fallback
        { "Ramphastos toco", "de-CH", "Ramphastos toco" },
        { "ramphastos toco", "es", "ramphastos toco" },    // the species is case-sensitive
        { "Turdus migratorius", "es", "Zorzal americano" },
        { "Turdus migratorius", "es-ES", "Zorzal robín" }, // no fallback between es and es-ES
        { "Turdus migratorius", "fr", "Merle d’Amérique" },
        { "Turdus migratorius", "ja", "コマツグミ" },
        { "Spheniscus magellanicus", "ja", "マゼランペンギン" },
        { "Spheniscus magellanicus", "es-ES", "Pingüino magallánico" },
        { "Bubo bubo", "en", "Bubo bubo" },                // labels that are no object are skipped
        { "Passer domesticus", "en", "Passer domesticus" },
        { "", "en", "" },
    };
    // The codes es-AR, zh-Hans and pa-Guru reach a name because the catalogue gives them as the
    // tags of es, zh and pa; fr-BE and de-CH are regional codes that must not borrow the name of
    // fr or de.
    for (const auto& c : cases)
        EXPECT_EQ (table.getLabel (juce::String::fromUTF8 (c.scientific), c.code), juce::String::fromUTF8 (c.expected))
            << c.scientific << " / " << c.code;
}

TEST (BirdNameTable, UnreadableResourcesGiveScientificNames)
{
    // Each text breaks the expected shape at some level: no object at the top, taxa that is no
    // array, or array elements that are no objects. None of them may stop the table from being
    // built.
    for (const auto* text : { "", "[]", "{\"taxa\": 3}", "{\"taxa\": [1, 2]}" })
    {
        const BirdNameTable table (juce::JSON::parse (text));
        EXPECT_EQ (table.getLabel ("Ramphastos toco", "es"), "Ramphastos toco") << text;
    }
}
