#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** Looking at painted pixels: where the ink is, and of which colour. */
namespace textimages
{
inline juce::Image blank (int width, int height)
{
    return juce::Image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
}

/** The smallest rectangle holding every pixel of area (the whole image when empty) that passes. */
inline juce::Rectangle<int> boundsOf (const juce::Image& image, std::function<bool (juce::Colour)> passes,
                                      juce::Rectangle<int> area = {})
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    area = area.isEmpty() ? image.getBounds() : area.getIntersection (image.getBounds());
    int left = area.getRight(), top = area.getBottom(), right = area.getX(), bottom = area.getY();

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (passes (pixels.getPixelColour (x, y)))
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x + 1);
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y + 1);
            }

    return right > left ? juce::Rectangle<int> (left, top, right - left, bottom - top) : juce::Rectangle<int>();
}

inline int count (const juce::Image& image, std::function<bool (juce::Colour)> passes, juce::Rectangle<int> area = {})
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    area = area.isEmpty() ? image.getBounds() : area.getIntersection (image.getBounds());
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += passes (pixels.getPixelColour (x, y)) ? 1 : 0;
    return n;
}

/** Any drawn pixel on a transparent image. */
inline bool isInk (juce::Colour c) { return c.getAlpha() > 60; }

inline juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area = {})
{
    return boundsOf (image, isInk, area);
}

/** A pixel close to colour (each channel within tolerance) and nearly opaque. */
inline std::function<bool (juce::Colour)> near (juce::Colour colour, int tolerance = 24)
{
    return [colour, tolerance] (juce::Colour c)
    {
        return c.getAlpha() > 200 && std::abs (c.getRed() - colour.getRed()) <= tolerance
            && std::abs (c.getGreen() - colour.getGreen()) <= tolerance
            && std::abs (c.getBlue() - colour.getBlue()) <= tolerance;
    };
}
} // namespace textimages
