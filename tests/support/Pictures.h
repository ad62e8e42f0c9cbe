#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fixture
{
/** Writes image as a PNG at relativePath under the test's working folder (the build folder of
    its tests), creating folders on the way, so a person can look at what the test drew. */
bool writePicture (const juce::Image& image, const juce::String& relativePath);
} // namespace fixture
