/*
 * Gives a lone choice its constant-zero range and keeps the default in normalised form.
 */
#include "engine/SpeciesParameter.h"

// onlyIndexZero is declared before defaultNormalised, so convertTo0to1 already finds it built.
SpeciesParameter::SpeciesParameter (const juce::StringArray& choiceNames, int defaultIndex)
    : juce::AudioParameterChoice (juce::ParameterID { "species", 1 }, "Especie", choiceNames, defaultIndex),
      defaultNormalised (convertTo0to1 ((float) defaultIndex))
{
}

const juce::NormalisableRange<float>& SpeciesParameter::getNormalisableRange() const
{
    return singleChoice() ? onlyIndexZero : juce::AudioParameterChoice::getNormalisableRange();
}

float SpeciesParameter::getDefaultValue() const
{
    return defaultNormalised;
}
