/*
 * Defines the window's palette, the section colours picked from it and the text separator; as
 * namespace-scope objects, they must not be read by static initialisers in other source files,
 * whose order is unspecified.
 */
#include "editor/EditorPalette.h"

namespace EditorPalette
{
// Digits run alpha, red, green, blue: ff1a1d22 is opaque 26, 29, 34.
const juce::Colour background { 0xff1a1d22 };
const juce::Colour panel { 0xff24272d };
const juce::Colour raised { 0xff30343c };
const juce::Colour text { 0xfff8f0d9 };
const juce::Colour textDim { 0xffcac8c5 };
const juce::Colour outline { 0xff626872 };
const juce::Colour accent { 0xffe0ae91 };
const juce::Colour envelopeColour { 0xffabc0ce };
const juce::Colour effectsColour { 0xffc4b0d0 };
const juce::Colour outputColour { 0xffeac575 };
} // namespace EditorPalette

// Defined after the palette in this file, so it is initialised from it.
const std::array<juce::Colour, 4> sectionColours { EditorPalette::accent, EditorPalette::envelopeColour,
                                                   EditorPalette::effectsColour, EditorPalette::outputColour };

// The two escaped bytes are one UTF-8 character, so they need CharPointer_UTF8.
const juce::String separator { juce::CharPointer_UTF8 (" \xc2\xb7 ") };
