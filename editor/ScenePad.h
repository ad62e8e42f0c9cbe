#pragma once

#include "editor/EditorParts.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

class VantlesProcessor;

/** The XY pad of the side column (component id "xy"): across, a note from 36 to 84; up, the
    "tone" parameter from 0 to 1.

    A left-button press starts the note under the pointer and a drag moves it, retriggering when
    the note changes; Space holds the current note, the arrow keys move the note and the tone.
    Notes go into the processor's keyboard state on channel 1 with velocity 0.86, the tone goes to
    the parameter with host notification.

    Promises: exactly while the pad plays, one change gesture of "tone" is open, and a pad note
    sounds only while it plays. Mouse-up, Space release, focus loss, hiding and destruction all
    stop it, so no note is left hanging and no gesture is left open. Message thread only.
*/
class VantlesEditorParts::ScenePad : public juce::Component,
                                     public juce::SettableTooltipClient
{
public:
    /** isKeyDown reports whether a key is held now (the editor passes
        juce::KeyPress::isKeyCurrentlyDown); the pad asks it whether Space is still down. */
    ScenePad (VantlesProcessor& processor, bool (*isKeyDown) (int keyCode));
    ~ScenePad() override;

    /** Relabels the pad for a language catalogue index and takes its reading direction. */
    void applyLanguage (int languageIndex);

    /** Follows the "tone" parameter while the pad is idle; called on every editor timer tick. */
    void syncTimbre();

    /** Ends the current gesture, if any: releases the note and closes the "tone" gesture. */
    void stopPlaying();

    int getCurrentNote() const noexcept  { return currentNote; }
    float getTimbre() const noexcept     { return timbre; }
    bool isPlaying() const noexcept      { return playing; }

    /** The footer's readout: the note name (middle C is C3) and the tone in per cent. */
    static juce::String readoutText (int note, float timbre);

    static constexpr int lowestNote = 36;
    static constexpr int highestNote = 84;
    static constexpr int midiChannel = 1;
    static constexpr float noteOnVelocity = 0.86f;
    static constexpr float toneKeyStep = 0.05f;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusGained (juce::Component::FocusChangeType) override;
    void focusLost (juce::Component::FocusChangeType) override;

private:
    juce::Rectangle<float> getPadArea() const;
    void startPlaying();
    void retrigger();
    void updateFromPosition (juce::Point<float> position);
    void stepNote (int delta);
    void stepTone (float delta);
    juce::AudioProcessorParameter& toneParameter() const;

    void paintHeader (juce::Graphics&, juce::Rectangle<int> header) const;
    void paintMap (juce::Graphics&, juce::Rectangle<float> area) const;
    void paintFooter (juce::Graphics&, juce::Rectangle<int> footer) const;

    VantlesProcessor& processor;
    bool (*isKeyDown) (int keyCode);
    int currentNote = 60;
    int heldNote = -1;
    float timbre = 0.5f;
    bool playing = false;
    bool spaceHeld = false;
    bool rtl = false;
    juce::String title, xLabel, yLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScenePad)
};
