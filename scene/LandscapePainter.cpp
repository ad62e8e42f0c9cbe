/*
 * Paints a habitat's background from back to front, so the order of calls in paintLandscape is
 * part of the picture. The kind selects a palette; sky, sun, clouds, hills and ground are painted
 * for every kind, then the kind decides between water and land and which foreground details
 * follow. Positions and sizes are mostly fractions of w and h, so the scene scales with the
 * context. No state is kept between calls: variation comes from sines, fmod and hash01 applied to
 * loop counters.
 */
#include "scene/LandscapePainter.h"

#include <algorithm>
#include <cmath>

namespace
{
// woodland, shore, sea, openGround, in the order of BackgroundKind's values
const LandscapePalette palettes[4] = {
    { 0x85B5AA, 0xEADCAD, 0x9AAFA0, 0x75978A, 0x416F60, 0x8BA381, 0x3D6357 },
    { 0xACCBD0, 0xF6D6AB, 0xA5AAA1, 0x7F9B95, 0x657F70, 0x9BB9B4, 0x4D7372 },
    { 0xABC6D0, 0xECDFC4, 0xA7B1B4, 0x8C9C9B, 0x74837B, 0xB2B4A7, 0x656F6F },
    { 0x9DBCB5, 0xF5DCAD, 0xB7B49C, 0x9CA389, 0x808D69, 0xC4B386, 0x6F7756 },
};

constexpr std::uint32_t sunGlow = 0xF9E3AD;
constexpr std::uint32_t sunDisc = 0xF7DFA8;
constexpr std::uint32_t cloud = 0xF3EAD2;
constexpr std::uint32_t branch = 0x5D6450;
constexpr std::uint32_t branchHighlight = 0xA29671;
constexpr std::uint32_t twig = 0x667154;

juce::Colour opaque (std::uint32_t rgb)
{
    return juce::Colour (0xff000000u | rgb);
}

// The scatter value for loop counter k with a per-feature offset, so that features drawn from
// the same counter do not line up.
float scatter (int k, int offset)
{
    // Only the sum reaches the hash, so scatter (1, 113) equals scatter (17, 97). Two offsets
    // closer together than their loop is long reuse the same values at shifted counters.
    return hash01 ((std::uint32_t) (k + offset));
}

void paintSky (juce::Graphics& g, float w, float h, const LandscapePalette& p)
{
    juce::ColourGradient sky (opaque (p.sky), 0.0f, 0.0f, opaque (p.horizon), 0.68f * w, 0.8f * h, false);
    sky.addColour (0.68, opaque (p.horizon).interpolatedWith (opaque (p.sky), 0.26f));
    g.setGradientFill (sky);
    g.fillAll();
}

void paintSun (juce::Graphics& g, float w, float h)
{
    const float cx = 0.76f * w, cy = 0.22f * h;
    const float r = std::min (0.13f * h, 0.08f * w);

    // The glow's alpha reaches zero at 2.9 r, just inside the 3 r edge of the ellipse filled with
    // it, so no rim shows.
    g.setGradientFill (juce::ColourGradient (opaque (sunGlow).withAlpha (0.75f), cx, cy,
                                             opaque (sunGlow).withAlpha (0.0f), cx + 2.9f * r, cy, true));
    g.fillEllipse (cx - 3.0f * r, cy - 3.0f * r, 6.0f * r, 6.0f * r);

    g.setColour (opaque (sunDisc));
    g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
}

void paintClouds (juce::Graphics& g, float w, float h)
{
    g.setColour (opaque (cloud).withAlpha (0.33f));
    for (int i = 0; i < 6; ++i)
    {
        const float x = std::fmod (0.31f * (float) i + 0.19f, 1.0f) * w;
        const float y = (0.12f + 0.047f * (float) (i % 3)) * h;
        juce::Path p;
        p.startNewSubPath (x - 0.08f * w, y);
        p.quadraticTo (x, y - 0.014f * h, x + 0.13f * w, y);
        p.quadraticTo (x, y + 0.006f * h, x - 0.08f * w, y);
        g.fillPath (p);
    }
}

void paintTrees (juce::Graphics& g, float w, float h, BackgroundKind kind, const LandscapePalette& p)
{
    const float heightFactor = kind == BackgroundKind::woodland ? 0.058f : 0.026f;

    for (int k = 1; k <= 89; ++k)
    {
        const float a = scatter (k, 299);
        const float x = a * w;
        // Crowns stand slightly below 0.71 h, where paintGround later starts its opaque fill, so
        // their flat bases end up hidden.
        const float y = (0.713f + 0.004f * scatter (k, 113)) * h;
        // The sine depends on the tree's own x, so neighbours grow and shrink together into
        // groves. The first two factors span 0.55 to 1.1 and 0.04 to 1, which keeps s positive
        // and, in woodland, at most about 0.064 h.
        const float s = (0.55f + 0.55f * scatter (k, 0)) * (0.52f + 0.48f * std::sin (21.0f * a + 2.1f)) * heightFactor * h;

        juce::Path crown;
        crown.startNewSubPath (x - 1.15f * s, y);
        crown.quadraticTo (x - 0.94f * s, y - 0.76f * s, x - 0.56f * s, y - 0.61f * s);
        crown.quadraticTo (x - 0.24f * s, y - 1.19f * s, x + 0.19f * s, y - 0.73f * s);
        crown.quadraticTo (x + 0.7f * s, y - 0.87f * s, x + 1.05f * s, y);
        crown.closeSubPath();
        g.setColour (opaque (p.nearRidge).interpolatedWith (opaque (p.midRidge), 0.37f * scatter (k, 97)));
        g.fillPath (crown);
    }
}

void paintGround (juce::Graphics& g, float w, float h, const LandscapePalette& p)
{
    const float y0 = 0.71f * h;
    g.setGradientFill (juce::ColourGradient (opaque (p.groundLight).interpolatedWith (opaque (p.horizon), 0.2f), 0.0f, y0,
                                             opaque (p.groundLight).interpolatedWith (opaque (p.groundDark), 0.27f), 0.16f * w, h,
                                             false));
    g.fillRect (0.0f, y0, w, h - y0);
}

void paintWater (juce::Graphics& g, float w, float h, BackgroundKind kind, const LandscapePalette& p)
{
    const float y0 = 0.71f * h;

    juce::Path band;
    band.startNewSubPath (0.0f, y0 + 0.035f * h);
    band.quadraticTo (0.15f * w, y0, 0.38f * w, y0 + 0.014f * h);
    band.quadraticTo (0.21f * w, y0 + 0.036f * h, 0.0f, y0 + 0.056f * h);
    g.setColour (opaque (p.nearRidge).withAlpha (0.57f));
    g.fillPath (band);

    for (int k = 0; k < 42; ++k)
    {
        // t runs from 0 at the far edge to 41/42 near the bottom, and strokes grow longer and
        // thicker with it to suggest nearness. At k = 21, t is 0.5 and the stroke lies at 0.855 h.
        const float t = (float) k / 42.0f;
        const float x = scatter (k, 715) * w;
        const float y = y0 + 0.29f * h * t;
        const float length = (0.65f + 0.55f * scatter (k, 23)) * (0.006f + 0.032f * t) * w;
        g.setColour (opaque (k % 3 == 0 ? p.groundDark : p.horizon).withAlpha (0.5f - 0.2f * t));
        g.drawLine (x - length / 2.0f, y, x + length / 2.0f, y, 0.65f + 1.15f * t);
    }

    if (kind != BackgroundKind::sea)
        return;

    // This opaque ridge covers the lower ripples, so it has to follow them and precede the specks
    // that lie on it.
    fillRidge (g, w, h, 0.8f, 0.042f, 3.7f, opaque (p.groundLight));
    for (int k = 0; k < 34; ++k)
    {
        g.setColour (opaque (k % 2 == 1 ? p.groundDark : p.horizon).withAlpha (0.36f));
        g.fillEllipse (scatter (k, 307) * w, (0.83f + 0.17f * scatter (k, 157)) * h,
                       (0.006f + 0.002f * (float) (k % 5)) * w, 0.005f * h);
    }
}

void paintLand (juce::Graphics& g, float w, float h, const LandscapePalette& p)
{
    fillRidge (g, w, h, 0.82f, 0.072f, 5.3f, opaque (p.groundLight));

    g.setColour (opaque (p.groundDark).withAlpha (0.21f));
    for (int k = 0; k < 64; ++k)
    {
        const float length = (0.009f + 0.015f * std::fmod (0.21f * (float) k, 1.0f)) * h;
        const float x = scatter (k, 46) * w;
        const float y = (0.79f + 0.24f * scatter (k, 367)) * h;
        g.drawLine (x, y, x + 0.55f * length, y - length, 1.0f);
    }
}

void paintBranch (juce::Graphics& g, float w, float h)
{
    juce::Path limb;
    // The outline follows the upper edge rightward to the tip at 0.654 w and returns along the
    // lower edge. It starts and ends at -0.02 w, so the limb's cut end stays outside the picture.
    limb.startNewSubPath (-0.02f * w, 0.932f * h);
    limb.cubicTo (0.17f * w, 0.874f * h, 0.31f * w, 0.768f * h, 0.5f * w, 0.779f * h);
    limb.quadraticTo (0.585f * w, 0.773f * h, 0.654f * w, 0.739f * h);
    limb.quadraticTo (0.588f * w, 0.8f * h, 0.5f * w, 0.805f * h);
    limb.cubicTo (0.32f * w, 0.794f * h, 0.16f * w, 0.95f * h, -0.02f * w, h);
    limb.closeSubPath();
    g.setColour (opaque (branch));
    g.fillPath (limb);

    juce::Path highlight;
    highlight.startNewSubPath (-0.02f * w, 0.951f * h);
    highlight.cubicTo (0.18f * w, 0.904f * h, 0.32f * w, 0.775f * h, 0.495f * w, 0.785f * h);
    g.setColour (opaque (branchHighlight));
    g.strokePath (highlight, juce::PathStrokeType (1.5f));

    g.setColour (opaque (twig));
    for (int j = 0; j < 5; ++j)
    {
        const float tx = 0.05f + 0.019f * (float) j;
        const float ty = 0.923f - 0.008f * (float) j;
        g.drawLine (tx * w, ty * h, (tx - 0.022f) * w, (ty - 0.102f) * h, 1.5f);
        // The ellipse is centred at tx - 0.027, ty - 0.1015, so the twig's end at tx - 0.022, ty -
        // 0.102 falls inside it and the two join.
        g.fillEllipse ((tx - 0.041f) * w, (ty - 0.112f) * h, 0.028f * w, 0.021f * h);
    }
}

// Tufts stand at the left and right edges; their root offsets are whole pixels so that they stay
// blade-thin at every size.
void paintTufts (juce::Graphics& g, float w, float h, const LandscapePalette& p)
{
    g.setColour (opaque (p.groundDark).withAlpha (0.89f));
    for (int i = 0; i <= 20; ++i)
    {
        const bool left = i < 11;
        // Eleven tufts go left and ten right; u restarts from 0 at i = 11, so each group counts
        // inward from its own edge.
        const float u = (float) (left ? i : i - 11) / 11.0f;
        const float x = left ? 0.09f * u * w : (1.0f - 0.098f * u) * w;
        const float s = (0.06f + 0.089f * (0.5f + 0.5f * std::sin (5.13f * (float) i))) * h;

        juce::Path tuft;
        tuft.startNewSubPath (x - 1.2f, h);
        tuft.quadraticTo (x + 0.012f * w, h - 0.68f * s, x + 0.37f * s, h - s);
        tuft.quadraticTo (x + 0.015f * w, h - 0.33f * s, x + 2.0f, h);
        g.fillPath (tuft);
    }
}
} // namespace

const LandscapePalette& landscapePaletteOf (BackgroundKind kind)
{
    // The enum value is the row index, so kind must lie in 0 to 3. The reference is to static
    // storage and stays valid.
    return palettes[(int) kind];
}

float hash01 (std::uint32_t n)
{
    // Unsigned multiplication wraps modulo 2^32, which the mixing relies on. Changing a constant
    // or a shift moves every scattered feature.
    std::uint32_t x = n * 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // Dropping 8 bits leaves 24, which a float holds exactly; the largest result is 16777215 /
    // 16777216, so 1 is never reached.
    return (float) (x >> 8) * (1.0f / 16777216.0f);
}

void fillRidge (juce::Graphics& g, float w, float h, float base, float amplitude, float seed, juce::Colour colour)
{
    juce::Path ridge;
    ridge.startNewSubPath (-1.0f, h + 1.0f);
    for (int i = 0; i <= 100; ++i)
    {
        const float t = (float) i * 0.01f;
        // The weights sum to 0.85, so the edge stays within 0.85 × amplitude of base: base 0.53
        // with amplitude 0.17 keeps it between 0.3855 h and 0.6745 h. The seed shifts the waves by
        // differing amounts, so another seed changes the shape instead of just sliding it.
        const float n = 0.45f * std::sin (9.0f * t + seed) + 0.25f * std::sin (21.0f * t + 0.8f * seed)
                      + 0.1f * std::sin (37.0f * t + 1.7f * seed) + 0.05f * std::sin (87.0f * t + seed);
        ridge.lineTo (t * (w + 2.0f) - 1.0f, h * (base + amplitude * n));
    }
    ridge.lineTo (w + 1.0f, h + 1.0f);
    ridge.closeSubPath();
    g.setColour (colour);
    g.fillPath (ridge);
}

void paintLandscape (juce::Graphics& g, float w, float h, BackgroundKind kind)
{
    const auto& p = landscapePaletteOf (kind);

    paintSky (g, w, h, p);
    paintSun (g, w, h);
    paintClouds (g, w, h);
    fillRidge (g, w, h, 0.53f, 0.17f, 3.8f, opaque (p.farRidge));
    fillRidge (g, w, h, 0.63f, 0.105f, 0.5f, opaque (p.midRidge));
    fillRidge (g, w, h, 0.69f, 0.073f, 3.0f, opaque (p.nearRidge));

    if (kind != BackgroundKind::sea)
        paintTrees (g, w, h, kind, p);

    // The ground follows the hills and trees to hide their lower parts, and precedes the water or
    // land laid on it.
    paintGround (g, w, h, p);

    if (kind == BackgroundKind::shore || kind == BackgroundKind::sea)
        paintWater (g, w, h, kind, p);
    else
        paintLand (g, w, h, p);

    if (kind == BackgroundKind::woodland)
        paintBranch (g, w, h);

    if (kind != BackgroundKind::sea)
        paintTufts (g, w, h, p);
}
