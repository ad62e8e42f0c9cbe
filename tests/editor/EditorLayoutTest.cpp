// The window's layout numbers, checked on the pure layout function: the worked sizes, the width
// breakpoint, the caps, mirroring, and sizes far below the window's limits.
#include "RectanglePrinting.h"
#include "editor/EditorLayout.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

// Gathers the left edges in fader order, so one comparison covers the whole row and a failure
// prints both lists.
std::vector<int> fadersX (const EditorLayout& layout)
{
    std::vector<int> xs;
    for (const auto& fader : layout.faders)
        xs.push_back (fader.getX());
    return xs;
}

void expectAllFaders (const EditorLayout& layout, int y, int width, int height)
{
    for (size_t k = 0; k < layout.faders.size(); ++k)
    {
        EXPECT_EQ (layout.faders[k].getY(), y) << "fader " << k;
        EXPECT_EQ (layout.faders[k].getWidth(), width) << "fader " << k;
        EXPECT_EQ (layout.faders[k].getHeight(), height) << "fader " << k;
    }
}
} // namespace

// At 936 the margins of 16 leave 904 for content. The right block takes half, 452: the language
// column gets 44 % of that, rounded down to 198, then come a gap of 10 and 244 for the species
// column. Downwards, 12 + 72 + 10 puts the scene at 94.
TEST (EditorLayout, DefaultSizeLeftToRight)
{
    const auto l = computeEditorLayout (936, 620, false);
    EXPECT_EQ (l.logos[0], R (16, 20, 56, 56));
    EXPECT_EQ (l.logos[1], R (78, 20, 56, 56));
    EXPECT_EQ (l.title, R (140, 12, 318, 72));
    EXPECT_EQ (l.speciesLabel, R (468, 12, 244, 16));
    EXPECT_EQ (l.speciesBox, R (468, 28, 244, 32));
    EXPECT_EQ (l.scientificLabel, R (468, 60, 244, 24));
    EXPECT_EQ (l.languageLabel, R (722, 12, 198, 16));
    EXPECT_EQ (l.languageBox, R (722, 28, 198, 32));
    EXPECT_EQ (l.scene, R (16, 94, 668, 277));
    EXPECT_EQ (l.pad, R (694, 94, 226, 239));
    EXPECT_EQ (l.preview, R (694, 339, 226, 32));
    EXPECT_EQ (l.panel, R (16, 381, 904, 155));
    // The sections hold 5, 2, 5 and 1 faders at a pitch of 67, hence 335, 134, 335 and 67. Three
    // gaps of 7 bring the sum to 892, the panel's 904 less 6 at each end.
    EXPECT_EQ (l.sections[0], R (22, 383, 335, 151));
    EXPECT_EQ (l.sections[1], R (364, 383, 134, 151));
    EXPECT_EQ (l.sections[2], R (505, 383, 335, 151));
    EXPECT_EQ (l.sections[3], R (847, 383, 67, 151));
    EXPECT_EQ (fadersX (l), (std::vector<int> { 23, 90, 157, 224, 291, 365, 432, 506, 573, 640, 707, 774, 848 }));
    // A fader stands one pixel in from both sides of its 67 pitch and 20 below its section's top,
    // which leaves room for the heading: 151 - 20 = 131.
    expectAllFaders (l, 403, 65, 131);
    EXPECT_EQ (l.keyboard, R (16, 546, 904, 62));
    EXPECT_FLOAT_EQ (l.keyWidth, 904.0f / 36.0f);
}

// The two header columns swap places inside the right block, which still spans 468 to 920. The
// panel and side column mirror across the whole window instead: new left = 936 - old right, so
// section 0, which ended at 357, moves to 579.
TEST (EditorLayout, DefaultSizeRightToLeftMirrorsColumnsPanelAndSideColumn)
{
    const auto l = computeEditorLayout (936, 620, true);
    EXPECT_EQ (l.languageLabel, R (468, 12, 198, 16));
    EXPECT_EQ (l.languageBox, R (468, 28, 198, 32));
    EXPECT_EQ (l.speciesLabel, R (676, 12, 244, 16));
    EXPECT_EQ (l.speciesBox, R (676, 28, 244, 32));
    EXPECT_EQ (l.scientificLabel, R (676, 60, 244, 24));

    // The brand keeps its place.
    EXPECT_EQ (l.logos[0], R (16, 20, 56, 56));
    EXPECT_EQ (l.logos[1], R (78, 20, 56, 56));
    EXPECT_EQ (l.title, R (140, 12, 318, 72));

    EXPECT_EQ (l.sections[0], R (579, 383, 335, 151));
    EXPECT_EQ (l.sections[1], R (438, 383, 134, 151));
    EXPECT_EQ (l.sections[2], R (96, 383, 335, 151));
    EXPECT_EQ (l.sections[3], R (22, 383, 67, 151));
    // The index order does not change, so the positions now fall: fader 0 spanned 23 to 88, and
    // 936 - 88 = 848.
    EXPECT_EQ (fadersX (l), (std::vector<int> { 848, 781, 714, 647, 580, 506, 439, 365, 298, 231, 164, 97, 23 }));
    expectAllFaders (l, 403, 65, 131);
    EXPECT_EQ (l.pad, R (16, 94, 226, 239));
    EXPECT_EQ (l.preview, R (16, 339, 226, 32));
    EXPECT_EQ (l.scene, R (252, 94, 668, 277));
    EXPECT_EQ (l.keyboard, R (16, 546, 904, 62));
}

// Margins are 10 and 8 here and the gaps 7. The right block is 55 % of 600, 330, split into 178 +
// 7 + 145. The rows fill the height exactly: the panel ends at 453, the keyboard runs from 460 to
// 512, and 8 remain below.
TEST (EditorLayout, MinimumSize)
{
    const auto l = computeEditorLayout (620, 520, false);
    EXPECT_EQ (l.logos[0], R (10, 22, 36, 36));
    EXPECT_EQ (l.logos[1], R (49, 22, 36, 36));
    EXPECT_EQ (l.title, R (88, 8, 185, 64));
    EXPECT_EQ (l.speciesBox, R (280, 24, 178, 29));
    EXPECT_EQ (l.languageBox, R (465, 24, 145, 29));
    EXPECT_EQ (l.keyboard, R (10, 460, 600, 52));
    // 600 / 36 would give 16.67, so the lower limit of 19 applies; 36 such keys need 684, more
    // than the keyboard's own width.
    EXPECT_FLOAT_EQ (l.keyWidth, 19.0f);
    EXPECT_EQ (l.panel, R (10, 316, 600, 137));
    expectAllFaders (l, 338, 43, 113);
    EXPECT_EQ (l.pad, R (434, 79, 176, 198));
    EXPECT_EQ (l.preview, R (434, 281, 176, 28));
    EXPECT_EQ (l.scene, R (10, 79, 417, 230));
}

// Half of the 1468 content width would be 734, so the right block is held at its cap and starts at
// 1484 - 565 = 919. The language column is held too: 44 % of 565 would be 248.
TEST (EditorLayout, MaximumSize)
{
    const auto l = computeEditorLayout (1500, 1050, false);
    EXPECT_EQ (l.panel.getHeight(), 209);
    EXPECT_EQ (l.keyboard.getHeight(), 83);
    EXPECT_EQ (l.pad.getWidth(), 300);
    EXPECT_EQ (l.preview.getWidth(), 300);
    EXPECT_EQ (l.logos[0].getWidth(), 58);
    EXPECT_EQ (l.logos[0].getHeight(), 58);
    EXPECT_EQ (l.speciesBox.getX(), 16 + 1468 - 565); // the right block stops at 565
    EXPECT_EQ (l.languageBox.getWidth(), 203);
}

// Two widths one pixel apart must switch all these values together. The height stays at 620, so
// the difference comes from the width alone.
TEST (EditorLayout, TheWidthBreakpointIsExact)
{
    struct Case { int width; int margin, top, logo, selectorHeight; float headingFont; };
    for (const auto& c : { Case { 759, 10, 8, 36, 29, 10.0f }, Case { 760, 16, 12, 45, 32, 11.5f } })
    {
        SCOPED_TRACE (c.width);
        const auto l = computeEditorLayout (c.width, 620, false);
        EXPECT_EQ (l.keyboard.getX(), c.margin);
        EXPECT_EQ (l.keyboard.getRight(), c.width - c.margin);
        EXPECT_EQ (l.speciesLabel.getY(), c.top);
        EXPECT_EQ (l.logos[0].getWidth(), c.logo);
        EXPECT_EQ (l.logos[0].getHeight(), c.logo);
        EXPECT_EQ (l.speciesBox.getHeight(), c.selectorHeight);
        EXPECT_EQ (sectionHeadingFontHeight (c.width), c.headingFont);
    }
}

TEST (EditorLayout, RightBlockShareAndCaps)
{
    // (window width, right block width, language column width): 55 % narrow, 50 % wide, at
    // most 565, never below 304; the language column is 44 % of it, at most 203.
    struct Case { int width, block, language; };
    // At 760 the block is narrower than at 700, 364 against 374, because the share drops at the
    // breakpoint. 1160 gives (1160 - 32) / 2 = 564, one below the cap, and 1162 meets it exactly.
    for (const auto& c : { Case { 620, 330, 145 }, Case { 700, 374, 164 }, Case { 760, 364, 160 },
                           Case { 1160, 564, 203 }, Case { 1162, 565, 203 }, Case { 1500, 565, 203 } })
    {
        SCOPED_TRACE (c.width);
        const auto l = computeEditorLayout (c.width, 620, false);
        EXPECT_EQ (l.languageBox.getRight() - l.speciesBox.getX(), c.block);
        EXPECT_EQ (l.languageBox.getWidth(), c.language);
        EXPECT_EQ (l.languageBox.getRight(), l.keyboard.getRight());
    }
}

TEST (EditorLayout, RightToLeftMirrorsPanelAndSideColumnAtEverySize)
{
    // The odd steps mix odd and even sizes, where rounding could put a mirrored edge one pixel
    // off.
    for (int w = 620; w <= 1500; w += 41)
        for (int h = 520; h <= 1050; h += 53)
        {
            SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
            const auto ltr = computeEditorLayout (w, h, false);
            const auto rtl = computeEditorLayout (w, h, true);
            for (size_t k = 0; k < ltr.faders.size(); ++k)
            {
                // A mirrored right edge is w minus the old left edge: at 936, fader 0 gives 913 +
                // 23. Together with the equal widths checked next, this fixes both edges.
                EXPECT_EQ (rtl.faders[k].getRight() + ltr.faders[k].getX(), w) << "fader " << k;
                EXPECT_EQ (rtl.faders[k].getWidth(), ltr.faders[k].getWidth());
            }
            for (size_t i = 0; i < ltr.sections.size(); ++i)
                EXPECT_EQ (rtl.sections[i].getX() + ltr.sections[i].getRight(), w) << "section " << i;
            EXPECT_EQ (rtl.pad.getX() + ltr.pad.getRight(), w);
            EXPECT_EQ (rtl.preview.getX() + ltr.preview.getRight(), w);
            EXPECT_EQ (rtl.scene.getX() + ltr.scene.getRight(), w);
            EXPECT_EQ (rtl.title, ltr.title);
            EXPECT_EQ (rtl.logos, ltr.logos);
            EXPECT_EQ (rtl.keyboard, ltr.keyboard);
        }
}

TEST (EditorLayout, EveryChildStaysInsideTheWindowAtAllowedSizes)
{
    for (int w = 620; w <= 1500; w += 29)
        for (int h = 520; h <= 1050; h += 31)
            for (bool rtl : { false, true })
            {
                SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
                const auto l = computeEditorLayout (w, h, rtl);
                const R window (0, 0, w, h);
                std::vector<R> boxes { l.title, l.speciesLabel, l.speciesBox, l.scientificLabel, l.languageLabel,
                                       l.languageBox, l.scene, l.pad, l.preview, l.keyboard, l.panel };
                boxes.insert (boxes.end(), l.logos.begin(), l.logos.end());
                boxes.insert (boxes.end(), l.faders.begin(), l.faders.end());
                for (const auto& b : boxes)
                {
                    // A box may share the window's edge and still be contained. An empty box would
                    // pass the overlap checks below without proving anything, so emptiness is
                    // ruled out first.
                    EXPECT_TRUE (window.contains (b)) << b.toString();
                    EXPECT_FALSE (b.isEmpty()) << b.toString();
                }
                for (const auto& fader : l.faders)
                    EXPECT_TRUE (l.panel.contains (fader));
                EXPECT_FALSE (l.scene.intersects (l.pad));
                EXPECT_FALSE (l.pad.intersects (l.preview));
                EXPECT_FALSE (l.panel.intersects (l.keyboard));
                EXPECT_FALSE (l.scene.intersects (l.panel));
                EXPECT_FALSE (l.speciesBox.intersects (l.languageBox));
            }
}

TEST (EditorLayout, TinyAndEmptyWindowsGiveNoNegativeSizes)
{
    // At 19 by 15 the margins alone exceed the window, 19 - 20 = -1 and 15 - 16 = -1, so plain
    // subtraction would go negative. 5000 by 30 combines the wide settings with almost no height.
    for (const auto& [w, h] : std::vector<std::pair<int, int>> { { 0, 0 }, { 1, 1 }, { 19, 15 }, { 60, 40 }, { 300, 200 }, { 5000, 30 } })
        for (bool rtl : { false, true })
        {
            SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
            const auto l = computeEditorLayout (w, h, rtl);
            std::vector<R> boxes { l.title, l.speciesLabel, l.speciesBox, l.scientificLabel, l.languageLabel,
                                   l.languageBox, l.scene, l.pad, l.preview, l.keyboard, l.panel };
            boxes.insert (boxes.end(), l.logos.begin(), l.logos.end());
            boxes.insert (boxes.end(), l.sections.begin(), l.sections.end());
            boxes.insert (boxes.end(), l.faders.begin(), l.faders.end());
            for (const auto& b : boxes)
            {
                EXPECT_GE (b.getWidth(), 0);
                EXPECT_GE (b.getHeight(), 0);
            }
            EXPECT_GE (l.keyWidth, 19.0f);
        }
}
