/*
 * Turns a window size and reading direction into the rectangles of an EditorLayout. Margins come
 * off first, then the header is split between selectors and brand, and the body is filled from the
 * bottom up by take, which shrinks a running count of free pixels. Since no strip takes more than
 * that count holds, a low window costs the scene and side column their height before the fader
 * panel and the keyboard. box clamps any size that a subtraction still pushes below zero.
 */
#include "editor/EditorLayout.h"

#include <algorithm>

namespace
{
using juce::Rectangle;
using std::max;
using std::min;

/** The constants that change between the narrow and the wide layout. */
struct WidthClass
{
    int sideMargin, topMargin, headerCap, rightBlockPercent, gap, selectorCap;
    int logoGap;     // also the fader panel's inner inset
    int sectionGap;
    int previewCap, padGap;
};

constexpr WidthClass wideClass { 16, 12, 72, 50, 10, 32, 6, 7, 32, 6 };
constexpr WidthClass narrowClass { 10, 8, 64, 55, 7, 29, 3, 3, 28, 4 };

const WidthClass& widthClassFor (int width)
{
    return width < editorWideFromWidth ? narrowClass : wideClass;
}

Rectangle<int> box (int x, int y, int w, int h)
{
    return { x, y, max (0, w), max (0, h) };
}

/** Takes n pixels, or what is left when that is less, off the front of a run of pixels. */
int take (int& left, int n)
{
    // left must not be negative on entry. With 5 left, asking for 10 returns 5 and leaves 0.
    const int taken = min (n, left);
    left -= taken;
    return taken;
}

void layoutSelectors (EditorLayout& out, const WidthClass& c, int blockX, int rw, int top, int hh, bool rtl)
{
    // 44 % of 303 truncates to the fixed 133, so the column does not jump in width at the
    // threshold.
    const int lang = min (rw, rw >= 303 ? min (rw * 44 / 100, 203) : 133);
    const int sw = max (0, rw - lang - c.gap);
    const int speciesX = rtl ? blockX + lang + c.gap : blockX;
    const int languageX = rtl ? blockX : blockX + rw - lang;

    const int ch = min (hh, 16);
    const int sh = min (hh - ch, c.selectorCap);

    out.speciesLabel = box (speciesX, top, sw, ch);
    out.speciesBox = box (speciesX, top + ch, sw, sh);
    out.scientificLabel = box (speciesX, top + ch + sh, sw, hh - ch - sh);
    out.languageLabel = box (languageX, top, lang, ch);
    out.languageBox = box (languageX, top + ch, lang, sh);
}

/** The logos and the title, left to right in every language: the brand reads the same way. */
void layoutBrand (EditorLayout& out, const WidthClass& c, bool narrow, int x, int lw, int top, int hh)
{
    const int logo = narrow ? 36 : (lw >= 360 ? min (lw / 8, 58) : 45);
    int left = lw;

    for (auto& bounds : out.logos)
    {
        const int strip = take (left, logo);
        // When the strip is shorter than the logo, the logo keeps its size and is centred on the
        // strip: 20 px for a 36 px logo starts it 8 px left of x.
        bounds = box (x + (strip - logo) / 2, top + (hh - logo) / 2, logo, logo);
        x += strip;
        x += take (left, c.logoGap);
    }

    out.title = box (x, top, left - c.gap, hh);
}

void layoutPanel (EditorLayout& out, const WidthClass& c, int m, int iw, int panelY, int ph, bool rtl)
{
    using namespace editortables;

    const int q = c.logoGap;
    const int s = c.sectionGap;
    const int usable = max (0, iw - 2 * q);
    const int x0 = m + q;
    const int sh4 = max (0, ph - 4);
    const int l13 = usable - 3 * s;
    // Each boundary is computed from 0, so truncation does not pile up. With 13 faders and l13 =
    // 700 the first ones fall at 0, 53, 107 and 161, giving widths of 53, 54 and 54.
    const auto col = [l13] (int k) { return k * l13 / numFaders; };
    const int mirror = 2 * x0 + usable; // x -> mirror - x reflects inside [x0, x0 + usable]

    for (int i = 0; i < numSections; ++i)
    {
        const int first = sectionStart (i);
        const int end = sectionEnds[(size_t) i];
        const int base = x0 + i * s;
        // Reflection swaps the edges, so the mirrored left edge comes from the section's end
        // column.
        const int sectionX = rtl ? mirror - (base + col (end)) : base + col (first);
        out.sections[(size_t) i] = box (sectionX, panelY + 2, col (end) - col (first), sh4);

        for (int k = first; k < end; ++k)
        {
            const int edge = rtl ? mirror - (base + col (k + 1)) : base + col (k);
            // Starting 20 px below the section's top keeps the strip free that sectionHeading
            // draws its text in; both rectangles end at the same bottom.
            out.faders[(size_t) k] = box (edge + 1, panelY + 22, col (k + 1) - col (k) - 2, sh4 - 20);
        }
    }
}

void layoutSideColumn (EditorLayout& out, const WidthClass& c, int m, int iw, int bodyY, int b, bool rtl)
{
    const int cw = min (iw, iw >= 704 ? min (iw * 25 / 100, 300) : 176);
    const int columnX = rtl ? m : m + iw - cw;

    const int previewHeight = min (b, c.previewCap);
    const int aboveButton = b - previewHeight;
    out.preview = box (columnX, bodyY + aboveButton, cw, previewHeight);
    out.pad = box (columnX, bodyY, cw, aboveButton - min (c.padGap, aboveButton));

    const int sceneGap = min (c.gap, iw - cw);
    out.scene = box (rtl ? m + cw + sceneGap : m, bodyY, iw - cw - sceneGap, b);
}
} // namespace

EditorLayout computeEditorLayout (int width, int height, bool rtl)
{
    const bool narrow = width < editorWideFromWidth;
    const auto& c = widthClassFor (width);
    EditorLayout out;

    const int m = c.sideMargin;
    const int t = c.topMargin;
    const int iw = max (0, width - 2 * m);
    const int ih = max (0, height - 2 * t);

    // Header: the selectors on the right, the brand on the left.
    const int hh = min (ih, c.headerCap);
    const int rw0 = iw * c.rightBlockPercent < 30400 ? 304 : min (iw * c.rightBlockPercent / 100, 565);
    const int rw = min (rw0, iw);
    layoutSelectors (out, c, m + iw - rw, rw, t, hh, rtl);
    layoutBrand (out, c, narrow, m, iw - rw, t, hh);

    // Body, filled from the bottom: keyboard, fader panel, then the scene and the side column.
    int b = ih - hh;
    const int bodyY = t + hh + take (b, c.gap);

    // After each take, bodyY + b is the top of the strip just taken. For a 1000 by 650 window,
    // bodyY is 94 and b is 544 here; the keyboard takes 65, so it starts at 573 and ends at 638,
    // the bottom margin.
    const int kh = take (b, height >= 500 ? min (height / 10, 83) : 50);
    out.keyWidth = max ((float) iw / 36.0f, 19.0f);
    out.keyboard = box (m, bodyY + b, iw, kh);
    take (b, c.gap);

    const int ph = take (b, height >= 548 ? min (height / 4, 209) : 137);
    out.panel = box (m, bodyY + b, iw, ph);
    layoutPanel (out, c, m, iw, bodyY + b, ph, rtl);

    take (b, c.gap);
    layoutSideColumn (out, c, m, iw, bodyY, b, rtl);
    return out;
}

float sectionHeadingFontHeight (int width)
{
    return width < editorWideFromWidth ? 10.0f : 11.5f;
}
