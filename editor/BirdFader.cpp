/*
 * A slider that draws itself as a track with a bird for a thumb. Label text goes from setLabels to
 * layoutLabel, which measures it, caches a layout and decides whether paint scales that cache or
 * falls back to fitted text; resized repeats this for a new width. Value changes and drags only
 * record a time and the dragging flag. updateWing turns those into wingLift and asks for a
 * repaint, and drawBirdShape bends the wing by it. The time given to updateWing must come from the
 * same clock as nowMs, or the fade is measured wrongly.
 */
#include "editor/BirdFader.h"

#include "editor/EditorPalette.h"
#include "editor/Look.h"
#include "editor/UiFont.h"

#include <cmath>

namespace
{
double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

/** The split of text at one of its inner spaces whose wider line is narrowest, provided that line
    is narrower than the whole text; empty when no split does better. The leftmost of equal splits
    wins, because a later one must be strictly narrower to replace it. */
template <typename WidthOf>
juce::String bestTwoLineSplit (const juce::String& text, WidthOf widthOf)
{
    juce::String best;
    auto bestWidth = widthOf (text);

    // The limits keep at least one character on either side of the space. Counting one unit per
    // character, "Reverb pre delay" breaks at 6 into widths 6 and 9, then at 10 into 10 and 5; 9
    // beats the whole 16 but 10 does not beat 9, so "Reverb" over "pre delay" is kept.
    for (int i = 1; i <= text.length() - 2; ++i)
    {
        if (! juce::CharacterFunctions::isWhitespace (text[i]))
            continue;

        const auto left = text.substring (0, i).trimEnd();
        const auto right = text.substring (i + 1).trimStart();
        const auto wider = juce::jmax (widthOf (right), widthOf (left));

        if (wider < bestWidth)
        {
            best = left + "\n" + right;
            bestWidth = wider;
        }
    }

    return best;
}
} // namespace

//==============================================================================
void BirdFader::configure (const juce::String& parameterId, juce::Colour sectionColour)
{
    setComponentID (parameterId);
    accentColour = sectionColour;
    setSliderStyle (juce::Slider::LinearVertical);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setSliderSnapsToMousePosition (true);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
}

void BirdFader::setLabels (const juce::String& label, const juce::String& help, bool rightToLeft,
                           const juce::String& shortLabelText)
{
    labelText = label;
    shortLabel = shortLabelText;
    rtl = rightToLeft;
    layoutLabel();
    setTitle (label);
    setDescription (help);
    setTooltip (label + "\n" + help);
    repaint();
}

void BirdFader::layoutLabel()
{
    // The language is set before the font is made and measured. paint sets the same one, so
    // measured and drawn text agree.
    const typeset::ScopedLanguage inWindowLanguage (VantlesEditorParts::Look::languageOf (*this));
    // Cleared first, so the early return below sends paintLabel to the fallback instead of a
    // layout made for another width or text.
    labelUsesLayout = false;
    const auto avail = getWidth() - 7;

    // Too narrow for any label: paint falls back to fitted text.
    if (avail <= 4 || labelText.isEmpty())
        return;

    const auto font = makeUiFont (avail < 48 ? 11.8f : 13.5f, true);
    const auto widthOf = [&font] (const juce::String& s) { return typeset::getStringWidth (font, s); };

    auto text = labelText;
    if (widthOf (text) > (float) avail && shortLabel.isNotEmpty())
        text = shortLabel;

    if (widthOf (text) > (float) avail)
    {
        const auto split = bestTwoLineSplit (text, widthOf);
        if (split.isNotEmpty())
            text = split;
    }

    // With 40 px available, a layout 57 px wide passes the test below (0.7 * 57 = 39.9) and one of
    // 58 px does not (40.6), which leaves the label to getFallbackLabel.
    labelLayout = typeset::Block (text, font, 8192.0f, juce::Justification::centred);

    // Squeezing the layout to 70 % of its width is acceptable; beyond that, fitted text reads better.
    labelUsesLayout = 0.7f * labelLayout.getWidth() <= (float) avail;
}

juce::String BirdFader::getFittedLabel() const
{
    juce::StringArray lines;
    for (int i = 0; i < labelLayout.getNumLines(); ++i)
        lines.add (labelLayout.getLine (i).getText());
    return lines.joinIntoString ("\n");
}

//==============================================================================
void BirdFader::resetWing()
{
    dragging = false;
    // Far enough back for the fade in updateWing to be over at any clock reading from 0 up: 1 -
    // 1000 / 480 is negative and is clamped to 0.
    lastChangeMs = -1000.0;
    wingLift = 0.0f;
}

void BirdFader::updateWing (double now)
{
    // The envelope is 1 throughout a drag and otherwise falls in a straight line over wingFadeMs:
    // 240 ms after the last change it is 0.5, and from 480 ms on it is 0.
    const auto env = dragging ? 1.0f
                              : (float) juce::jlimit (0.0, 1.0, 1.0 - (now - lastChangeMs) / wingFadeMs);
    // The sine turns once in about 203 ms (2 * pi / 0.031), so a single change gives a little over
    // two flaps before the fade ends. At full envelope the lift runs from -0.76 to 1.
    const auto lift = (0.88f * (float) std::sin (0.031 * now) + 0.12f) * env;

    // A still wing settles to 0 once and then stops repainting.
    const bool moved = env != 0.0f ? std::abs (lift - wingLift) > 0.002f : wingLift != 0.0f;
    if (moved)
    {
        wingLift = lift;
        repaint();
    }
}

//==============================================================================
void BirdFader::mouseEnter (const juce::MouseEvent& e)
{
    juce::Slider::mouseEnter (e);
    hovered = true;
    repaint();
}

void BirdFader::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);
    hovered = false;
    repaint();
}

bool BirdFader::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    const bool up = code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey;
    const bool down = code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey;
    const bool home = code == juce::KeyPress::homeKey;
    const bool end = code == juce::KeyPress::endKey;

    if (! (up || down || home || end))
        return juce::Slider::keyPressed (key);

    // Right raises and Left lowers in both reading directions, like the value itself.
    const auto step = key.getModifiers().isShiftDown() ? 0.1 : 0.01;
    // Steps are taken along the track rather than in value units, so a skewed range still moves by
    // even distances on screen.
    auto proportion = valueToProportionOfLength (getValue());
    proportion = home ? 0.0 : end ? 1.0 : proportion + (up ? step : -step);

    // One drag notification per key, so the host sees each step as one gesture.
    const juce::Slider::ScopedDragNotification gesture (*this);
    // Clamping turns a Shift step up from 0.95 into 1.0 instead of 1.05. Synchronous notification
    // delivers the value while the gesture is still open. Opening and closing the gesture also
    // runs startedDragging and stoppedDragging, so the wing flaps even when the value is already
    // at its limit.
    setValue (proportionOfLengthToValue (juce::jlimit (0.0, 1.0, proportion)), juce::sendNotificationSync);
    return true;
}

void BirdFader::resized()
{
    // The base class has to update the track region first, because getPositionOfValue relies on it
    // when painting.
    juce::Slider::resized();
    layoutLabel();
}

void BirdFader::startedDragging()
{
    dragging = true;
    lastChangeMs = nowMs();
}

void BirdFader::stoppedDragging()
{
    dragging = false;
    // Restarting the clock on release lets the wing fade from here; after a long still hold, the
    // older time would cut it to 0 at once.
    lastChangeMs = nowMs();
}

void BirdFader::valueChanged()
{
    lastChangeMs = nowMs();
}

//==============================================================================
void BirdFader::paint (juce::Graphics& g)
{
    const typeset::ScopedLanguage inWindowLanguage (VantlesEditorParts::Look::languageOf (*this));
    const auto panel = getLocalBounds().toFloat().reduced (0.8f);

    g.setGradientFill (juce::ColourGradient (EditorPalette::raised, panel.getX(), panel.getY(),
                                             EditorPalette::background, panel.getX(), panel.getBottom(), false));
    g.fillRoundedRectangle (panel, 4.0f);

    const bool focused = hasKeyboardFocus (true);
    g.setColour (focused ? EditorPalette::text
                         : EditorPalette::outline.withAlpha (dragging || hovered ? 0.95f : 0.63f));
    g.drawRoundedRectangle (panel, 4.0f, focused ? 2.0f : 1.0f);

    auto rest = getLocalBounds().reduced (2);
    const auto inner = rest;
    const auto labelArea = rest.removeFromTop (labelAreaOf (inner).getHeight());
    const auto valueArea = rest.removeFromBottom (juce::jmin (17, rest.getHeight()));

    paintLabel (g, inner, labelArea);

    g.setColour (accentColour);
    typeset::drawFittedText (g, getTextFromValue (getValue()), makeUiFont (getWidth() < 50 ? 11.0f : 13.0f, false),
                             valueArea, juce::Justification::centred, 1, 0.0f);

    // The panel is 1.6 px narrower than the fader, so this switches at a fader width of 50, like
    // the value font. At 60 the track sits at x 50.2, or at 9.8 when mirrored.
    const auto offset = panel.getWidth() > 48.0f ? 9.0f : 6.0f;
    const auto trackX = rtl ? panel.getX() + offset : panel.getRight() - offset;
    paintTrack (g, trackX);
    paintBird (g, panel, trackX);
}

juce::Rectangle<int> BirdFader::labelAreaOf (juce::Rectangle<int> inner)
{
    return inner.withHeight (juce::jmin (27, inner.getHeight()));
}

typeset::FittedText BirdFader::getFallbackLabel() const
{
    const typeset::ScopedLanguage inWindowLanguage (VantlesEditorParts::Look::languageOf (*this));
    return typeset::FittedText (labelText, makeUiFont (11.5f, true), labelAreaOf (getLocalBounds().reduced (2)),
                                juce::Justification::centred, 2, 0.8f);
}

void BirdFader::paintLabel (juce::Graphics& g, juce::Rectangle<int> inner, juce::Rectangle<int> labelArea) const
{
    g.setColour (EditorPalette::text);

    if (! labelUsesLayout)
    {
        getFallbackLabel().draw (g);
        return;
    }

    // The cached layout is only scaled here: never taller than the label area, and squeezed
    // horizontally no further than the vertical scale needs.
    const auto lw = labelLayout.getWidth();
    const auto lh = labelLayout.getHeight();
    // A layout 60 wide and 36 high in a 27 px area gets sy 0.75. With 53 px of room the width
    // alone would allow 0.88, but sx is held to sy so the letters are not stretched sideways. The
    // jmax calls prevent a division by zero for an empty layout.
    const auto sy = juce::jmin (1.0f, (float) labelArea.getHeight() / juce::jmax (1.0f, lh));
    const auto sx = juce::jmin ((float) (getWidth() - 7) / juce::jmax (1.0f, lw), sy);

    // Restores the transform on return, so the value text, track and bird that paint draws next
    // stay unscaled.
    juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::AffineTransform::scale (sx, sy)
                        .translated ((float) inner.getX() + ((float) inner.getWidth() - sx * lw) / 2.0f,
                                     (float) inner.getY() + ((float) labelArea.getHeight() - sy * lh) / 2.0f));
    labelLayout.draw (g, { 0.0f, 0.0f, lw, lh });
}

void BirdFader::paintTrack (juce::Graphics& g, float x) const
{
    const auto yTop = getPositionOfValue (getMaximum());
    const auto yBottom = getPositionOfValue (getMinimum());
    const auto yValue = getPositionOfValue (getValue());

    g.setColour (EditorPalette::outline);
    g.drawLine (x, yTop, x, yBottom, 1.0f);

    // Long ticks reach into the panel, toward the bird.
    for (int i = 0; i <= 8; ++i)
    {
        // Tick 0 marks the minimum and tick 8 the maximum. On a track from y 121 up to 41 they are
        // 10 px apart.
        const auto y = yBottom + (yTop - yBottom) * (float) i / 8.0f;
        if (i % 2 == 0)
            g.drawLine (rtl ? x - 2.0f : x - 4.0f, y, rtl ? x + 4.0f : x + 2.0f, y, 1.0f);
        else
            g.drawLine (x - 2.0f, y, x + 2.0f, y, 1.0f);
    }

    g.setColour (accentColour);
    g.drawLine (x, yValue, x, yBottom, 2.0f);
    g.fillEllipse (x - 2.2f, yValue - 2.2f, 4.4f, 4.4f);
}

void BirdFader::paintBird (juce::Graphics& g, juce::Rectangle<float> panel, float x) const
{
    const auto spanLeft = rtl ? x + 5.0f : panel.getX() + 1.0f;
    const auto spanRight = rtl ? panel.getRight() - 1.0f : x - 5.0f;
    // Body and beak together span 38 units, so dividing by 40 leaves a little air. A left-to-right
    // fader 60 px wide has a span from 1.8 to 45.2, giving 43.4 / 40 = 1.085; spans under 23.2 px
    // stay at 0.58.
    const auto scale = juce::jlimit (0.58f, 1.2f, (spanRight - spanLeft) / 40.0f);

    juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::AffineTransform::scale (scale)
                        .translated ((spanLeft + spanRight) / 2.0f, getPositionOfValue (getValue())));
    drawBirdShape (g);
}

// Bird coordinates: origin at the body's centre, facing +x in both reading directions.
void BirdFader::drawBirdShape (juce::Graphics& g) const
{
    juce::Path body;
    body.startNewSubPath (-12.0f, 0.4f);
    body.lineTo (-19.0f, -4.8f);
    body.lineTo (-17.0f, 1.1f);
    body.lineTo (-20.0f, 2.5f);
    body.lineTo (-9.0f, 4.2f);
    body.cubicTo (-3.0f, 8.1f, 6.7f, 6.9f, 9.1f, 1.0f);
    body.cubicTo (15.0f, 0.4f, 14.7f, -6.6f, 9.3f, -7.8f);
    body.cubicTo (4.7f, -8.6f, 4.0f, -4.7f, 2.5f, -3.0f);
    body.quadraticTo (-4.0f, -4.8f, -12.0f, 0.4f);
    body.closeSubPath();

    const juce::PathStrokeType bodyStroke (2.7f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    // The stroke goes first because the fill then covers its inner half, leaving a dark rim about
    // 1.35 units wide around the body.
    g.setColour (EditorPalette::background);
    g.strokePath (body, bodyStroke);
    g.setColour (EditorPalette::text);
    g.fillPath (body);

    g.setColour (accentColour);
    g.fillEllipse (4.7f, -7.4f, 8.0f, 5.0f);

    juce::Path mask;
    mask.addTriangle (4.8f, -4.6f, 13.0f, -5.0f, 12.0f, -1.5f);
    g.setColour (EditorPalette::background);
    g.fillPath (mask);

    g.setColour (EditorPalette::text);
    g.fillEllipse (9.4f, -4.6f, 1.55f, 1.55f);

    juce::Path beak;
    beak.addTriangle (12.8f, -4.1f, 18.0f, -2.7f, 12.3f, -0.8f);
    g.setColour (EditorPalette::outputColour);
    g.fillPath (beak);

    // The wing tip rises to y -12.6 at lift 1 and drops to about 8.5 at lift -0.76.
    const auto lift = wingLift;
    // At lift 0 the tip rests at y -0.6. The root at (4.1, -2.0) stays fixed while the tip and
    // both curve control points follow the lift, so the wing swings about its root.
    const auto tipY = -12.0f * lift - 0.6f;
    juce::Path wing;
    wing.startNewSubPath (4.1f, -2.0f);
    wing.quadraticTo (-2.0f, -3.0f * lift - 6.0f, -14.5f, tipY);
    wing.lineTo (-10.4f, tipY + 3.1f);
    wing.lineTo (-12.2f, tipY + 3.6f);
    wing.quadraticTo (-1.0f, 3.0f * (1.0f - lift) + 7.0f, 4.1f, -2.0f);
    wing.closeSubPath();

    g.setColour (EditorPalette::background);
    g.strokePath (wing, juce::PathStrokeType (2.0f));
    g.setColour (accentColour);
    g.fillPath (wing);

    g.setColour (EditorPalette::background.withAlpha (0.64f));
    g.drawLine (-8.0f, tipY + 2.8f, -0.5f, 0.4f, 1.0f);
}
