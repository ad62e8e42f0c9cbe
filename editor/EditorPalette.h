#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The window's ten colours, all opaque. */
namespace EditorPalette
{
extern const juce::Colour background;     // darkest tone: combo faces, the pad's gradient end
extern const juce::Colour panel;          // the window's background tone
extern const juce::Colour raised;         // a combo box's face while held down
extern const juce::Colour text;           // cream main text
extern const juce::Colour textDim;        // secondary text
extern const juce::Colour outline;        // unfocused outlines
extern const juce::Colour accent;         // focus, chevrons, highlights; the voice section's colour
extern const juce::Colour envelopeColour; // the envelope section's colour
extern const juce::Colour effectsColour;  // the effects section's colour
extern const juce::Colour outputColour;   // the output section's colour
} // namespace EditorPalette

/** One colour per fader section: voice, envelope, effects, output. */
extern const std::array<juce::Colour, 4> sectionColours;

/** What joins two parts of a text on one line: " · ". */
extern const juce::String separator;
