#include "editor/EditorTables.h"

namespace editortables
{
juce::String shortLabelFor (const juce::String& route, int fader)
{
    if (fader < 0 || fader >= numFaders)
        return {};

    // Exact comparison on purpose: a regional variant such as "en-GB" has its own texts, which
    // these abbreviations need not match.
    if (route == "es" || route == "es-ES")
        return juce::String::fromUTF8 (shortLabelsEs[(size_t) fader]);
    if (route == "en")
        return juce::String::fromUTF8 (shortLabelsEn[(size_t) fader]);
    return {};
}

juce::String faderTextFromValue (bool isTime, double value)
{
    // juce::roundToInt rounds halves to even, so 0.125 shows as 12%, not 13%.
    if (! isTime)
        return juce::String (juce::roundToInt (value * 100.0)) + "%";
    if (value < 1.0)
        return juce::String (juce::roundToInt (value * 1000.0)) + " ms";
    return juce::String (value, 2) + " s";
}

double faderValueFromText (bool isTime, const juce::String& text)
{
    const auto number = text.replace (",", ".").getDoubleValue();
    if (! isTime)
        return number / 100.0;
    return text.containsIgnoreCase ("ms") ? number / 1000.0 : number;
}
} // namespace editortables
