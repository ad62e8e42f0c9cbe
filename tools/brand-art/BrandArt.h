#pragma once

#include "editor/EditorPalette.h"

#include <juce_graphics/juce_graphics.h>

/** The brand images: square, transparent outside the drawing, in the window's palette. */
namespace brandart
{
constexpr int imageSize = 1254;

/** The artwork is drawn in the window's own palette. */
namespace colours = EditorPalette;

/** The studio's emblem: a round badge holding a landscape at dusk with a bird over the hills. */
juce::Image drawStudioEmblem();

/** The brand's mark: a perched songbird on a rounded tile. */
juce::Image drawBirdMark();
} // namespace brandart
