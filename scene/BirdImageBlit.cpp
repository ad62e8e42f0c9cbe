// The bird covers a small part of its image, and the image is stretched over the whole component
// on every frame. Resampling all of it costs most of a frame, so only the component pixels that
// the bird's pixels reach are resampled here, with the very arithmetic of JUCE 7's software
// renderer (medium quality, which is bilinear): the same runs of its edge table, the same walk of
// source positions along each run, the same rounding and the same edge handling. The result
// goes through a layer that is blended onto the component without any transform, so the pixels
// neither depend on the clip of the paint nor on where the component sits in its window.
#include "scene/BirdRenderer.h"

#include <cmath>
#include <cstring>

namespace
{
/** JUCE's walk along a destination run: the source positions of its two ends, in 1/256 pixel,
    shared out over the run's pixels with Bresenham's error term. */
struct SourceWalk
{
    SourceWalk (int from, int to, int steps, int offset)
        : n (from + offset), numSteps (steps), step ((to - from) / steps), remainder ((to - from) % steps)
    {
        modulo = remainder;
        if (modulo <= 0)
        {
            modulo += numSteps;
            remainder += numSteps;
            --step;
        }
        modulo -= numSteps;
    }

    void next() noexcept
    {
        modulo += remainder;
        n += step;
        if (modulo > 0)
        {
            modulo -= numSteps;
            ++n;
        }
    }

    /** As many calls of next() at once: modulo stays in (-numSteps, 0], so the carries into n
        are the multiples of numSteps that the added remainders push it past. */
    void skip (int count) noexcept
    {
        const auto added = (juce::int64) modulo + (juce::int64) count * remainder;
        const auto carries = added > 0 ? (added + numSteps - 1) / numSteps : 0;
        n += (int) ((juce::int64) count * step + carries);
        modulo = (int) (added - carries * numSteps);
    }

    int n;

private:
    int numSteps, step, remainder, modulo;
};

// Medium quality samples half a pixel up and left of the mapped centre, as JUCE does.
constexpr float samplePixelOffset = 0.5f;
constexpr int sampleSubpixelOffset = -128;

/** Receives the runs of the edge table that JUCE fills when it draws the image over the whole
    component, and resamples the pixels of those runs that lie inside the area into the layer. */
class ReachedAreaFill
{
public:
    ReachedAreaFill (const juce::Image::BitmapData& source, juce::Image::BitmapData& target,
                     const juce::AffineTransform& componentToImage, juce::Rectangle<int> reached)
        : src (source), layer (target), inverse (componentToImage), area (reached),
          maxX (source.width - 1), maxY (source.height - 1)
    {
    }

    void setEdgeTableYPos (int y) noexcept { row = y; }

    // JUCE blends a lone pixel with its coverage, a run with its level unless that is nearly
    // full, and full pixels and runs as they are; 256 leaves a pixel as it is.
    void handleEdgeTablePixel (int x, int level) noexcept { fillRun (x, 1, (juce::uint32) level); }
    void handleEdgeTablePixelFull (int x) noexcept { fillRun (x, 1, 256); }
    void handleEdgeTableLine (int x, int width, int level) noexcept { fillRun (x, width, level < 0xfe ? (juce::uint32) level : 256); }
    void handleEdgeTableLineFull (int x, int width) noexcept { fillRun (x, width, 256); }

private:
    void fillRun (int x, int width, juce::uint32 coverage) noexcept
    {
        if (row < area.getY() || row >= area.getBottom() || x >= area.getRight() || x + width <= area.getX())
            return;

        float startX = (float) x + samplePixelOffset, startY = (float) row + samplePixelOffset;
        float endX = startX + (float) width, endY = startY;
        inverse.transformPoints (startX, startY, endX, endY);
        SourceWalk walkX ((int) (startX * 256.0f), (int) (endX * 256.0f), width, sampleSubpixelOffset);
        SourceWalk walkY ((int) (startY * 256.0f), (int) (endY * 256.0f), width, sampleSubpixelOffset);

        const int last = std::min (x + width, area.getRight());
        if (x < area.getX())
        {
            walkX.skip (area.getX() - x);
            walkY.skip (area.getX() - x);
            x = area.getX();
        }

        auto* out = layer.getPixelPointer (x - area.getX(), row - area.getY());
        for (; x < last; ++x, out += layer.pixelStride)
        {
            sample (out, walkX.n, walkY.n, coverage);
            walkX.next();
            walkY.next();
        }
    }

    /** One destination pixel from the source position (hiResX, hiResY) in 1/256 pixel: the four
        pixels around it inside the image, two along an edge, the nearest one at a corner. */
    void sample (juce::uint8* out, int hiResX, int hiResY, juce::uint32 coverage) const noexcept
    {
        const int loResX = hiResX >> 8, loResY = hiResY >> 8;
        const auto fx = (juce::uint32) (hiResX & 255), fy = (juce::uint32) (hiResY & 255);

        if (juce::isPositiveAndBelow (loResX, maxX))
        {
            if (juce::isPositiveAndBelow (loResY, maxY))
                fourPixelAverage (out, src.getPixelPointer (loResX, loResY), fx, fy);
            else
                twoPixelAverage (out, src.getPixelPointer (loResX, loResY < 0 ? 0 : maxY), src.pixelStride, fx);
        }
        else if (juce::isPositiveAndBelow (loResY, maxY))
        {
            twoPixelAverage (out, src.getPixelPointer (loResX < 0 ? 0 : maxX, loResY), src.lineStride, fy);
        }
        else
        {
            std::memcpy (out, src.getPixelPointer (juce::jlimit (0, maxX, loResX), juce::jlimit (0, maxY, loResY)), 4);
        }

        if (coverage < 256)
            for (int i = 0; i < 4; ++i)
                out[i] = (juce::uint8) ((coverage * out[i]) >> 8);
    }

    void fourPixelAverage (juce::uint8* out, const juce::uint8* p, juce::uint32 fx, juce::uint32 fy) const noexcept
    {
        const juce::uint8* right = p + src.pixelStride;
        const juce::uint8* below = p + src.lineStride;
        const juce::uint8* belowRight = below + src.pixelStride;

        // Four equal pixels average to themselves exactly (the weights add up to 65536, and the
        // rounding half of it is shifted away): the clear space around the bird and the inside
        // of each flat-shaded face, which are most pixels.
        const auto word = readWord (p);
        if (readWord (right) == word && readWord (below) == word && readWord (belowRight) == word)
        {
            std::memcpy (out, &word, 4);
            return;
        }

        const juce::uint32 w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w11 = fx * fy, w01 = (256 - fx) * fy;
        for (int i = 0; i < 4; ++i)
            out[i] = (juce::uint8) ((256 * 128 + w00 * p[i] + w10 * right[i] + w11 * belowRight[i] + w01 * below[i]) >> 16);
    }

    static void twoPixelAverage (juce::uint8* out, const juce::uint8* p, int stride, juce::uint32 f) noexcept
    {
        for (int i = 0; i < 4; ++i)
            out[i] = (juce::uint8) ((128 + (256 - f) * p[i] + f * p[stride + i]) >> 8);
    }

    static juce::uint32 readWord (const juce::uint8* p) noexcept
    {
        juce::uint32 word;
        std::memcpy (&word, p, 4);
        return word;
    }

    const juce::Image::BitmapData& src;
    juce::Image::BitmapData& layer;
    const juce::AffineTransform inverse;
    const juce::Rectangle<int> area;
    const int maxX, maxY;
    int row = 0;
};

juce::AffineTransform stretchOverComponent (const juce::Image& birdImage, int w, int h)
{
    return juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
        .getTransformToFit (birdImage.getBounds().toFloat(), juce::Rectangle<int> (w, h).toFloat());
}

// JUCE blits an image whose transform is this close to a pure translation without resampling it.
bool drawnWithoutResampling (const juce::AffineTransform& t)
{
    constexpr float tolerance = 0.002f;
    return std::abs (t.mat01) < tolerance && std::abs (t.mat10) < tolerance && std::abs (t.mat00 - 1.0f) < tolerance
        && std::abs (t.mat11 - 1.0f) < tolerance;
}

/** The runs of the edge table that JUCE's software renderer fills when it draws the image over
    the whole component: the component's bounds clipped to the image's outline. */
juce::EdgeTable wholeComponentRuns (const juce::Image& birdImage, const juce::AffineTransform& toComponent, int w, int h)
{
    juce::Path imageOutline;
    imageOutline.addRectangle (birdImage.getBounds());
    juce::EdgeTable runs (juce::RectangleList<int> (juce::Rectangle<int> (w, h)));
    runs.clipToEdgeTable (juce::EdgeTable (runs.getMaximumBounds(), imageOutline, toComponent));
    return runs;
}

/** Resamples the area of the component into the same area of the layer. */
void resampleArea (const juce::Image::BitmapData& source, const juce::EdgeTable& runs, const juce::AffineTransform& toImage,
                   juce::Rectangle<int> area, juce::Image& layer)
{
    juce::Image::BitmapData target (layer, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                    juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < target.height; ++y)
        std::memset (target.getLinePointer (y), 0, (size_t) target.width * (size_t) target.pixelStride);

    ReachedAreaFill fill (source, target, toImage, area);
    runs.iterate (fill);
}

/** The columns of the bird image's rows that hold a drawn pixel, within the bird's area. */
juce::Range<int> columnsHeld (const juce::Image::BitmapData& source, juce::Range<int> rows, juce::Range<int> columns)
{
    juce::Range<int> held;
    for (int y = rows.getStart(); y < rows.getEnd(); ++y)
    {
        const auto* line = reinterpret_cast<const juce::uint32*> (source.getLinePointer (y));
        int first = columns.getStart(), end = columns.getEnd();
        while (first < end && line[first] == 0)
            ++first;
        while (end > first && line[end - 1] == 0)
            --end;
        if (first < end)
            held = held.isEmpty() ? juce::Range<int> (first, end) : held.getUnionWith ({ first, end });
    }
    return held;
}

// The reached area is resampled and blended in bands of component rows, each only as wide as
// the bird in the image rows it reads: a bird with spread wings or a long tail fills little of
// its bounding box.
constexpr int bandRows = 24;

/** The image rows that the component rows read, with the same margin as the area reached. */
juce::Range<int> imageRowsRead (juce::Range<int> componentRows, int imageHeight, int componentHeight)
{
    constexpr int margin = 2;
    const float scale = (float) imageHeight / (float) componentHeight;
    const int first = (int) std::floor (((float) componentRows.getStart() + 0.5f) * scale - 0.5f) - margin;
    const int last = (int) std::floor (((float) componentRows.getEnd() - 0.5f) * scale - 0.5f) + 1 + margin;
    return { juce::jmax (0, first), juce::jmin (imageHeight, last + 1) };
}
} // namespace

juce::Rectangle<int> componentAreaReached (juce::Rectangle<int> birdArea, BirdImageSize image, int w, int h)
{
    if (birdArea.isEmpty())
        return {};

    // A destination pixel reads the source pixels on either side of its centre mapped into the
    // image, half a pixel back; two pixels more on every side cover the walk's 1/256 pixel
    // rounding and the near-identity scales that JUCE blits without resampling.
    constexpr int margin = 2;
    const auto reach = [] (int first, int end, int imageSize, int componentSize)
    {
        const float scale = (float) componentSize / (float) imageSize;
        const int from = (int) std::floor (((float) first - 0.5f) * scale - 0.5f) - margin;
        const int to = (int) std::ceil (((float) end + 0.5f) * scale - 0.5f) + margin;
        return juce::Range<int> (juce::jmax (0, from), juce::jmin (componentSize, to));
    };
    const auto xs = reach (birdArea.getX(), birdArea.getRight(), image.width, w);
    const auto ys = reach (birdArea.getY(), birdArea.getBottom(), image.height, h);
    return { xs.getStart(), ys.getStart(), xs.getLength(), ys.getLength() };
}

juce::Rectangle<int> drawBirdImageArea (juce::Graphics& g, const juce::Image& birdImage, juce::Rectangle<int> birdArea,
                                        juce::Image& layer, int w, int h)
{
    const auto reached = componentAreaReached (birdArea, { birdImage.getWidth(), birdImage.getHeight() }, w, h);
    const auto area = reached.getIntersection (g.getClipBounds());
    if (area.isEmpty())
        return reached;

    // A context that scales (a high-density display) or an image that JUCE blits without
    // resampling is left to JUCE itself, within the reached area.
    const auto toComponent = stretchOverComponent (birdImage, w, h);
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f || drawnWithoutResampling (toComponent))
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (area);
        drawBirdImage (g, birdImage, juce::Rectangle<int> (w, h).toFloat());
        return reached;
    }

    if (layer.getWidth() != w || layer.getHeight() != h)
        layer = juce::Image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());

    const auto runs = wholeComponentRuns (birdImage, toComponent, w, h);
    const auto toImage = toComponent.inverted();
    const BirdImageSize imageSize { birdImage.getWidth(), birdImage.getHeight() };
    const juce::Image::BitmapData source (birdImage, juce::Image::BitmapData::readOnly);
    g.setOpacity (1.0f);
    for (int top = area.getY(); top < area.getBottom(); top += bandRows)
    {
        const juce::Range<int> rows (top, juce::jmin (top + bandRows, area.getBottom()));
        const auto read = imageRowsRead (rows, imageSize.height, h).getIntersectionWith (birdArea.getVerticalRange());
        const auto held = columnsHeld (source, read, birdArea.getHorizontalRange());
        if (held.isEmpty())
            continue;

        const auto band = componentAreaReached ({ held.getStart(), read.getStart(), held.getLength(), read.getLength() }, imageSize, w, h)
                              .getIntersection (area)
                              .getIntersection ({ 0, rows.getStart(), w, rows.getLength() });
        if (band.isEmpty())
            continue;

        resampleArea (source, runs, toImage, band, layer);
        g.drawImageAt (layer.getClippedImage (band), band.getX(), band.getY(), false);
    }
    return reached;
}
