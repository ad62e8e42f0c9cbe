#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The editor's fixed tables: the 13 faders in screen order, how they fall into the four
    sections, and the short fader labels of the two languages that have them. */
namespace editortables
{
constexpr int numFaders = 13;
constexpr int numSections = 4;

struct FaderSpec
{
    const char* id; // parameter id, component id and UI text key of the label
    bool isTime;    // shown in ms or s rather than as a percentage
};

inline constexpr std::array<FaderSpec, numFaders> faderSpecs { {
    { "tone", false }, { "vowel", false }, { "voice", false }, { "glide", true }, { "vibrato", false },
    { "attack", true }, { "release", true },
    { "drive", false }, { "echo", false }, { "time", true }, { "feedback", false }, { "space", false },
    { "gain", false },
} };

/** Exclusive end of each section's run of faders; section s starts where s - 1 ends. */
inline constexpr std::array<int, numSections> sectionEnds { 5, 7, 12, 13 };

inline constexpr std::array<const char*, numSections> sectionTitleKeys {
    "sectionVoice", "sectionEnvelope", "sectionEffects", "sectionOutput"
};

constexpr int sectionStart (int section) noexcept { return section == 0 ? 0 : sectionEnds[(size_t) section - 1]; }

constexpr int sectionOfFader (int fader) noexcept
{
    int s = 0;
    while (fader >= sectionEnds[(size_t) s])
        ++s;
    return s;
}

using ShortLabels = std::array<const char*, numFaders>;

/** Short labels for the routes "es" and "es-ES"; empty entries keep the full label. */
inline constexpr ShortLabels shortLabelsEs { "", "", "", "Desliz.", "", "", "Suelta", "Satur.", "", "Tiempo",
                                             "Retorno", "Reverb", "Nivel" };

/** Short labels for the route "en". */
inline constexpr ShortLabels shortLabelsEn { "", "", "Voice", "Glide", "", "Atk.", "Rel.", "Drive", "", "Time",
                                             "Feedbk.", "Reverb", "Gain" };

/** The short label of fader k in the language with this route: only "es", "es-ES" and "en"
    (exact, case-sensitive) have any; every other route gets empty ones. */
juce::String shortLabelFor (const juce::String& route, int fader);

/** A fader's value as shown: "50%", "250 ms" below one second, "1.50 s" from one second on. */
juce::String faderTextFromValue (bool isTime, double value);

/** A typed value back into the parameter's range: a percentage for amounts (with or without
    "%"), seconds for times unless the text says "ms"; "," counts as a decimal point. */
double faderValueFromText (bool isTime, const juce::String& text);
} // namespace editortables
