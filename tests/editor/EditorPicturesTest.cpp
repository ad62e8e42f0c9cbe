// The editor painted into images at several sizes and languages, and once on the desktop in a
// real window. The pictures are written into the test's working folder for a person to look at.
#include "EditorRig.h"
#include "Pictures.h"

#include "bank/LanguageCatalogue.h"

#include <set>

using rig::child;

namespace
{
int distinctColours (const juce::Image& image, juce::Rectangle<int> area)
{
    std::set<juce::uint32> colours;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); y += 2)
        for (int x = area.getX(); x < area.getRight(); x += 2)
            colours.insert (pixels.getPixelColour (x, y).getARGB());
    return (int) colours.size();
}

/** Whether some pixel in area is within a few levels of colour. */
bool hasColourNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = pixels.getPixelColour (x, y);
            if (std::abs (p.getRed() - colour.getRed()) + std::abs (p.getGreen() - colour.getGreen())
                    + std::abs (p.getBlue() - colour.getBlue()) < 24)
                return true;
        }
    return false;
}

const juce::Colour accent { 0xffe0ae91 };
} // namespace

using EditorPictures = rig::EditorTest;

TEST_F (EditorPictures, PaintedAtSeveralSizesAndLanguages)
{
    struct Case { int width, height; const char* route; };
    const Case cases[] = { { 620, 520, "es" }, { 936, 620, "es" }, { 1500, 1050, "en" },
                           { 936, 620, "ar" }, { 759, 560, "ja" }, { 1100, 760, "hi" } };

    for (const auto& c : cases)
    {
        const auto name = juce::String ("editor-") + c.route + "-" + juce::String (c.width) + "x" + juce::String (c.height);
        SCOPED_TRACE (name);
        editor->applyLanguage (LanguageCatalogue::get().findExact (c.route));
        editor->setSize (c.width, c.height);
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        fixture::writePicture (image, name + ".png");

        ASSERT_EQ (image.getWidth(), c.width);
        ASSERT_EQ (image.getHeight(), c.height);
        EXPECT_GT (distinctColours (image, image.getBounds()), 200);
        for (const auto* logo : { "brand-studio", "brand-ardemar" })
            EXPECT_TRUE (hasColourNear (image, child (*editor, logo).getBounds(), accent)) << logo;

        // Each section heading's bar in its section's colour.
        for (int i = 0; i < editortables::numSections; ++i)
        {
            const auto area = VantlesEditorProbe::sectionArea (*editor, i);
            const bool rtl = LanguageCatalogue::get().getOption (LanguageCatalogue::get().findExact (c.route)).rtl;
            const int barX = rtl ? area.getX() + juce::jmax (0, area.getWidth() - 4) : area.getX() + 2;
            EXPECT_EQ (image.getPixelAt (barX, area.getY() + 10), sectionColours[(size_t) i]) << "section " << i;
        }

        // The section headings carry ink in the heading band beside the bar.
        const auto heading = VantlesEditorProbe::sectionArea (*editor, 0).withHeight (20).reduced (8, 3);
        EXPECT_GT (distinctColours (image, heading), 3);
    }
}

TEST_F (EditorPictures, OpensInARealWindow)
{
    juce::DocumentWindow window ("Quorrel Vantles", juce::Colours::black, juce::DocumentWindow::allButtons);
    window.setContentNonOwned (editor.get(), true);
    window.setTopLeftPosition (40, 40);
    window.setVisible (true);

    for (int i = 0; i < 100 && ! editor->isShowing(); ++i)
        rig::pumpMessages (10.0);
    rig::pumpMessages (200.0); // let the timer run and the window paint

    ASSERT_NE (window.getPeer(), nullptr);
    EXPECT_TRUE (editor->isShowing());
    EXPECT_EQ (editor->getWidth(), 936);

    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    fixture::writePicture (snapshot, "editor-window.png");
    EXPECT_GT (distinctColours (snapshot, snapshot.getBounds()), 200);

    window.clearContentComponent();
}
