#pragma once

#include "text/Typeset.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The vertical fader of the window's 13 parameter controls.

    It paints itself completely: a raised panel, the localised label fitted into the top (the
    short label, or two lines, when the fader is narrow), the value text at the bottom, a track
    with nine ticks and, as the thumb, a small bird beside the track whose wing flaps for a moment
    after every value change. The track area comes from the editor's Look (41 px below the top,
    31 px above the bottom); in right-to-left layouts the track moves to the left edge while the
    bird keeps facing right.

    The label is measured and laid out only on resize and language changes; paint scales the
    cached layout. updateWing repaints only when the wing moves, so idle faders cost nothing at
    the editor's 30 Hz. Message thread only.
*/
class BirdFader : public juce::Slider
{
public:
    BirdFader() = default;

    /** Component id, section colour and the fixed slider settings; once, before the attachment. */
    void configure (const juce::String& parameterId, juce::Colour sectionColour);

    /** The localised label and help, the reading direction and the short label (may be empty). */
    void setLabels (const juce::String& label, const juce::String& help, bool rightToLeft,
                    const juce::String& shortLabelText);

    /** Fits the label to the current width: full label, else short label, else the best split of
        it over two lines. */
    void layoutLabel();

    /** Stills the wing, e.g. after the attachment's initial value update. */
    void resetWing();

    /** One step of the wing animation at nowMs (juce::Time::getMillisecondCounterHiRes). */
    void updateWing (double nowMs);

    /** The label text the layout holds ("\n" between two lines), and whether paint draws that
        layout rather than fitted text. */
    juce::String getFittedLabel() const;
    const typeset::Block& getLabelLayout() const noexcept { return labelLayout; }
    bool isLabelLaidOut() const noexcept   { return labelUsesLayout; }
    float getWingLift() const noexcept     { return wingLift; }
    bool isRightToLeft() const noexcept    { return rtl; }

    /** The label as paint draws it when it is not laid out: fitted text, 11.5 px bold, over up
        to two lines squeezed to no less than 80 %. */
    typeset::FittedText getFallbackLabel() const;

    static constexpr double wingFadeMs = 480.0;

    //==============================================================================
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void startedDragging() override;
    void stoppedDragging() override;
    void valueChanged() override;

private:
    /** The top band of inner (the fader less 2 px all round) that holds the label. */
    static juce::Rectangle<int> labelAreaOf (juce::Rectangle<int> inner);

    void paintLabel (juce::Graphics&, juce::Rectangle<int> inner, juce::Rectangle<int> labelArea) const;
    void paintTrack (juce::Graphics&, float trackX) const;
    void paintBird (juce::Graphics&, juce::Rectangle<float> panel, float trackX) const;
    void drawBirdShape (juce::Graphics&) const;

    juce::String labelText;
    juce::String shortLabel;
    typeset::Block labelLayout;
    bool labelUsesLayout = false;
    bool rtl = false;
    juce::Colour accentColour;
    double lastChangeMs = -1000.0;
    float wingLift = 0.0f;
    bool dragging = false;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BirdFader)
};
