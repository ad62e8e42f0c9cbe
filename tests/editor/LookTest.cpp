// The Look's numbers, read from components it lays out and from what it paints.
#include "../text/TextImages.h"
#include "editor/BirdFader.h"
#include "editor/EditorPalette.h"
#include "editor/Look.h"
#include "HeadlessWindow.h"

#include <gtest/gtest.h>

namespace
{
using Look = VantlesEditorParts::Look;

juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

/** The text label that a combo box keeps as its child (a combo box always has one). */
juce::Label& labelOf (juce::ComboBox& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return *label;
    // Static because a reference to it is returned. ADD_FAILURE marks the test as failed but lets
    // it run on, so the caller still needs a valid label.
    static juce::Label none;
    ADD_FAILURE() << "combo box without label";
    return none;
}

// Paints the box together with its children, so the label's text is in the image as well as the
// outline and chevron.
juce::Image paintBox (juce::ComboBox& box)
{
    auto image = textimages::blank (box.getWidth(), box.getHeight());
    juce::Graphics g (image);
    box.paintEntireComponent (g, false);
    return image;
}

// Calls the Look directly, without opening a menu. The image reaches from the origin to the area's
// far corner, so its pixel coordinates are the same as those of the area.
juce::Image paintMenuItem (Look& look, juce::Rectangle<int> area, bool active, bool highlighted, bool ticked,
                           const juce::String& text, bool hasSubMenu = false)
{
    auto image = textimages::blank (area.getRight(), area.getBottom());
    juce::Graphics g (image);
    look.drawPopupMenuItem (g, area, false, active, highlighted, ticked, hasSubMenu, text, {}, nullptr, nullptr);
    return image;
}

struct ComboBoxCase
{
    int width, height;
    bool rtl;
    juce::Rectangle<int> labelBounds;
    juce::Justification justification;
    float fontHeight;
};
} // namespace

TEST (Look, BirdFaderTrackLeavesRoomForLabelAndValue)
{
    Look look;
    // The track gets the height less 72 px, 41 above it and 31 below: 300 gives 228 and 131 gives
    // 59. From 73 down it stays at 1, so it never becomes empty or negative.
    const std::pair<int, int> heightsAndTracks[] = { { 300, 228 }, { 131, 59 }, { 73, 1 }, { 72, 1 }, { 40, 1 } };

    for (const auto& [height, track] : heightsAndTracks)
    {
        BirdFader fader;
        fader.setSliderStyle (juce::Slider::LinearVertical);
        fader.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        fader.setSize (65, height);
        EXPECT_EQ (look.getSliderLayout (fader).sliderBounds, juce::Rectangle<int> (0, 41, 65, track)) << height;
    }
}

TEST (Look, OtherSlidersKeepTheInheritedLayout)
{
    Look look;
    // JUCE's own look serves as the reference, so the test holds no numbers that a JUCE update
    // could change.
    juce::LookAndFeel_V4 plain;
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::TextBoxLeft);
    slider.setSize (240, 40);

    const auto ours = look.getSliderLayout (slider);
    const auto inherited = plain.getSliderLayout (slider);
    EXPECT_EQ (ours.sliderBounds, inherited.sliderBounds);
    EXPECT_EQ (ours.textBoxBounds, inherited.textBoxBounds);
}

TEST (Look, ComboBoxTextKeepsClearOfTheChevron)
{
    // The label is 31 px narrower than the box, 5 on the text side and 26 on the chevron side, and
    // at least 1 px wide: 200 gives 169, while 20 would give -11 and is held at 1. Right to left
    // swaps the two margins. The font heights fit 0.49 of the box height kept between 13 and 16:
    // 32 gives 15.68, 20 is raised to 13 and 40 is lowered to 16.
    const ComboBoxCase cases[] = {
        { 200, 32, false, { 5, 1, 169, 30 }, juce::Justification::centredLeft, 15.68f },
        { 200, 32, true, { 26, 1, 169, 30 }, juce::Justification::centredRight, 15.68f },
        { 150, 20, false, { 5, 1, 119, 18 }, juce::Justification::centredLeft, 13.0f },
        { 150, 40, true, { 26, 1, 119, 38 }, juce::Justification::centredRight, 16.0f },
        { 32, 26, false, { 5, 1, 1, 24 }, juce::Justification::centredLeft, 13.0f },
        { 20, 33, true, { 26, 1, 1, 31 }, juce::Justification::centredRight, 16.0f },
    };

    for (const auto& c : cases)
    {
        Look look;
        // Set before the box gets the look and its size, so its first layout already uses this
        // direction.
        look.rtl = c.rtl;
        juce::ComboBox box;
        box.setLookAndFeel (&look);
        box.setSize (c.width, c.height);
        auto& label = labelOf (box);

        EXPECT_EQ (label.getBounds(), c.labelBounds) << c.width << "x" << c.height;
        EXPECT_EQ (label.getJustificationType(), c.justification) << c.width << "x" << c.height;
        EXPECT_NEAR (label.getFont().getHeight(), c.fontHeight, 0.01f) << c.width << "x" << c.height;
        EXPECT_EQ (label.getBorderSize(), juce::BorderSize<int> (0));
        // Detaches the box while the look still exists; JUCE expects no component to refer to a
        // look that is being destroyed.
        box.setLookAndFeel (nullptr);
    }
}

TEST (Look, SwitchingDirectionMovesChevronAndText)
{
    Look look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setSize (200, 32);
    // Paints afresh on every call and finds the accent-coloured pixels in rows 10 to 21, away from
    // the top and bottom outline.
    const auto chevron = [&]
    {
        const auto image = paintBox (box);
        return textimages::boundsOf (image, textimages::near (EditorPalette::accent, 40), { 0, 10, 200, 12 });
    };

    // The chevron's centre is 15 px from the edge: x 185 in a box 200 wide, and x 15 once
    // mirrored.
    EXPECT_NEAR (chevron().getCentreX(), 185, 1);
    EXPECT_EQ (labelOf (box).getX(), 5);

    look.rtl = true;
    // Changing the direction does not move a label that is already laid out; this call makes the
    // box set itself up again.
    box.sendLookAndFeelChange();
    EXPECT_NEAR (chevron().getCentreX(), 15, 1);
    // The label is looked up again on purpose: a look-and-feel change makes JUCE's combo box
    // replace its label, so a reference kept from before would dangle.
    EXPECT_EQ (labelOf (box).getX(), 26);
    EXPECT_EQ (labelOf (box).getJustificationType(), juce::Justification::centredRight);
    box.setLookAndFeel (nullptr);
}

TEST (Look, PopupListIsOneWideColumnOfEvenRows)
{
    Look look;
    // Box width and expected list width: the list is as wide as its box but at least 220, so 150
    // gives 220 and 300 stays 300.
    const std::pair<int, int> widths[] = { { 150, 220 }, { 220, 220 }, { 300, 300 } };

    for (const auto& [boxWidth, listWidth] : widths)
    {
        juce::ComboBox box;
        box.setLookAndFeel (&look);
        box.setSize (boxWidth, 30);
        const auto options = look.getOptionsForComboBoxPopupMenu (box, labelOf (box));
        EXPECT_EQ (options.getMinimumWidth(), listWidth);
        EXPECT_EQ (options.getMaximumNumColumns(), 1);
        EXPECT_EQ (options.getStandardItemHeight(), 25);
        box.setLookAndFeel (nullptr);
    }
}

TEST (Look, RightToLeftMenuItemIsMirrored)
{
    Look look;
    look.rtl = true;
    const juce::Rectangle<int> area (0, 0, 200, 25);
    const auto text = utf8 ("עברית");

    const auto active = paintMenuItem (look, area, true, false, true, text);
    // Cropped at x 175 because the tick has the same colour as the text and would otherwise count
    // as part of it.
    const auto textInk = textimages::boundsOf (active, textimages::near (EditorPalette::text), area.withWidth (175));
    EXPECT_LE (textInk.getRight(), 200 - 21 + 1);
    EXPECT_GE (textInk.getRight(), 200 - 21 - 5); // the last letter's side bearing

    // The tick is a 5 px dot centred 14 px left of the right edge, at mid-height.
    const auto dot = textimages::inkBounds (active, { 181, 0, 19, 25 });
    EXPECT_NEAR (dot.getCentreX(), 186, 1);
    EXPECT_NEAR (dot.getCentreY(), 12, 1);
    // A 5 px dot can touch six pixel columns when its soft edges fall between pixels.
    EXPECT_LE (dot.getWidth(), 6);
    EXPECT_TRUE (textimages::near (EditorPalette::text, 30) (active.getPixelAt (186, 12)));

    // Inactive: the same at half alpha.
    const auto inactive = paintMenuItem (look, area, false, false, true, text);
    // Half of 255 is about 128; the dot's centre is read because its edges are partly transparent
    // in any case.
    EXPECT_NEAR (inactive.getPixelAt (186, 12).getAlpha(), 128, 16);

    // Highlighted: the whole row in accent, the text in the background colour.
    const auto highlighted = paintMenuItem (look, area, true, true, false, text);
    // Pixel (2, 2) lies in the corner, clear of the text, so it shows the fill.
    EXPECT_TRUE (textimages::near (EditorPalette::accent) (highlighted.getPixelAt (2, 2)));
    EXPECT_GT (textimages::count (highlighted, textimages::near (EditorPalette::background, 40)), 20);
}

TEST (Look, MenuItemsWithSubMenusAndLeftToRightItemsKeepTheInheritedLayout)
{
    Look look;
    // The inherited drawing takes its text colour from this id, and the search below looks for
    // that colour.
    look.setColour (juce::PopupMenu::textColourId, EditorPalette::text);
    const juce::Rectangle<int> area (0, 0, 200, 25);

    // The flag is passed on as hasSubMenu too, so the two rounds are a plain item left to right
    // and a submenu item right to left. In both, the text must start at the left, which shows that
    // a submenu item is not mirrored.
    for (const auto rtl : { false, true })
    {
        look.rtl = rtl;
        const auto image = paintMenuItem (look, area, true, false, false, "Idioma", rtl);
        const auto ink = textimages::boundsOf (image, textimages::near (EditorPalette::text, 40));
        EXPECT_GE (ink.getX(), 20) << rtl; // after the tick column
        EXPECT_LT (ink.getX(), 40) << rtl;
    }
}

TEST (Look, MenuItemsAreMeasuredByWhatDrawsThem)
{
    Look look;
    int narrowWidth = 0, wideWidth = 0, height = 0;
    look.getIdealPopupMenuItemSize ("ab", false, 25, narrowWidth, height);
    EXPECT_EQ (height, 25);
    look.getIdealPopupMenuItemSize (utf8 ("ភាសាខ្មែរ ភាសាខ្មែរ ភាសាខ្មែរ"), false, 25, wideWidth, height);
    // Compares with a wide margin instead of an exact width, because the test does not fix which
    // font supplies the Khmer glyphs.
    EXPECT_GT (wideWidth, narrowWidth + 100);
}

TEST (Look, LabelsDrawTheirTextThroughTheLayer)
{
    Look look;
    juce::Label label;
    label.setLookAndFeel (&look);
    label.setSize (200, 24);
    // Without a border the text's right edge should meet the label's own edge at x 200.
    label.setBorderSize (juce::BorderSize<int> (0));
    label.setColour (juce::Label::textColourId, EditorPalette::text);
    label.setText (utf8 ("النوع"), juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centredRight);

    auto image = textimages::blank (200, 24);
    juce::Graphics g (image);
    label.paintEntireComponent (g, false);
    const auto ink = textimages::inkBounds (image);
    EXPECT_NEAR (ink.getRight(), 200, 2);
    // The short word must take up less than 80 px at the right, so text stretched or drawn from
    // the left fails.
    EXPECT_GT (ink.getX(), 120);
    label.setLookAndFeel (nullptr);
}

TEST (Look, ComboBoxWithNothingSelectedShowsItsHint)
{
    Look look;
    look.setColour (juce::ComboBox::textColourId, EditorPalette::text);
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setSize (200, 30);
    box.setTextWhenNothingSelected (utf8 ("لا توجد أنواع متاحة"));
    look.rtl = true;
    // Needed because the direction changed after the box had taken its look. The label then spans
    // x 26 to 195, and the area searched below starts at 26 to leave out the chevron on the left.
    box.sendLookAndFeelChange();

    // Right-aligned in the label, which ends 5 px short of the box's right edge.
    const auto ink = textimages::inkBounds (paintBox (box), { 26, 4, 170, 22 }); // inside the outline
    EXPECT_NEAR (ink.getRight(), 195, 2);
    box.setLookAndFeel (nullptr);
}

TEST (Look, ButtonTextIsCentred)
{
    Look look;
    juce::TextButton button ("Escuchar");
    button.setLookAndFeel (&look);
    button.setSize (226, 32);
    button.setColour (juce::TextButton::textColourOffId, EditorPalette::background);

    auto image = textimages::blank (226, 32);
    juce::Graphics g (image);
    // Draws the text alone, without the button's face, so that all ink in the image belongs to the
    // letters.
    look.drawButtonText (g, button, false, false);
    const auto ink = textimages::inkBounds (image);
    EXPECT_NEAR (ink.getCentreX(), 113, 2);
    // Looser than the horizontal check: "Escuchar" has no descenders, so its ink need not be
    // centred exactly where the line is.
    EXPECT_NEAR (ink.getCentreY(), 16, 3);
    button.setLookAndFeel (nullptr);
}

TEST (Look, TooltipsBreakIntoBalancedLines)
{
    Look look;
    const juce::Rectangle<int> screen (0, 0, 1920, 1200);
    const auto oneLine = look.getTooltipBounds ("Idioma", { 100, 100 }, screen);
    const auto help = utf8 ("Usá las flechas para ajustar. Mantené Mayús para dar pasos más grandes. Inicio y Fin llevan a "
                            "los extremos. Hacé doble clic para restablecer el valor.");
    const auto several = look.getTooltipBounds (help, { 100, 100 }, screen);
    // Thai puts spaces between phrases, not between words, so breaking at spaces alone leaves few
    // places to wrap.
    const auto thai = look.getTooltipBounds (utf8 ("ใช้ปุ่มลูกศรเพื่อปรับค่า กด Shift ค้างไว้เพื่อปรับทีละมาก ใช้ Home และ End "
                                                   "เพื่อไปยังค่าต่ำสุดและสูงสุด ดับเบิลคลิกเพื่อรีเซ็ต"),
                                             { 100, 100 }, screen);

    EXPECT_EQ (oneLine.getPosition(), juce::Point<int> (124, 106)); // beside the pointer
    EXPECT_GE (several.getHeight(), 2 * (oneLine.getHeight() - 6) + 6 - 1); // heights are truncated
    // The text may be up to 400 px wide, with 14 px of padding added.
    EXPECT_LE (several.getWidth(), 400 + 14);
    EXPECT_GT (thai.getHeight(), oneLine.getHeight());
    EXPECT_LE (thai.getWidth(), 400 + 14);

    // Near the bottom right corner of the screen it opens up and to the left.
    const auto corner = look.getTooltipBounds ("Idioma", { 1900, 1190 }, screen);
    // Opening to the right as usual would start at x 1924, beyond the 1920 px screen.
    EXPECT_LT (corner.getRight(), 1900);
    EXPECT_LT (corner.getBottom(), 1190);

    auto image = textimages::blank (several.getWidth(), several.getHeight());
    juce::Graphics g (image);
    // White text on a clear background and outline, so the ink measured below is the text alone.
    look.setColour (juce::TooltipWindow::textColourId, juce::Colours::white);
    look.setColour (juce::TooltipWindow::backgroundColourId, juce::Colours::transparentBlack);
    look.setColour (juce::TooltipWindow::outlineColourId, juce::Colours::transparentBlack);
    look.drawTooltip (g, help, several.getWidth(), several.getHeight());
    const auto ink = textimages::inkBounds (image);
    EXPECT_GE (ink.getX(), 3);
    EXPECT_LE (ink.getRight(), several.getWidth() - 3);
}

TEST (Look, FocusedComboBoxGetsAThickAccentOutline)
{
    Look look;
    // Declared before the boxes, so they are destroyed first and leave their parent while it still
    // exists.
    HeadlessWindow window;
    juce::ComboBox box, other;
    box.setLookAndFeel (&look);
    window.setSize (300, 100);
    box.setBounds (10, 10, 200, 32);
    other.setBounds (10, 60, 200, 32);
    window.addAndMakeVisible (box);
    window.addAndMakeVisible (other);

    // The outline is centred on x 0.7: pixel column 0 takes its colour; 2 px thick it also covers
    // most of column 1, 1 px thick only a fifth of it, the rest of which is the dark face.
    const auto sameColour = [] (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) < 30 && std::abs (a.getGreen() - b.getGreen()) < 30
            && std::abs (a.getBlue() - b.getBlue()) < 30;
    };

    // Focus goes to the other box first, so the unfocused look is tested in a window where
    // something else holds the focus.
    other.grabKeyboardFocus();
    // Passing true counts focus on a child as well, such as the label inside the box. If this
    // fails, the pixel checks would mean nothing, so the test stops.
    ASSERT_FALSE (box.hasKeyboardFocus (true));
    auto image = paintBox (box);
    EXPECT_TRUE (sameColour (image.getPixelAt (0, 16), EditorPalette::outline));
    // Red tells the cases apart in column 1: a thin outline leaves mostly the dark face, below 80,
    // and a thick accent one lifts it above 130. Row 16 is the middle of the box, away from the
    // corners.
    EXPECT_LT (image.getPixelAt (1, 16).getRed(), 80);

    box.grabKeyboardFocus();
    ASSERT_TRUE (box.hasKeyboardFocus (true));
    image = paintBox (box);
    EXPECT_TRUE (sameColour (image.getPixelAt (0, 16), EditorPalette::accent));
    EXPECT_GT (image.getPixelAt (1, 16).getRed(), 130);

    box.setLookAndFeel (nullptr);
}
