#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The "species" choice: one entry per bank recording, or the single fallback entry of an empty
    bank.

    With two or more choices it is JUCE's choice parameter unchanged. JUCE spreads the choices over
    0 to 1 by dividing by the number of choices minus one, so a single choice would give hosts 0/0,
    NaN, for its value and default. With one choice every value therefore means index 0 and the
    normalised value 0, whatever a host sets, and every text the single choice. */
class SpeciesParameter : public juce::AudioParameterChoice
{
public:
    SpeciesParameter (const juce::StringArray& choices, int defaultIndex);

    const juce::NormalisableRange<float>& getNormalisableRange() const override;
    float getDefaultValue() const override;

private:
    bool singleChoice() const noexcept { return choices.size() < 2; }

    // Every conversion gives 0; the end of 1 only keeps the range's own invariant.
    const juce::NormalisableRange<float> onlyIndexZero { 0.0f, 1.0f,
                                                         [] (float, float, float) { return 0.0f; },
                                                         [] (float, float, float) { return 0.0f; },
                                                         [] (float, float, float) { return 0.0f; } };
    const float defaultNormalised; // through this class's own range
};
