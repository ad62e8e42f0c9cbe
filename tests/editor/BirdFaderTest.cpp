#include "BankFixture.h"
#include "ComponentDriving.h"
#include "editor/BirdFader.h"
#include "editor/EditorPalette.h"
#include "editor/Look.h"
#include "editor/UiFont.h"
#include "engine/VantlesProcessor.h"
#include "text/Typeset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
const juce::Colour sectionGreen (0xff00ff00); // no palette colour is near it

/** A fader as the editor sets one up: the editor's Look, configured, attached to its parameter of
    a real processor, its wing reset. */
struct FaderRig
{
    FaderRig (const char* parameterId, int width, int height)
    {
        fader.setLookAndFeel (&look);
        fader.configure (parameterId, sectionGreen);
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.apvts, parameterId, fader);
        fader.resetWing();
        fader.setSize (width, height);
    }

    ~FaderRig()
    {
        attachment.reset();
        fader.setLookAndFeel (nullptr);
    }

    void setProportion (double p) { fader.setValue (fader.proportionOfLengthToValue (p), juce::sendNotificationSync); }
    double proportion() { return fader.valueToProportionOfLength (fader.getValue()); }

    fixture::BankBesideExecutable bank { fixture::makeBank ({ fixture::sineRecord ("Ramphastos toco") }) };
    VantlesProcessor processor;
    VantlesEditorParts::Look look;
    BirdFader fader;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    FaderRig (const FaderRig&) = delete;
};

float labelWidth (const juce::String& text, float fontHeight)
{
    return typeset::getStringWidth (makeUiFont (fontHeight, true), text);
}

/** A time after `from` at which the wing's sine is near its top, so the lift there is large. */
double nearWingTop (double from)
{
    auto t = from;
    while (std::sin (0.031 * t) < 0.95)
        t += 1.0;
    return t;
}
} // namespace

// The full label when it fits; else the short label; else the split whose wider line is narrowest
// (the leftmost of equal ones), when that beats the unsplit text. The layout is drawn when a
// squeeze to 70 % makes it fit, else the label is drawn as fitted text. The font is 11.8 below
// 48 px of room (width - 7) and 13.5 from there.
TEST (BirdFader, LabelFitsFullShortOrSplit)
{
    const struct { const char* label; const char* shortLabel; int width; const char* fitted; bool laidOut; float font; } cases[] = {
        { "Eco", "", 11, "", false, 11.8f },                          // 4 px of room: no layout at all
        { "Eco", "", 12, "Eco", false, 11.8f },                       // 5 px: laid out, but too wide to use
        { "Eco", "", 30, "Eco", true, 11.8f },
        { "Volumen", "", 54, "Volumen", true, 11.8f },                // 47 px of room
        { "Volumen", "", 55, "Volumen", true, 13.5f },                // 48 px
        { "Vibrato", "Vib.", 50, "Vibrato", true, 11.8f },            // fits: the short label is not needed
        { "Reverberación", "Reverb", 60, "Reverb", true, 13.5f },
        { "Tiempo de eco", "Tiempo eco", 45, "Tiempo\neco", true, 11.8f }, // the short label split
        { "Tiempo de eco", "", 50, "Tiempo\nde eco", true, 11.8f },
        { "Eco de Tiempo", "", 50, "Eco de\nTiempo", true, 11.8f },   // a later split with a narrower wide line
        { "ab ab ab", "", 30, "ab\nab ab", true, 11.8f },              // equal splits: the leftmost
        { "Portamento", "", 50, "Portamento", true, 11.8f },          // one word is never split
        { "Realimentación", "", 40, "Realimentación", false, 11.8f }, // beyond a 70 % squeeze
    };

    for (const auto& c : cases)
    {
        const auto label = juce::String::fromUTF8 (c.label);
        SCOPED_TRACE (label + " at width " + juce::String (c.width));
        FaderRig rig ("echo", c.width, 131);
        rig.fader.setLabels (label, "", false, juce::String::fromUTF8 (c.shortLabel));

        const auto fitted = juce::String::fromUTF8 (c.fitted);
        const auto avail = (float) c.width - 7.0f;
        if (fitted != label && c.width > 11)
        {
            ASSERT_GT (labelWidth (label, c.font), avail) << "the case expects the full label not to fit";
        }

        EXPECT_EQ (rig.fader.getFittedLabel(), fitted);
        EXPECT_EQ (rig.fader.isLabelLaidOut(), c.laidOut);

        float widest = 0.0f;
        for (const auto& line : juce::StringArray::fromLines (fitted))
            widest = juce::jmax (widest, labelWidth (line, c.font));
        EXPECT_NEAR (rig.fader.getLabelLayout().getWidth(), widest, 0.01f);
    }
}

TEST (BirdFader, ResizingRefitsTheLabel)
{
    FaderRig rig ("time", 80, 131);
    rig.fader.setLabels ("Tiempo de eco", "", false, "");
    EXPECT_EQ (rig.fader.getFittedLabel(), "Tiempo de eco");

    rig.fader.setSize (50, 131);
    EXPECT_EQ (rig.fader.getFittedLabel(), "Tiempo\nde eco");
}

// Up, Right and End raise; Down, Left and Home lower; Shift takes steps of 0.1. The same in both
// reading directions, and every key reaches the host as one gesture.
TEST (BirdFader, KeysStepTheProportionAsOneGestureEach)
{
    const struct { double start; int key; bool shift; double expected; } cases[] = {
        { 0.5, juce::KeyPress::upKey, false, 0.51 },     { 0.5, juce::KeyPress::rightKey, false, 0.51 },
        { 0.5, juce::KeyPress::downKey, false, 0.49 },   { 0.5, juce::KeyPress::leftKey, false, 0.49 },
        { 0.5, juce::KeyPress::upKey, true, 0.6 },       { 0.5, juce::KeyPress::leftKey, true, 0.4 },
        { 0.995, juce::KeyPress::upKey, false, 1.0 },    { 0.05, juce::KeyPress::downKey, true, 0.0 },
        { 0.3, juce::KeyPress::homeKey, false, 0.0 },    { 0.3, juce::KeyPress::endKey, true, 1.0 },
    };

    for (const bool rtl : { false, true })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.start) + " key " + juce::String (c.key) + (c.shift ? " shift" : "") + (rtl ? " rtl" : ""));
            FaderRig rig ("time", 65, 131); // 0.02 to 1.5 s, so proportion and value differ
            rig.fader.setLabels ("Tiempo", "", rtl, "");
            rig.setProportion (c.start);
            driving::ParameterLog gestures (*rig.processor.apvts.getParameter ("time"));

            const juce::ModifierKeys mods (c.shift ? juce::ModifierKeys::shiftModifier : 0);
            EXPECT_TRUE (rig.fader.keyPressed (juce::KeyPress (c.key, mods, 0)));
            EXPECT_NEAR (rig.proportion(), c.expected, 1e-6);
            EXPECT_EQ (gestures.gestureCount(), 1);
            EXPECT_EQ (gestures.openGestures(), 0);
        }
}

TEST (BirdFader, OtherKeysGoToTheSlider)
{
    FaderRig rig ("gain", 65, 131);
    rig.setProportion (0.5);
    EXPECT_FALSE (rig.fader.keyPressed (juce::KeyPress ('a')));
    EXPECT_NEAR (rig.proportion(), 0.5, 1e-9);
}

TEST (BirdFader, LabelsGiveTitleDescriptionAndTooltip)
{
    FaderRig rig ("echo", 65, 131);
    rig.fader.setLabels ("Eco", juce::String::fromUTF8 ("Usá las flechas."), true, "E.");

    EXPECT_EQ (rig.fader.getComponentID(), "echo");
    EXPECT_EQ (rig.fader.getTitle(), "Eco");
    EXPECT_EQ (rig.fader.getDescription(), juce::String::fromUTF8 ("Usá las flechas."));
    EXPECT_EQ (rig.fader.getTooltip(), juce::String::fromUTF8 ("Eco\nUsá las flechas."));
    EXPECT_TRUE (rig.fader.isRightToLeft());
    EXPECT_TRUE (rig.fader.getWantsKeyboardFocus());
}

// The wing flaps after a change, fades out over 480 ms and then stays at exactly 0; while a drag
// lasts it keeps flapping however long ago the last change was.
TEST (BirdFader, WingFlapsAfterAChangeAndSettles)
{
    FaderRig rig ("gain", 65, 131);
    rig.fader.updateWing (juce::Time::getMillisecondCounterHiRes());
    EXPECT_EQ (rig.fader.getWingLift(), 0.0f); // still after the reset

    const auto before = juce::Time::getMillisecondCounterHiRes();
    rig.setProportion (0.2);
    const auto after = juce::Time::getMillisecondCounterHiRes();

    const auto flapAt = nearWingTop (after + 60.0);
    rig.fader.updateWing (flapAt);
    const auto envelope = 1.0 - (flapAt - before) / BirdFader::wingFadeMs;
    EXPECT_GT (rig.fader.getWingLift(), 0.9 * envelope);

    for (const double later : { 480.0, 481.0, 5000.0 })
    {
        rig.fader.updateWing (after + later);
        EXPECT_EQ (rig.fader.getWingLift(), 0.0f) << later;
    }

    rig.fader.startedDragging();
    rig.fader.updateWing (nearWingTop (after + 100000.0));
    EXPECT_GT (rig.fader.getWingLift(), 0.9f);

    rig.fader.stoppedDragging();
    rig.fader.updateWing (juce::Time::getMillisecondCounterHiRes() + BirdFader::wingFadeMs);
    EXPECT_EQ (rig.fader.getWingLift(), 0.0f);
}

// Right to left, the track moves from the right edge to the left one, the long ticks point right
// (into the panel), and the bird, still facing right, sits right of the track.
TEST (BirdFader, RightToLeftMovesTheTrackAndTheBird)
{
    for (const bool rtl : { false, true })
    {
        SCOPED_TRACE (rtl ? "rtl" : "ltr");
        FaderRig rig ("gain", 65, 131);
        rig.fader.setLabels ("Volumen", "", rtl, "");
        rig.setProportion (0.5);
        const auto image = driving::paintToImage (rig.fader);

        const auto yTop = rig.fader.getPositionOfValue (rig.fader.getMaximum());
        const auto yBottom = rig.fader.getPositionOfValue (rig.fader.getMinimum());
        const auto yValue = rig.fader.getPositionOfValue (rig.fader.getValue());
        const float trackX = rtl ? 0.8f + 9.0f : 64.2f - 9.0f;
        const auto column = [] (float x, float y0, float y1) { return juce::Rectangle<float> (x, y0, 1, y1 - y0).toNearestInt(); };

        // The value line, 2 px wide, runs from the value down to the minimum.
        const auto lineLength = (int) (yBottom - yValue) - 4;
        EXPECT_GE (driving::countNear (image, column (trackX - 0.5f, yValue + 3, yBottom - 1), sectionGreen, 30), lineLength);
        EXPECT_EQ (driving::countNear (image, column ((rtl ? 64.2f - 9.0f : 0.8f + 9.0f) - 0.5f, yValue + 3, yBottom - 1), sectionGreen, 30), 0);

        // A long tick (i = 2) reaches 4 px into the panel and only 2 px outward.
        const auto tickY = yBottom + (yTop - yBottom) * 2.0f / 8.0f;
        const auto brightness = [&image] (float x, float y) { return image.getPixelAt ((int) x, (int) y).getBrightness(); };
        const auto tickAt = [&] (float x) { return brightness (x, tickY) - brightness (x, tickY + 3.0f); };
        const auto inward = rtl ? trackX + 3.5f : trackX - 3.5f;
        const auto outward = rtl ? trackX - 3.5f : trackX + 3.5f;
        EXPECT_GT (tickAt (inward), 0.05f);
        EXPECT_NEAR (tickAt (outward), 0.0f, 0.02f);

        // The body (cream) sits in the free span beside the track, the beak to its right.
        const juce::Rectangle<int> birdRows (0, (int) yValue - 14, 65, 28);
        const auto centreX = [&] (juce::Colour colour)
        {
            double sum = 0;
            int count = 0;
            for (int x = 0; x < 65; ++x)
            {
                const auto n = driving::countNear (image, birdRows.withX (x).withWidth (1), colour, 20);
                sum += n * (x + 0.5);
                count += n;
            }
            return count > 0 ? sum / count : -1.0;
        };
        const auto body = centreX (EditorPalette::text);
        const auto beak = centreX (EditorPalette::outputColour);
        const auto spanCentre = rtl ? (trackX + 5.0f + 63.2f) / 2.0f : (1.8f + trackX - 5.0f) / 2.0f;
        EXPECT_NEAR (body, spanCentre, 4.0);
        EXPECT_GT (beak, body + 5.0);
    }
}

// A fader so short that no track is left must still drag to a finite value within its range,
// also when the pointer sits exactly where the track would start.
TEST (BirdFader, DraggingAFaderWithoutTrackRoomKeepsAFiniteValue)
{
    for (const int height : { 72, 60, 10 })
    {
        FaderRig rig ("gain", 65, height);
        for (const float y : { 41.0f, 0.0f, 50.0f })
        {
            const auto expectFinite = [&] (const char* when)
            {
                const auto value = rig.fader.getValue();
                EXPECT_TRUE (std::isfinite (rig.processor.apvts.getRawParameterValue ("gain")->load())) << when;
                EXPECT_TRUE (value >= 0.0 && value <= 1.0) << when << " " << value;
            };
            SCOPED_TRACE ("height " + juce::String (height) + " y " + juce::String (y));

            rig.fader.mouseDown (driving::mouseAt (rig.fader, { 30.0f, y }));
            expectFinite ("press");
            rig.fader.mouseDrag (driving::mouseAt (rig.fader, { 30.0f, y }));
            expectFinite ("drag");
            rig.fader.mouseUp (driving::mouseAt (rig.fader, { 30.0f, y }, {}));
        }
    }
}
