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
#include <limits>
#include <vector>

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
        // Without a branch: the carries fall irregularly and would be mispredicted.
        modulo += remainder;
        const int carry = modulo > 0 ? 1 : 0;
        n += step + carry;
        modulo -= carry * numSteps;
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

    /** At most as many calls of next() as n needs to reach target: n grows by at most the
        run's mean step per call, plus one for the error term. */
    int stepsBefore (int target) const noexcept
    {
        const auto distance = (juce::int64) target - 1 - n;
        const auto total = (juce::int64) step * numSteps + remainder;
        if (distance <= 0 || total <= 0)
            return 0;
        return (int) std::min<juce::int64> (numSteps, distance * numSteps / total);
    }

    int n;

private:
    int numSteps, step, remainder, modulo;
};

// Medium quality samples half a pixel up and left of the mapped centre, as JUCE does.
constexpr float samplePixelOffset = 0.5f;
constexpr int sampleSubpixelOffset = -128;

/** The smallest range holding both; an empty range holds nothing, wherever it starts. */
juce::Range<int> joined (juce::Range<int> a, juce::Range<int> b) noexcept
{
    return a.isEmpty() ? b : b.isEmpty() ? a : a.getUnionWith (b);
}

/** The columns of each bird image row that hold a drawn pixel. Rows and columns outside the
    bird's area hold none. */
class HeldColumns
{
public:
    HeldColumns (const juce::Image::BitmapData& source, juce::Rectangle<int> birdArea)
        : top (birdArea.getY()), held ((size_t) birdArea.getHeight())
    {
        for (int y = 0; y < birdArea.getHeight(); ++y)
        {
            const auto* line = reinterpret_cast<const juce::uint32*> (source.getLinePointer (top + y));
            int first = birdArea.getX(), end = birdArea.getRight();
            // Most of a row is clear: four pixels are tested at once.
            while (end - first >= 4 && (line[first] | line[first + 1] | line[first + 2] | line[first + 3]) == 0)
                first += 4;
            while (first < end && line[first] == 0)
                ++first;
            while (end - first >= 4 && (line[end - 1] | line[end - 2] | line[end - 3] | line[end - 4]) == 0)
                end -= 4;
            while (end > first && line[end - 1] == 0)
                --end;
            held[(size_t) y] = { first, end };
        }
    }

    /** The columns held in any of the rows first to last, both included. */
    juce::Range<int> inRows (int first, int last) const noexcept
    {
        juce::Range<int> columns;
        for (int y = juce::jmax (first, top); y <= last && y < top + (int) held.size(); ++y)
            columns = joined (columns, held[(size_t) (y - top)]);
        return columns;
    }

private:
    const int top;
    std::vector<juce::Range<int>> held;
};

/** Receives the runs of the edge table that JUCE fills when it draws the image over the whole
    component, and resamples into the layer the pixels of those runs that lie inside the area and
    read a drawn source pixel. Every other pixel that JUCE would compute there reads four, two or
    one transparent source pixels, which resample to 0 whatever the weights and the coverage.
    What it resampled in each row of the area is noted in spans, a contiguous range per row. */
class ReachedAreaFill
{
public:
    ReachedAreaFill (const juce::Image::BitmapData& source, const HeldColumns& heldColumns, juce::Image::BitmapData& target,
                     const juce::AffineTransform& componentToImage, juce::Rectangle<int> reached,
                     std::vector<juce::Range<int>>& resampled)
        : src (source), held (heldColumns), layer (target), inverse (componentToImage), area (reached), spans (resampled),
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
        const int lastHiResY = (int) (endY * 256.0f) + sampleSubpixelOffset; // where walkY ends

        // A stretch walks the source to the right along one row (or two, for the filter), so the
        // pixels that can read a drawn one lie between the first that reaches the held columns
        // and the first that has passed them.
        const auto columns = columnsRead (walkY.n, lastHiResY);
        if (columns.isEmpty())
            return;

        const int last = std::min (x + width, area.getRight());
        const int reaching = x + walkX.stepsBefore ((columns.getStart() - 1) * 256);
        const int from = juce::jmax (reaching, area.getX());
        walkX.skip (from - x);
        walkY.skip (from - x);
        x = from;
        for (; x < last && (walkX.n >> 8) + 1 < columns.getStart(); ++x)
        {
            walkX.next();
            walkY.next();
        }

        const int first = x;
        auto* out = layer.getPixelPointer (x, row);
        const int loResY = walkY.n >> 8;
        if (walkY.n == lastHiResY && coverage == 256 && juce::isPositiveAndBelow (loResY, maxY))
        {
            // A walk that has come to its end position stays there: every pixel left in the run
            // reads the same two rows inside the image. The strides are copied, since for
            // the compiler the pixels written could alias them.
            const auto* line = src.getLinePointer (loResY);
            const auto fy = (juce::uint32) (walkY.n & 255);
            const int pixelStride = src.pixelStride, lineStride = src.lineStride, outStride = layer.pixelStride;
            const int end = columns.getEnd(), withRightNeighbour = maxX;
            for (; x < last && (walkX.n >> 8) < end; ++x, out += outStride)
            {
                const int loResX = walkX.n >> 8;
                if (juce::isPositiveAndBelow (loResX, withRightNeighbour))
                    fourPixelAverage (out, line + loResX * pixelStride, pixelStride, lineStride, (juce::uint32) (walkX.n & 255), fy);
                else
                    sample (out, walkX.n, walkY.n, coverage);
                walkX.next();
            }
        }
        else
        {
            for (; x < last && (walkX.n >> 8) < columns.getEnd(); ++x, out += layer.pixelStride)
            {
                sample (out, walkX.n, walkY.n, coverage);
                walkX.next();
                walkY.next();
            }
        }
        if (x > first)
            noteResampled (first, x);
    }

    /** The source columns held in the rows that the source rows from hiResY to lastHiResY read. */
    juce::Range<int> columnsRead (int hiResY, int lastHiResY) const noexcept
    {
        const int low = juce::jmin (hiResY, lastHiResY) >> 8, high = juce::jmax (hiResY, lastHiResY) >> 8;
        return held.inRows (juce::jlimit (0, maxY, low), juce::jlimit (0, maxY, high + 1));
    }

    /** Runs of a row come from left to right; a gap between two is cleared so that the row's span
        holds only pixels this paint wrote. */
    void noteResampled (int first, int end) noexcept
    {
        auto& span = spans[(size_t) (row - area.getY())];
        if (span.isEmpty())
        {
            span = { first, end };
            return;
        }
        if (first > span.getEnd())
            std::memset (layer.getPixelPointer (span.getEnd(), row), 0, (size_t) (first - span.getEnd()) * (size_t) layer.pixelStride);
        span = span.withEnd (end);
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
                fourPixelAverage (out, src.getPixelPointer (loResX, loResY), src.pixelStride, src.lineStride, fx, fy);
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

    static void fourPixelAverage (juce::uint8* out, const juce::uint8* p, int pixelStride, int lineStride, juce::uint32 fx,
                                  juce::uint32 fy) noexcept
    {
        const auto a = readWord (p), b = readWord (p + pixelStride), d = readWord (p + lineStride),
                   c = readWord (p + lineStride + pixelStride);

        // Four equal pixels average to themselves exactly (the weights add up to 65536, and the
        // rounding half of it is shifted away): the clear space around the bird and the inside
        // of each flat-shaded face, which are most pixels.
        if (b == a && d == a && c == a)
        {
            std::memcpy (out, &a, 4);
            return;
        }

        // Each channel's weighted sum stays below 2^24, so two channels share a 64-bit product,
        // one in each half, and give exactly the sums taken channel by channel.
        const juce::uint64 w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w11 = fx * fy, w01 = (256 - fx) * fy;
        const auto weighted = [&] (int shift)
        {
            return halfLanes + w00 * lanes (a >> shift) + w10 * lanes (b >> shift) + w11 * lanes (c >> shift) + w01 * lanes (d >> shift);
        };
        const auto even = weighted (0), odd = weighted (8);
        const auto result = (juce::uint32) (((even >> 16) & 0xff) | ((odd >> 8) & 0xff00) | ((even >> 32) & 0xff0000) | ((odd >> 24) & 0xff000000));
        std::memcpy (out, &result, 4);
    }

    /** Channels 0 and 2 of a pixel word, one in each 32-bit half. */
    static juce::uint64 lanes (juce::uint32 word) noexcept { return (word & 0xffu) | ((juce::uint64) (word & 0xff0000u) << 16); }

    static constexpr juce::uint64 halfLanes = (256 * 128) | ((juce::uint64) (256 * 128) << 32);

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
    const HeldColumns& held;
    juce::Image::BitmapData& layer;
    const juce::AffineTransform inverse;
    const juce::Rectangle<int> area;
    std::vector<juce::Range<int>>& spans;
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

/** The runs, in the given rows, of the edge table that JUCE's software renderer fills when it
    draws the image over the whole component: the component's bounds clipped to the image's
    outline. JUCE builds every row of an edge table from the outline's crossings of that row
    alone, so the rows come out as they do in the table of the whole component. */
juce::EdgeTable wholeComponentRuns (const juce::Image& birdImage, const juce::AffineTransform& toComponent, int w,
                                    juce::Range<int> rows)
{
    juce::Path imageOutline;
    imageOutline.addRectangle (birdImage.getBounds());
    juce::EdgeTable runs (juce::RectangleList<int> (juce::Rectangle<int> (0, rows.getStart(), w, rows.getLength())));
    runs.clipToEdgeTable (juce::EdgeTable (runs.getMaximumBounds(), imageOutline, toComponent));
    return runs;
}

/** The layer's rows are blended in bands, each as wide as what its rows resampled: one band for
    the whole bird would blend much empty layer beside a spread wing or a long tail, one per row
    would pay JUCE's setting up of an image draw on every row. The bands are chosen to blend the
    fewest pixels, counting each band as this many more. */
constexpr int pixelsPerBand = 256;
constexpr int maxBandRows = 48;

/** The rows of a band: first to end (excluded), as rows of the area. */
struct BandRows
{
    int first, end;
};

/** Splits the area's rows into bands that cost least to blend, empty rows left out. */
std::vector<BandRows> cheapestBands (const std::vector<juce::Range<int>>& spans)
{
    const int rows = (int) spans.size();
    std::vector<juce::int64> cost ((size_t) rows + 1, 0);
    std::vector<int> bandStart ((size_t) rows + 1, -1); // -1: the row is left out
    for (int end = 1; end <= rows; ++end)
    {
        cost[(size_t) end] = spans[(size_t) end - 1].isEmpty() ? cost[(size_t) end - 1] : std::numeric_limits<juce::int64>::max();
        juce::Range<int> columns;
        for (int first = end - 1; first >= juce::jmax (0, end - maxBandRows); --first)
        {
            columns = joined (columns, spans[(size_t) first]);
            if (columns.isEmpty())
                continue;
            const auto c = cost[(size_t) first] + pixelsPerBand + (juce::int64) columns.getLength() * (end - first);
            if (c < cost[(size_t) end])
            {
                cost[(size_t) end] = c;
                bandStart[(size_t) end] = first;
            }
        }
    }

    std::vector<BandRows> bands;
    for (int end = rows; end > 0;)
    {
        const int first = bandStart[(size_t) end];
        if (first < 0)
            --end;
        else
        {
            bands.push_back ({ first, end });
            end = first;
        }
    }
    return bands;
}

/** Clears what a band blends beside each row's span, then blends it onto the component. */
void blendBand (juce::Graphics& g, juce::Image& layer, juce::Image::BitmapData& pixels, juce::Rectangle<int> band,
                const juce::Range<int>* spans)
{
    const auto clear = [&] (int y, int from, int to)
    {
        if (to > from)
            std::memset (pixels.getPixelPointer (from, y), 0, (size_t) (to - from) * (size_t) pixels.pixelStride);
    };
    for (int y = band.getY(); y < band.getBottom(); ++y)
    {
        const auto span = spans[y - band.getY()];
        if (span.isEmpty())
            clear (y, band.getX(), band.getRight());
        else
        {
            clear (y, band.getX(), span.getStart());
            clear (y, span.getEnd(), band.getRight());
        }
    }
    g.drawImageAt (layer.getClippedImage (band), band.getX(), band.getY(), false);
}

/** Blends the rows of the area that were resampled, each band as wide as its spans. */
void blendResampledRows (juce::Graphics& g, juce::Image& layer, juce::Image::BitmapData& pixels, juce::Rectangle<int> area,
                         const std::vector<juce::Range<int>>& spans)
{
    for (const auto band : cheapestBands (spans))
    {
        juce::Range<int> columns;
        for (int y = band.first; y < band.end; ++y)
            columns = joined (columns, spans[(size_t) y]);
        blendBand (g, layer, pixels, { columns.getStart(), area.getY() + band.first, columns.getLength(), band.end - band.first },
                   spans.data() + band.first);
    }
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

    const juce::Image::BitmapData source (birdImage, juce::Image::BitmapData::readOnly);
    const HeldColumns held (source, birdArea.getIntersection (birdImage.getBounds()));
    juce::Image::BitmapData pixels (layer, juce::Image::BitmapData::readWrite);
    std::vector<juce::Range<int>> spans ((size_t) area.getHeight());
    ReachedAreaFill fill (source, held, pixels, toComponent.inverted(), area, spans);
    wholeComponentRuns (birdImage, toComponent, w, area.getVerticalRange()).iterate (fill);

    g.setOpacity (1.0f);
    blendResampledRows (g, layer, pixels, area, spans);
    return reached;
}
