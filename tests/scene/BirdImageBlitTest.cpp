// The blit of the bird's area must give, byte for byte, what JUCE's own drawImage of the whole
// bird image over the whole component gives, for bird pixels anywhere in the image: at its
// corners and edges (which reach the component's border), alone or in one row with a clear gap
// between them, and under a clip that cuts through the rows the bird reaches; what an earlier
// bird left in the layer must not show.
#include "scene/BirdRenderer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct Pixel
{
    int x, y;
    juce::Colour colour;
};

/** A canvas whose pixels all differ from their neighbours, so that any pixel changed shows. */
juce::Image patternedCanvas (int w, int h)
{
    juce::Image canvas (juce::Image::RGB, w, h, false, juce::SoftwareImageType());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 7 + y), (juce::uint8) (y * 5 + 3 * x), (juce::uint8) (x ^ y)));
    return canvas;
}

std::vector<Pixel> block (int left, int top, int right, int bottom, juce::Colour colour)
{
    std::vector<Pixel> pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pixels.push_back ({ x, y, colour });
    return pixels;
}

/** A line from the top left corner to the bottom right one, a pixel to each row. */
std::vector<Pixel> diagonal (int right, int bottom, juce::Colour colour)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y <= bottom; ++y)
        pixels.push_back ({ bottom > 0 ? right * y / bottom : 0, y, colour });
    return pixels;
}

bool sameRgb (const juce::Image& a, const juce::Image& b, int x, int y)
{
    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    return std::memcmp (da.getPixelPointer (x, y), db.getPixelPointer (x, y), 3) == 0;
}
} // namespace

TEST (BirdImageBlit, AreaBlitEqualsTheWholeDrawForPixelsAtEdgesGapsAndClips)
{
    struct Case
    {
        BirdImageSize image;
        int w, h;
    };
    const Case cases[] = { { { 920, 381 }, 668, 277 }, { { 140, 140 }, 100, 100 }, { { 3, 57 }, 3, 41 },
                           { { 920, 325 }, 1840, 650 }, { { 57, 31 }, 101, 47 } };
    const auto opaque = juce::Colours::black, seeThrough = juce::Colour (0x80ff4020);
    for (const auto& c : cases)
    {
        const int right = c.image.width - 1, bottom = c.image.height - 1;
        const std::vector<std::vector<Pixel>> birds = {
            { { 0, 0, opaque } },           { { right, 0, seeThrough } },
            { { 0, bottom, opaque } },      { { right, bottom, opaque } },
            { { right / 2, bottom / 3, seeThrough } },
            { { 1, bottom / 2, opaque }, { right - 1, bottom / 2, seeThrough } }, // one row, a gap between
            block (0, bottom / 3, right, bottom / 2, opaque), diagonal (right, bottom, seeThrough), // a wing after a body
        };
        juce::Image layer; // kept from bird to bird, as the scene keeps it from frame to frame
        const juce::Rectangle<int> clips[] = { { 0, 0, c.w, c.h }, { c.w / 3, c.h / 2 - 5, c.w - c.w / 3, 11 } };
        for (const auto& bird : birds)
            for (const auto clip : clips)
            {
                juce::Image birdImage (juce::Image::ARGB, c.image.width, c.image.height, true, juce::SoftwareImageType());
                juce::Rectangle<int> birdArea;
                for (const auto& p : bird)
                {
                    birdImage.setPixelAt (p.x, p.y, p.colour);
                    birdArea = birdArea.isEmpty() ? juce::Rectangle<int> (p.x, p.y, 1, 1) : birdArea.getUnion ({ p.x, p.y, 1, 1 });
                }

                const auto original = patternedCanvas (c.w, c.h);
                auto whole = original.createCopy();
                {
                    juce::Graphics g (whole);
                    drawBirdImage (g, birdImage, whole.getBounds().toFloat());
                }
                auto blitted = original.createCopy();
                {
                    juce::Graphics g (blitted);
                    g.reduceClipRegion (clip);
                    drawBirdImageArea (g, birdImage, birdArea, layer, c.w, c.h);
                }

                int wrong = 0;
                juce::String first;
                for (int y = 0; y < c.h; ++y)
                    for (int x = 0; x < c.w; ++x)
                        if (! sameRgb (blitted, clip.contains (x, y) ? whole : original, x, y) && wrong++ == 0)
                            first = juce::String (x) + ", " + juce::String (y);
                EXPECT_EQ (wrong, 0) << c.w << " x " << c.h << " from " << c.image.width << " x " << c.image.height
                                     << ", bird area " << birdArea.toString() << ", clip " << clip.toString()
                                     << ": first at (" << first << ")";
            }
    }
}
