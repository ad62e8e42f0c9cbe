#pragma once

#include <juce_graphics/juce_graphics.h>

/** The brand images: square, transparent outside the drawing, in the window's palette. */
namespace brandart
{
constexpr int imageSize = 1254;

/** The window's colours that the artwork uses (the same values as the editor's palette). */
namespace colours
{
const juce::Colour background { 0xff1a1d22 };
const juce::Colour panel { 0xff24272d };
const juce::Colour raised { 0xff30343c };
const juce::Colour text { 0xfff8f0d9 };
const juce::Colour outline { 0xff626872 };
const juce::Colour accent { 0xffe0ae91 };
const juce::Colour envelope { 0xffabc0ce };
const juce::Colour effects { 0xffc4b0d0 };
const juce::Colour output { 0xffeac575 };
} // namespace colours

/** The studio's emblem: a round badge holding a landscape at dusk with a bird over the hills. */
juce::Image drawStudioEmblem();

/** The brand's mark: a perched songbird on a rounded tile. */
juce::Image drawBirdMark();
} // namespace brandart
