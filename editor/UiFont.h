#pragma once

#include <juce_graphics/juce_graphics.h>

/** The font of every text that the window draws: JUCE's default sans-serif at the height, with
    the window's fallback families for the scripts it lacks. The text layer (text/Typeset.h)
    draws it; where the Windows families of the list are not installed, as on Linux, the layer's
    own Noto fallback applies. */
juce::Font makeUiFont (float height, bool bold);
