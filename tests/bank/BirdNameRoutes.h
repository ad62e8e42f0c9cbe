// Which language routes the embedded bird-name table names: the routes that name all 65 species,
// and for every other route the most species it may name. Routes in neither list carry no names.
#pragma once

#include <juce_core/juce_core.h>

#include <map>

// Built on the first call and then shared, since a static inside an inline function is one object
// for the whole program. ResourceData.BirdNames wants a label for each of these routes on every
// taxon and then skips them in its count check, so a limit given below for a route listed here
// would have no effect there.
inline const juce::StringArray& fullBirdNameRoutes()
{
    static const juce::StringArray routes { "es", "es-ES", "en", "ru", "ja", "it", "fr", "de", "nl", "zh", "zh-Hant",
        "pt", "pt-PT", "ca", "cmn-Hans", "hr", "da", "eo", "fi", "fr-CA", "lt", "no", "pl", "sk", "sv", "tr", "uk", "sr-Latn" };
    return routes;
}

// Each number is a ceiling, not an exact count. A table with 60 Czech names passes against "cs"
// 64, but the reference test accepts a missing listed name only once the route has reached its
// number exactly.
inline const std::map<juce::String, int>& partialBirdNameCounts()
{
    // Routes are matched exactly, capitals included.
    static const std::map<juce::String, int> counts {
        { "eu", 32 }, { "gn", 10 }, { "yue-Hant", 15 }, { "ko", 33 }, { "af", 17 }, { "sq", 11 }, { "am", 1 },
        { "ar", 48 }, { "hy", 12 }, { "az", 20 }, { "be", 14 }, { "bn", 11 }, { "bs", 3 }, { "br", 39 },
        { "bg", 58 }, { "ceb", 3 }, { "cv", 10 }, { "co", 4 }, { "cs", 64 }, { "et", 60 }, { "fy", 33 },
        { "gl", 21 }, { "ka", 13 }, { "el", 33 }, { "gu", 3 }, { "ht", 9 }, { "haw", 1 }, { "he", 64 },
        { "hi", 51 }, { "hu", 64 }, { "is", 37 }, { "id", 30 }, { "ga", 39 }, { "jv", 3 }, { "kn", 5 },
        { "kk", 11 }, { "ku", 8 }, { "ckb", 3 }, { "ky", 5 }, { "lv", 57 }, { "li", 5 }, { "lb", 10 },
        { "mk", 24 }, { "mad", 1 }, { "mg", 8 }, { "ms", 16 }, { "ml", 17 }, { "mi", 6 }, { "mr", 8 },
        { "mn", 15 }, { "ne", 9 }, { "oc", 10 }, { "om", 2 }, { "os", 7 }, { "pap", 4 }, { "ps", 3 },
        { "fa", 59 }, { "pa", 2 }, { "ro", 15 }, { "se", 30 }, { "sa", 1 }, { "gd", 14 }, { "st", 2 },
        { "sd", 1 }, { "si", 1 }, { "sl", 41 }, { "so", 1 }, { "su", 2 }, { "sw", 7 }, { "tg", 1 },
        { "ta", 22 }, { "te", 2 }, { "th", 16 }, { "bo", 1 }, { "ti", 1 }, { "to", 1 }, { "ts", 1 },
        { "tyv", 1 }, { "udm", 6 }, { "uz", 11 }, { "vec", 7 }, { "vi", 27 }, { "cy", 63 }, { "sah", 5 },
        { "yo", 1 }, { "dsb", 3 }, { "hsb", 4 }, { "arz", 52 }, { "nn", 33 }, { "sc", 7 }
    };
    return counts;
}
