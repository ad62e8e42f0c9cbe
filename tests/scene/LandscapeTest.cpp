/*
 * These tests paint landscapes into software images and check them in two ways. Some read pixels
 * back, to compare whole pictures or measure the sun. Others paint through a recording context,
 * which lists the path fills in order, and then recognise features by colour, size or place in
 * that list. Since the list is indexed directly, the order in which paintLandscape draws is part
 * of what is tested.
 */
#include "SceneTestSupport.h"
#include "scene/LandscapePainter.h"

#include <cmath>

namespace
{
/** Paints like the software renderer and keeps, for every path fill, its colour and bounds. */
class RecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    // Bounds are in image pixels, after the transform. For a gradient fill the colour does not
    // describe what is seen, so the flag lets a test leave such fills out.
    struct Fill
    {
        juce::Colour colour;
        bool gradient;
        juce::Rectangle<float> bounds;
    };

    explicit RecordingContext (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    // fillPath is not told its colour, so the last fill set is kept here for it.
    void setFill (const juce::FillType& fill) override
    {
        current = fill;
        juce::LowLevelGraphicsSoftwareRenderer::setFill (fill);
    }

    // The call still goes on to the renderer, so the picture is painted as usual. Rectangles
    // filled through Graphics::fillRect take another route and do not appear in the list.
    void fillPath (const juce::Path& path, const juce::AffineTransform& transform) override
    {
        fills.push_back ({ current.colour, current.isGradient(), path.getBoundsTransformed (transform) });
        juce::LowLevelGraphicsSoftwareRenderer::fillPath (path, transform);
    }

    std::vector<Fill> fills;

private:
    juce::FillType current;
};

std::vector<RecordingContext::Fill> recordLandscape (BackgroundKind kind, int w, int h)
{
    juce::Image image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
    RecordingContext context (image);
    juce::Graphics g (context);
    paintLandscape (g, (float) w, (float) h, kind);
    return context.fills;
}

juce::Image landscape (BackgroundKind kind, int w, int h)
{
    juce::Image image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paintLandscape (g, (float) w, (float) h, kind);
    return image;
}

juce::Colour opaque (juce::uint32 rgb) { return juce::Colour (0xff000000u | rgb); }

const BackgroundKind allKinds[] = { BackgroundKind::woodland, BackgroundKind::shore, BackgroundKind::sea, BackgroundKind::openGround };
} // namespace

TEST (Hash01, KnownValuesAndRange)
{
    // The second number is the hash times 2^24. A float holds every whole number up to 2^24
    // exactly, so the results can be compared without a tolerance.
    const std::pair<juce::uint32, juce::uint32> cases[] = {
        { 0, 0 }, { 1, 6850960 }, { 2, 13701921 }, { 299, 5752363 }, { 123456789, 752959 }, { 0xffffffffu, 3599207 },
    };
    for (const auto& [n, scaled] : cases)
        EXPECT_EQ (hash01 (n), (float) scaled / 16777216.0f) << n;

    for (juce::uint32 n = 0; n < 20000; ++n)
    {
        // The factor spreads the inputs over a wide range. The largest, 19999 × 7919, still fits
        // in 32 bits, so no input repeats.
        const float v = hash01 (n * 7919u);
        ASSERT_GE (v, 0.0f);
        ASSERT_LT (v, 1.0f);
        ASSERT_EQ (v * 16777216.0f, std::floor (v * 16777216.0f));
    }
}

TEST (Landscape, SameKindAndSizeGiveTheSamePicture)
{
    for (auto kind : allKinds)
        EXPECT_TRUE (scenetest::sameImages (landscape (kind, 320, 200), landscape (kind, 320, 200))) << (int) kind;

    EXPECT_FALSE (scenetest::sameImages (landscape (BackgroundKind::woodland, 320, 200), landscape (BackgroundKind::shore, 320, 200)));
}

TEST (Landscape, FeaturesPerHabitat)
{
    struct Case
    {
        BackgroundKind kind;
        int fills, trees, tufts, branches, twigParts, ripples, flecks;
    };
    // Every feature is one path fill: sun glow and disc, six clouds and three hills, then per habitat
    // 89 trees, the shore band and 42 ripples or the land ridge and 64 grass strokes, the sea's
    // ridge and 34 flecks, the branch with its highlight and five twigs of line and blob, 21 tufts.
    const Case cases[] = {
        { BackgroundKind::woodland, 198, 89, 21, 1, 10, 0, 0 },
        { BackgroundKind::shore, 164, 89, 21, 0, 0, 42, 0 },
        { BackgroundKind::sea, 89, 0, 0, 0, 0, 42, 34 },
        { BackgroundKind::openGround, 186, 89, 21, 0, 0, 0, 0 },
    };
    const float w = 640.0f, h = 400.0f;

    for (const auto& c : cases)
    {
        const auto& p = landscapePaletteOf (c.kind);
        const auto fills = recordLandscape (c.kind, (int) w, (int) h);
        int trees = 0, tufts = 0, branches = 0, twigParts = 0, ripples = 0, flecks = 0;
        for (const auto& f : fills)
        {
            // Alpha is masked off because ripples and flecks use the palette's colours at various
            // strengths.
            const auto rgb = f.colour.getARGB() & 0xffffffu;
            const bool waterColour = rgb == p.groundDark || rgb == p.horizon;
            // Trees are known by where they stand: their lower edge lies between 285.2 and 286.8
            // at a height of 400.
            trees += (! f.gradient && f.bounds.getBottom() >= 0.713f * h && f.bounds.getBottom() <= 0.717f * h) ? 1 : 0;
            tufts += f.colour == opaque (p.groundDark).withAlpha (0.89f) ? 1 : 0;
            branches += f.colour == opaque (0x5D6450) ? 1 : 0;
            twigParts += f.colour == opaque (0x667154) ? 1 : 0;
            // A fleck is 0.005 × 400 = 2 px high, which rounding can bring just below the 2 px
            // limit for ripples. The ripple test therefore excludes flecks explicitly, or one fill
            // could be counted as both.
            const bool fleck = waterColour && f.colour.getAlpha() == 92 && std::abs (f.bounds.getHeight() - 0.005f * h) < 0.01f;
            flecks += fleck ? 1 : 0;
            ripples += (waterColour && ! fleck && f.colour.getAlpha() < 255 && f.bounds.getHeight() < 2.0f) ? 1 : 0;
        }
        EXPECT_EQ ((int) fills.size(), c.fills) << (int) c.kind;
        EXPECT_EQ (trees, c.trees) << (int) c.kind;
        EXPECT_EQ (tufts, c.tufts) << (int) c.kind;
        EXPECT_EQ (branches, c.branches) << (int) c.kind;
        EXPECT_EQ (twigParts, c.twigParts) << (int) c.kind;
        EXPECT_EQ (ripples, c.ripples) << (int) c.kind;
        EXPECT_EQ (flecks, c.flecks) << (int) c.kind;
    }
}

TEST (Landscape, WoodlandTreesAreMoreThanTwiceAsTall)
{
    const auto tallestTree = [] (BackgroundKind kind)
    {
        float tallest = 0.0f;
        // The same lower-edge window as in FeaturesPerHabitat, with the height fixed at 400, picks
        // out the trees.
        for (const auto& f : recordLandscape (kind, 640, 400))
            if (! f.gradient && f.bounds.getBottom() >= 0.713f * 400.0f && f.bounds.getBottom() <= 0.717f * 400.0f)
                tallest = std::max (tallest, f.bounds.getHeight());
        return tallest;
    };
    const float woodland = tallestTree (BackgroundKind::woodland);
    EXPECT_GT (woodland, 2.0f * tallestTree (BackgroundKind::shore));
    EXPECT_FLOAT_EQ (tallestTree (BackgroundKind::shore), tallestTree (BackgroundKind::openGround));
}

TEST (Landscape, PositionsScaleWhilePixelSizesStay)
{
    for (const auto& [w, h] : { std::pair<float, float> { 640, 400 }, { 320, 200 }, { 1200, 300 } })
    {
        const auto fills = recordLandscape (BackgroundKind::shore, (int) w, (int) h);
        // Fills 0 to 7 are the glow, the disc and six clouds, so 8 is the first hill. It reaches
        // one pixel beyond the left, right and lower edges at every size.
        const auto& farRidge = fills[8];
        EXPECT_FLOAT_EQ (farRidge.bounds.getX(), -1.0f) << w;
        EXPECT_FLOAT_EQ (farRidge.bounds.getBottom(), h + 1.0f) << w;
        EXPECT_FLOAT_EQ (farRidge.bounds.getRight(), w + 1.0f) << w;

        // After the band come the ripples: the first in groundDark at alpha 0.5, 0.65 px thick; the
        // last 41/42 of the way down the water.
        const auto& p = landscapePaletteOf (BackgroundKind::shore);
        // Index 100 is the shore band, after 11 common fills and 89 trees, so the 42 ripples are
        // 101 to 142. Ripple i is centred at 0.71 h + 0.29 h × i / 42.
        const auto& first = fills[11 + 89 + 1];
        EXPECT_EQ (first.colour, opaque (p.groundDark).withAlpha (0.5f)) << w;
        EXPECT_NEAR (first.bounds.getHeight(), 0.65f, 1.0e-3f) << w;
        EXPECT_NEAR (first.bounds.getCentreY(), 0.71f * h, 1.0e-3f) << w;
        const auto& last = fills[11 + 89 + 42];
        EXPECT_NEAR (last.bounds.getCentreY(), 0.71f * h + 0.29f * h * 41.0f / 42.0f, 1.0e-3f) << w;

        // The first tuft's root starts 1.2 px left of the image at every size.
        const auto& tuft = fills[fills.size() - 21];
        EXPECT_NEAR (tuft.bounds.getX(), -1.2f, 1.0e-4f) << w;
        EXPECT_FLOAT_EQ (tuft.bounds.getBottom(), h) << w;
    }
}

TEST (Landscape, SunRadiusFollowsTheShorterSide)
{
    // Along the row through the sun's centre, the disc's own colour runs for about one radius.
    const auto discRun = [] (int w, int h)
    {
        const auto image = landscape (BackgroundKind::woodland, w, h);
        const int cx = (int) (0.76f * (float) w), cy = (int) (0.22f * (float) h);
        int run = 0;
        // The run starts at the centre and stops at the first pixel of another colour or at the
        // image's edge.
        while (cx + run < w && scenetest::rgbAt (image, cx + run, cy) == 0xF7DFA8u)
            ++run;
        return run;
    };
    // The radius is the smaller of 0.13 h and 0.08 w: min(26, 160) here and min(130, 24) below.
    // One pixel of tolerance covers the truncated centre and the softened rim.
    EXPECT_NEAR (discRun (2000, 200), 26, 1);  // 0.13 h: a very wide, low picture
    EXPECT_NEAR (discRun (300, 1000), 24, 1);  // 0.08 w: a tall, narrow one
}
