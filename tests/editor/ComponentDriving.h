#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Helpers that drive components without a display: synthetic mouse events, a recorder of one
    parameter's gestures and values, and pixel counts of painted images. */
namespace driving
{
inline juce::MouseEvent mouseAt (juce::Component& component, juce::Point<float> position,
                                 juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), position, mods,
             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 1, false };
}

/** Writes what reaches one parameter's listeners as text: "[" and "]" for a gesture's begin and
    end, "t=0.50" for a value (two decimals). */
class ParameterLog : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterLog (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~ParameterLog() override { parameter.removeListener (this); }

    int openGestures() const noexcept { return begun - ended; }
    int gestureCount() const noexcept { return begun; }
    std::function<void (const juce::String&)> write;

private:
    void parameterValueChanged (int, float value) override
    {
        if (write)
            write ("t=" + juce::String (value, 2));
    }

    void parameterGestureChanged (int, bool starting) override
    {
        (starting ? begun : ended)++;
        if (write)
            write (starting ? "[" : "]");
    }

    juce::AudioProcessorParameter& parameter;
    int begun = 0, ended = 0;
};

/** A component painted into a fresh ARGB image of its size. */
inline juce::Image paintToImage (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    component.paint (g);
    return image;
}

/** How many pixels of area are within tolerance (per channel) of colour, alpha ignored. */
inline int countNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 40)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = pixels.getPixelColour (x, y);
            if (std::abs (c.getRed() - colour.getRed()) <= tolerance
                && std::abs (c.getGreen() - colour.getGreen()) <= tolerance
                && std::abs (c.getBlue() - colour.getBlue()) <= tolerance)
                ++count;
        }

    return count;
}
} // namespace driving
