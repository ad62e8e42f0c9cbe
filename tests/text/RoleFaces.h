#pragma once

// The window's three kinds of text, each with the font the editor gives it, and which faces the
// text layer draws a sample of each in. The Linux tests and the Windows face check under Wine
// read the same samples.
#include "editor/UiFont.h"
#include "text/FontFace.h"
#include "text/Shaper.h"

#include <vector>

namespace roles
{
struct Sample
{
    const char* label;
    juce::Font font;
    juce::String text;
};

inline std::vector<Sample> samples()
{
    return {
        { "interface", makeUiFont (16.0f, false), "Quorrel Vantles" },
        { "interface bold", makeUiFont (12.0f, true), "ARDEMAR QUORREL" },
        { "interface devanagari", makeUiFont (16.0f, false), juce::String::fromUTF8 ("\xe0\xa4\xa7\xe0\xa5\x8d\xe0\xa4\xb5\xe0\xa4\xa8\xe0\xa4\xbf") },
        { "title", juce::Font (juce::Font::getDefaultSerifFontName(), 63.0f, juce::Font::bold), "Quorrel" },
        { "scientific name", juce::Font (juce::Font::getDefaultSerifFontName(), 16.0f, juce::Font::italic), "Ramphastos toco" },
    };
}

/** "Family Style" of every face the sample is drawn in, in visual order, joined by " + "; "none"
    when no face was found. */
inline juce::String facesOf (const Sample& sample)
{
    const auto line = typeset::detail::shapeLine (sample.text, sample.font, typeset::Direction::fromText);
    juce::StringArray faces;

    for (const auto& run : line->runs)
        if (const auto* face = dynamic_cast<const typeset::detail::Face*> (run.font.getTypefacePtr().get()))
            faces.addIfNotAlreadyThere (face->getFamilyName() + " " + face->getStyle());

    return faces.isEmpty() ? juce::String ("none") : faces.joinIntoString (" + ");
}
} // namespace roles
