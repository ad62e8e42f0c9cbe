/*
 * Turns pointer and key input on a two-axis map into a played note and a parameter value, and
 * paints the result. The mouse reaches currentNote and timbre through updateFromPosition, the
 * arrow keys through stepNote and stepTone, and painting reads both fields back. retrigger then
 * brings heldNote, the note actually sounding, in line with currentNote, but only after
 * startPlaying has set playing. stopPlaying is the single way out of that state, whichever event
 * ends it.
 */
#include "editor/ScenePad.h"

#include "bank/LanguageCatalogue.h"
#include "editor/EditorPalette.h"
#include "editor/Look.h"
#include "editor/UiFont.h"
#include "engine/VantlesProcessor.h"
#include "text/Typeset.h"

using ScenePad = VantlesEditorParts::ScenePad;

ScenePad::ScenePad (VantlesProcessor& p, bool (*keyDownFunction) (int))
    : processor (p), isKeyDown (keyDownFunction)
{
    setComponentID ("xy");
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
    syncTimbre();
}

ScenePad::~ScenePad()
{
    stopPlaying();
}

juce::AudioProcessorParameter& ScenePad::toneParameter() const
{
    auto* tone = processor.apvts.getParameter ("tone");
    jassert (tone != nullptr); // the processor always declares it
    return *tone;
}

//==============================================================================
void ScenePad::applyLanguage (int languageIndex)
{
    const auto& catalogue = LanguageCatalogue::get();
    rtl = catalogue.getOption (languageIndex).rtl;
    title = catalogue.getText (languageIndex, "pad");
    const auto help = catalogue.getText (languageIndex, "padHelp");
    setTitle (title);
    setDescription (help);
    setTooltip (help);
    xLabel = "X" + separator + catalogue.getText (languageIndex, "note");
    yLabel = "Y" + separator + catalogue.getText (languageIndex, "tone");
    repaint();
}

void ScenePad::syncTimbre()
{
    const auto value = toneParameter().getValue();

    // While playing, timbre belongs to the pointer and keys, so changes of the parameter from
    // elsewhere are not taken over until play ends. The equality test saves a repaint on ticks
    // without a change.
    if (! playing && value != timbre)
    {
        timbre = value;
        repaint();
    }
}

//==============================================================================
juce::Rectangle<float> ScenePad::getPadArea() const
{
    const auto b = getLocalBounds().toFloat();
    // The margins are 9 px at each side, 27 px on top for the header and 21 px below for the
    // footer, so a 200 x 148 pad gives a map of 182 x 100. A pad too small for them gets an empty
    // map, not a negative one.
    return { b.getX() + 9.0f, b.getY() + 27.0f,
             juce::jmax (b.getWidth() - 18.0f, 0.0f), juce::jmax (b.getHeight() - 48.0f, 0.0f) };
}

// Sounds nothing by itself: heldNote stays -1 until retrigger runs. Call it only while idle, or a
// second change gesture opens inside the first.
void ScenePad::startPlaying()
{
    playing = true;
    toneParameter().beginChangeGesture();
}

void ScenePad::retrigger()
{
    // After a start heldNote is -1, which no currentNote equals, so the first call gets through;
    // later ones pass only when the note differs. A drag within one note therefore does not strike
    // it again.
    if (! playing || currentNote == heldNote)
        return;

    if (heldNote >= 0)
        processor.keyboardState.noteOff (midiChannel, heldNote, 0.0f);

    heldNote = currentNote;
    processor.keyboardState.noteOn (midiChannel, currentNote, noteOnVelocity);
}

void ScenePad::stopPlaying()
{
    // Several events can end the same play, such as a mouse-up followed by a focus loss. The early
    // return keeps the later ones from closing a gesture that is no longer open.
    if (! playing)
        return;

    if (heldNote >= 0)
        processor.keyboardState.noteOff (midiChannel, heldNote, 0.0f);

    heldNote = -1;
    playing = false;
    spaceHeld = false;
    toneParameter().endChangeGesture();
    repaint();
}

void ScenePad::updateFromPosition (juce::Point<float> position)
{
    const auto a = getPadArea();
    // A drag may leave the map; the pointer is held to the nearest edge, which keeps the note
    // within 36 to 84 and the tone within 0 to 1.
    const auto px = position.x < a.getX() ? a.getX() : juce::jmin (position.x, a.getRight());
    const auto py = position.y < a.getY() ? a.getY() : juce::jmin (position.y, a.getBottom());
    // The 48 is highestNote - lowestNote. On a map 182 px wide, a pointer 91 px in gives 24, so
    // note 60. The minimum divisor of 1 avoids a division by zero on an empty map.
    const auto fx = 48.0f * (px - a.getX()) / juce::jmax (a.getWidth(), 1.0f);
    const auto fy = (py - a.getY()) / juce::jmax (a.getHeight(), 1.0f);

    // roundToInt sends a pointer exactly between two notes to the even one.
    currentNote = lowestNote + juce::roundToInt (fx);
    // Screen y grows downwards, so it is inverted to put the full tone at the top. The parameter
    // is set before retrigger, so it already holds the new tone when the note-on goes out.
    timbre = 1.0f - fy;
    toneParameter().setValueNotifyingHost (timbre);
    retrigger();
    repaint();
}

//==============================================================================
void ScenePad::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isLeftButtonDown())
        return;

    // A note held by Space may still be sounding. Ending it first keeps the gestures paired and
    // clears spaceHeld, which would otherwise block the drag.
    stopPlaying();
    grabKeyboardFocus();
    startPlaying();
    updateFromPosition (e.position);
}

void ScenePad::mouseDrag (const juce::MouseEvent& e)
{
    if (playing && ! spaceHeld)
        updateFromPosition (e.position);
}

void ScenePad::mouseUp (const juce::MouseEvent&)
{
    // Presses of other buttons start nothing but still end here; the test keeps their release from
    // cutting off a note held by Space.
    if (! spaceHeld)
        stopPlaying();
}

bool ScenePad::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();

    if (code == juce::KeyPress::spaceKey)
    {
        // Key repeats of a held Space find the pad playing and change nothing. Space pressed
        // during a mouse play is also swallowed without setting spaceHeld, so the mouse-up still
        // ends that note.
        if (! playing)
        {
            startPlaying();
            spaceHeld = true;
            retrigger();
            repaint();
        }
        return true;
    }

    // Left is always the lower note, in both reading directions: the axis itself never flips.
    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
    {
        stepNote (code == juce::KeyPress::leftKey ? -1 : 1);
        return true;
    }

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        stepTone (code == juce::KeyPress::upKey ? toneKeyStep : -toneKeyStep);
        return true;
    }

    return false;
}

void ScenePad::stepNote (int delta)
{
    // At either end the note stays put: 84 + 1 gives 84 again, and retrigger leaves the sounding
    // note alone. While idle, the step only chooses the note that Space will play next.
    currentNote = juce::jlimit (lowestNote, highestNote, currentNote + delta);

    if (playing)
        retrigger();

    repaint();
}

void ScenePad::stepTone (float delta)
{
    timbre = juce::jlimit (0.0f, 1.0f, timbre + delta);

    // While playing, the step joins the open gesture; while idle, each step is a gesture of its own.
    auto& tone = toneParameter();
    if (! playing)
        tone.beginChangeGesture();

    tone.setValueNotifyingHost (timbre);

    if (! playing)
        tone.endChangeGesture();

    repaint();
}

bool ScenePad::keyStateChanged (bool keyWentDown)
{
    // The callback does not say which key changed, so Space itself is queried. Releasing an arrow
    // key while Space is down leaves the note sounding.
    if (! keyWentDown && spaceHeld && ! isKeyDown (juce::KeyPress::spaceKey))
    {
        stopPlaying();
        return true;
    }

    return false;
}

void ScenePad::focusGained (juce::Component::FocusChangeType)
{
    repaint();
}

void ScenePad::focusLost (juce::Component::FocusChangeType)
{
    // The release of Space would go to the newly focused component, so the note has to end now.
    // The repaint below is still needed when idle, to redraw the focus border.
    stopPlaying();
    repaint();
}

void ScenePad::visibilityChanged()
{
    if (! isShowing())
        stopPlaying();
}

// For example, note 60 with tone 0.5 reads "C3  /  50%"; the ends of the axis are C1 and C5.
juce::String ScenePad::readoutText (int note, float timbre)
{
    // Middle C is C3, as on the window's keyboard; a tone exactly between two per cents goes to
    // the even one.
    return juce::MidiMessage::getMidiNoteName (note, true, true, 3)
           + "  /  " + juce::String (juce::roundToInt (timbre * 100.0f)) + "%";
}

//==============================================================================
void ScenePad::paint (juce::Graphics& g)
{
    // Kept in a local until paint returns, so it outlives the three helper calls that draw the
    // text.
    const typeset::ScopedLanguage inWindowLanguage (Look::languageOf (*this));
    const auto b = getLocalBounds();
    const juce::Rectangle<float> panel (b.getX() + 0.7f, b.getY() + 0.7f,
                                        juce::jmax ((float) b.getWidth() - 1.4f, 0.0f),
                                        juce::jmax ((float) b.getHeight() - 1.4f, 0.0f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff363a43), panel.getTopLeft(),
                                             EditorPalette::background, panel.getBottomRight(), false));
    g.fillRoundedRectangle (panel, 5.0f);

    const bool focused = hasKeyboardFocus (false);
    g.setColour (focused ? EditorPalette::accent : EditorPalette::outline);
    g.drawRoundedRectangle (panel, 5.0f, focused ? 2.0f : 1.0f);

    juce::Rectangle<int> bands (b.getX() + 10, b.getY() + 2,
                                juce::jmax (b.getWidth() - 20, 0), juce::jmax (b.getHeight() - 4, 0));
    // The header takes its height first and the footer gets what remains: a pad 34 px high leaves
    // 30 px, split into 24 and 6.
    const auto header = bands.removeFromTop (juce::jmin (24, bands.getHeight()));
    const auto footer = bands.removeFromBottom (juce::jmin (17, bands.getHeight()));

    paintHeader (g, header);
    paintMap (g, getPadArea());
    paintFooter (g, footer);
}

// In right-to-left languages the texts swap sides; the axes themselves never flip.
void ScenePad::paintHeader (juce::Graphics& g, juce::Rectangle<int> header) const
{
    const auto half1 = header.getWidth() / 2;
    // The second half takes the odd pixel, so the two text areas meet without gap or overlap: 181
    // px splits into 90 and 91.
    const auto half2 = header.getWidth() - half1;
    const auto x0 = header.getX();

    g.setColour (EditorPalette::text);
    typeset::drawFittedText (g, title, makeUiFont (13.0f, true).withExtraKerningFactor (0.08f),
                             header.withX (rtl ? x0 + half2 : x0).withWidth (half1),
                             rtl ? juce::Justification::centredRight : juce::Justification::centredLeft, 1, 0.8f);

    g.setColour (EditorPalette::textDim);
    typeset::drawFittedText (g, yLabel, makeUiFont (12.0f, false),
                             header.withX (rtl ? x0 : x0 + half1).withWidth (half2),
                             rtl ? juce::Justification::centredLeft : juce::Justification::centredRight, 1, 0.8f);
}

void ScenePad::paintMap (juce::Graphics& g, juce::Rectangle<float> a) const
{
    const auto right = a.getRight();
    const auto bottom = a.getBottom();

    g.setColour (EditorPalette::background.withAlpha (0.5f));
    g.fillRect (a);

    // The inverse of updateFromPosition, but from the rounded note: the crosshair snaps to
    // semitones across and moves freely up and down.
    const auto mx = a.getX() + a.getWidth() * (float) (currentNote - lowestNote) / 48.0f;
    const auto my = a.getY() + a.getHeight() * (1.0f - timbre);

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (a.toNearestInt());

        g.setColour (EditorPalette::envelopeColour.withAlpha (0.12f));
        // The contours overlap the map at both ends so that it is filled throughout: the first
        // starts 0.24 of the height above the top, the last ends 0.32 below the bottom. The clip
        // cuts off the excess.
        for (int i = -4; i <= 10; ++i)
        {
            const auto y = a.getY() + (float) i * 0.14f * a.getHeight();
            juce::Path contour;
            contour.startNewSubPath (a.getX(), y + 0.32f * a.getHeight());
            contour.cubicTo (a.getX() + 0.44f * a.getWidth(), y + 0.52f * a.getHeight(),
                             right - 0.38f * a.getWidth(), y - 0.46f * a.getHeight(),
                             right + 4.0f, y - 0.08f * a.getHeight());
            g.strokePath (contour, juce::PathStrokeType (1.0f));
        }

        g.setColour (EditorPalette::textDim.withAlpha (0.2f));
        // Eight columns over 48 semitones make 6 per column, so every second line marks an octave
        // and the middle one is note 60. The rows below are 25% of the tone each.
        for (int j = 0; j <= 8; ++j)
        {
            const auto x = a.getX() + (float) j * a.getWidth() * 0.125f;
            g.drawLine (x, a.getY(), x, bottom, 1.0f);
        }
        for (int j = 0; j <= 4; ++j)
        {
            const auto y = a.getY() + (float) j * a.getHeight() * 0.25f;
            g.drawLine (a.getX(), y, right, y, 1.0f);
        }

        g.setColour (EditorPalette::accent.withAlpha (playing ? 0.7f : 0.34f));
        g.drawLine (mx, a.getY(), mx, bottom, 1.0f);
        g.drawLine (a.getX(), my, right, my, 1.0f);
    }

    // Outside the clip, so the ring may cross the area's edge.
    g.setColour (EditorPalette::accent);
    g.drawEllipse (mx - 6.0f, my - 6.0f, 12.0f, 12.0f, 1.8f);
    g.fillEllipse (mx - 2.0f, my - 2.0f, 4.0f, 4.0f);
}

void ScenePad::paintFooter (juce::Graphics& g, juce::Rectangle<int> footer) const
{
    const auto tw = footer.getWidth();
    // The readout keeps its 68 px before the label gets any: a 180 px footer leaves 112 for the
    // label, and one of 68 px or less leaves none.
    const auto fw = juce::jmin (tw, 68);
    const auto x0 = footer.getX();
    const auto font = makeUiFont (12.0f, false);

    g.setColour (EditorPalette::textDim);
    typeset::drawFittedText (g, xLabel, font, footer.withX (rtl ? x0 + fw : x0).withWidth (tw - fw),
                             rtl ? juce::Justification::centredRight : juce::Justification::centredLeft, 1, 0.8f);

    g.setColour (EditorPalette::accent);
    typeset::drawText (g, readoutText (currentNote, timbre), font, footer.withX (rtl ? x0 : x0 + tw - fw).withWidth (fw).toFloat(),
                       rtl ? juce::Justification::centredLeft : juce::Justification::centredRight, true);
}
