#include "PlainRasteriser.h"
#include "scene/BirdRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>

namespace
{
// At z = -0.5 the inverse depth is exactly 1/8, so with a projection scale of 8 and the origin at
// the image's corner a vertex (x, -y, -0.5) lands exactly on screen pixel coordinates (x, y).
constexpr float screenDepth = -0.5f;
const BirdCamera screenCamera { 0.0f, 0.0f, 8.0f, 0.0f, 0.0f };

MeshVector onScreen (float x, float y, float z = screenDepth)
{
    return { x, -y, z };
}

MeshTriangle screenTriangle (std::array<float, 6> xy, std::uint32_t rgb, float z = screenDepth)
{
    return { { onScreen (xy[0], xy[1], z), onScreen (xy[2], xy[3], z), onScreen (xy[4], xy[5], z) }, rgb };
}

juce::Rectangle<int> rasterise (const std::vector<MeshTriangle>& triangles, const BirdCamera& camera, juce::Image& image, std::vector<float>& depth)
{
    std::vector<ProjectedTriangle> projected;
    const auto drawn = projectTriangles (triangles, BirdPose {}, camera, { image.getWidth(), image.getHeight() }, projected);
    rasteriseTriangles (triangles, projected, image, depth);
    return drawn;
}

struct Raster
{
    Raster (int width, int height) { prepareBirdImage (image, depth, { width, height }, {}); }

    void draw (const std::vector<MeshTriangle>& triangles, const BirdCamera& camera = screenCamera)
    {
        rasterise (triangles, camera, image, depth);
    }

    juce::PixelARGB pixel (int x, int y) const
    {
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        return *reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y));
    }

    int drawnPixels() const
    {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += pixel (x, y).getAlpha() != 0 ? 1 : 0;
        return count;
    }

    juce::Image image;
    std::vector<float> depth;
};

// Shade of a face parallel to the picture: the light's z component.
const float facingShade = 0.71f + 0.35f * 0.50760138f;

MeshVector crossProduct (MeshVector a, MeshVector b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

MeshVector normalised (MeshVector v)
{
    const float length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
    return { v.x / length, v.y / length, v.z / length };
}

bool strictlyInside (double px, double py, const std::array<float, 6>& t, double margin)
{
    const auto edge = [px, py] (double ax, double ay, double bx, double by)
    { return ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / std::hypot (bx - ax, by - ay); };
    const double e0 = edge (t[0], t[1], t[2], t[3]), e1 = edge (t[2], t[3], t[4], t[5]), e2 = edge (t[4], t[5], t[0], t[1]);
    return (e0 > margin && e1 > margin && e2 > margin) || (e0 < -margin && e1 < -margin && e2 < -margin);
}
} // namespace

TEST (Rasteriser, HeadOnLightBrightensAndClampsTheDarkestFaceKeepsItsFloor)
{
    // A face whose normal points straight at the light: shade 1.06, and 250 × 1.06 clamps to 255.
    const MeshVector light { -0.354363233f, 0.785345554f, 0.50760138f };
    const auto e1 = normalised (crossProduct ({ 0, 0, 1 }, light));
    const auto e2 = crossProduct (light, e1);
    const MeshVector p0 { -0.5f * (e1.x + e2.x), -0.5f * (e1.y + e2.y), -0.5f * (e1.z + e2.z) };
    const auto corner = [&p0] (MeshVector e) { return MeshVector { p0.x + 1.5f * e.x, p0.y + 1.5f * e.y, p0.z + 1.5f * e.z }; };

    Raster lit (80, 80);
    lit.draw ({ { { p0, corner (e1), corner (e2) }, 0xFA8010 } }, { 0.0f, 0.0f, 150.0f, 40.0f, 40.0f });
    const auto bright = lit.pixel (40, 40);
    EXPECT_EQ (bright.getRed(), 255);   // 265 clamped
    EXPECT_EQ (bright.getGreen(), 135); // 135.68 truncated
    EXPECT_EQ (bright.getBlue(), 16);   // 16.96 truncated
    EXPECT_EQ (bright.getAlpha(), 255);

    // A floor seen from above faces away from the light: shade floors at 0.57, and 255 gives 145.
    Raster dark (80, 40);
    dark.draw ({ { { { -2, -1, 0 }, { 2, -1, 0 }, { 0, -1, 3 } }, 0xFF8010 } }, { 0.0f, 0.0f, 150.0f, 40.0f, 0.0f });
    const auto dim = dark.pixel (40, 24);
    EXPECT_EQ (dim.getRed(), 145);  // 145.35
    EXPECT_EQ (dim.getGreen(), 72); // 72.96
    EXPECT_EQ (dim.getBlue(), 9);   // 9.12
    EXPECT_EQ (dim.getAlpha(), 255);
}

TEST (Rasteriser, CoversExactlyTheInteriorAndClipsAtTheBorders)
{
    const std::array<std::array<float, 6>, 4> shapes { {
        { 3.2f, 2.7f, 17.9f, 5.1f, 8.3f, 14.6f },
        { -30.0f, -5.0f, 10.0f, 8.0f, -30.0f, 30.0f },   // reaches past the left, top and bottom
        { 12.0f, -40.0f, 60.0f, 9.0f, 4.0f, 50.0f },     // past the top, right and bottom
        { -5.0f, -5.0f, 90.0f, -5.0f, -5.0f, 90.0f },    // covers the whole image
    } };

    for (const auto& shape : shapes)
    {
        Raster raster (20, 16);
        raster.draw ({ screenTriangle (shape, 0x808080) });
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
            {
                const bool drawn = raster.pixel (x, y).getAlpha() == 255;
                if (strictlyInside (x + 0.5, y + 0.5, shape, 1.0e-3))
                {
                    EXPECT_TRUE (drawn) << "missing " << x << "," << y << " of " << shape[0];
                }
                else if (! strictlyInside (x + 0.5, y + 0.5, shape, -1.0e-3))
                {
                    EXPECT_FALSE (drawn) << "stray " << x << "," << y << " of " << shape[0];
                }
            }
    }

    Raster full (20, 16);
    full.draw ({ screenTriangle (shapes[3], 0x808080) });
    EXPECT_EQ (full.drawnPixels(), 20 * 16);

    Raster outside (20, 16);
    outside.draw ({ screenTriangle ({ 25, 2, 40, 3, 30, 12 }, 0x808080),     // right of the image
                    screenTriangle ({ 2, -12, 18, -10, 9, -0.6f }, 0x808080), // above it
                    screenTriangle ({ -9, 30, -1, 20, -3, 40 }, 0x808080) }); // below and left
    EXPECT_EQ (outside.drawnPixels(), 0);
}

TEST (Rasteriser, SharedEdgesLeaveNoCracks)
{
    // Quads larger than the image, split along diagonals that pass through rows of pixel centres:
    // every pixel must be drawn by one half or the other.
    const std::array<float, 2> slopes[] = { { 1.0f, 1.0f }, { 3.0f, 1.0f }, { 7.0f, 3.0f }, { 1.0f, 5.0f } };
    for (const auto& [dx, dy] : slopes)
    {
        const float t = 40.0f; // far enough along the diagonal to leave the image
        const float ax = 0.5f - t * dx, ay = 0.5f - t * dy, bx = 0.5f + t * dx, by = 0.5f + t * dy;
        Raster raster (20, 16);
        raster.draw ({ screenTriangle ({ ax, ay, bx, by, ax - 400.0f * dy, ay + 400.0f * dx }, 0x808080),
                       screenTriangle ({ bx, by, ax, ay, bx + 400.0f * dy, by - 400.0f * dx }, 0x808080) });
        EXPECT_EQ (raster.drawnPixels(), 20 * 16) << dx << ":" << dy;
    }
}

TEST (Rasteriser, VertexOrderChangesNothing)
{
    const float a[2] = { 3.2f, 2.7f }, b[2] = { 17.9f, 5.1f }, c[2] = { 8.3f, 14.6f };
    const auto drawn = [] (const float* p, const float* q, const float* r)
    {
        Raster raster (20, 16);
        raster.draw ({ screenTriangle ({ p[0], p[1], q[0], q[1], r[0], r[1] }, 0x4080C0) });
        return raster;
    };

    const auto reference = drawn (a, b, c);
    EXPECT_GT (reference.drawnPixels(), 50);
    for (const auto& other : { drawn (c, b, a), drawn (b, c, a), drawn (a, c, b) })
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ (other.pixel (x, y).getNativeARGB(), reference.pixel (x, y).getNativeARGB()) << x << "," << y;

    const auto colour = reference.pixel (10, 7);
    EXPECT_EQ (colour.getRed(), (int) (64.0f * facingShade));
    EXPECT_EQ (colour.getGreen(), (int) (128.0f * facingShade));
    EXPECT_EQ (colour.getBlue(), (int) (192.0f * facingShade));
}

TEST (Rasteriser, EdgeOnTrianglesLeaveNoPixels)
{
    Raster raster (20, 16);
    raster.draw ({ screenTriangle ({ 1, 1, 10, 8, 19, 15 }, 0xFFFFFF),            // collinear
                   screenTriangle ({ 0.25f, 5.5f, 19.75f, 5.5f, 10, 5.5004f }, 0xFFFFFF) }); // doubled area 0.0078
    EXPECT_EQ (raster.drawnPixels(), 0);
    for (float d : raster.depth)
        ASSERT_EQ (d, 0.0f);

    // Just above the limit the same sliver covers the row of pixel centres on its long edge.
    raster.draw ({ screenTriangle ({ 0.25f, 5.5f, 19.75f, 5.5f, 10, 5.5006f }, 0xFFFFFF) }); // 0.0117
    EXPECT_EQ (raster.drawnPixels(), 20);
}

TEST (Rasteriser, NearerWinsAndTiesKeepTheFirst)
{
    const std::array<float, 6> cover { -10, -10, 60, -10, -10, 60 };
    const auto nearRed = screenTriangle (cover, 0xFF0000, 0.5f);
    const auto farBlue = screenTriangle (cover, 0x0000FF, screenDepth);
    const auto sameDepthBlue = screenTriangle (cover, 0x0000FF, 0.5f);

    for (const auto& order : { std::vector<MeshTriangle> { nearRed, farBlue },
                               std::vector<MeshTriangle> { farBlue, nearRed },
                               std::vector<MeshTriangle> { nearRed, sameDepthBlue } })
    {
        Raster raster (20, 16);
        raster.draw (order);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
            {
                const auto p = raster.pixel (x, y);
                ASSERT_EQ (p.getRed(), (int) (255.0f * facingShade)) << x << "," << y;
                ASSERT_EQ (p.getBlue(), 0) << x << "," << y;
            }
        EXPECT_NEAR (raster.depth[0], 1.0f / 7.0f, 1.0e-6f); // the nearer face's 1 / (7.5 - z)
    }
}

TEST (Rasteriser, PreparedImageIsReusedAndCleared)
{
    juce::Image image;
    std::vector<float> depth;
    prepareBirdImage (image, depth, { 20, 16 }, {});
    ASSERT_TRUE (image.isARGB());
    const auto* pixels = image.getPixelData();

    // Clearing the area the triangles were drawn in clears the whole image.
    const auto drawn = rasterise ({ screenTriangle ({ -5, -5, 90, -5, -5, 90 }, 0xFFFFFF) }, screenCamera, image, depth);
    EXPECT_EQ (drawn, juce::Rectangle<int> (0, 0, 20, 16));
    prepareBirdImage (image, depth, { 20, 16 }, drawn);
    EXPECT_EQ (image.getPixelData(), pixels);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    for (float d : depth)
        ASSERT_EQ (d, 0.0f);

    prepareBirdImage (image, depth, { 21, 16 }, drawn);
    EXPECT_EQ (image.getWidth(), 21);
    EXPECT_EQ (depth.size(), (size_t) (21 * 16));
}

namespace
{
/** Triangles of one kind scattered over and around a width × height image, made from a seed. */
struct TriangleKind
{
    const char* name;
    float reach;     // how far the corners may lie from the first one, in pixels
    float thickness; // above 0: the third corner lies this close to the line of the first two
    float spread;    // how far outside the image the first corner may lie, in pixels
    float depths;    // the range of the triangles' depths: z lies between -2 and -2 + depths
    float tilt;      // how far each corner's depth may differ from its triangle's
};

std::vector<MeshTriangle> scatter (const TriangleKind& kind, int count, int width, int height, unsigned seed)
{
    std::mt19937 random (seed);
    const auto uniform = [&random] (float from, float to) { return std::uniform_real_distribution<float> (from, to) (random); };
    std::vector<MeshTriangle> triangles;
    for (int i = 0; i < count; ++i)
    {
        const float z = uniform (-2.0f, -2.0f + kind.depths);
        const float toModel = (7.5f - z) / 8.0f; // screen pixels to model units at this depth
        const float x0 = uniform (-kind.spread, (float) width + kind.spread), y0 = uniform (-kind.spread, (float) height + kind.spread);
        const float x1 = x0 + uniform (-kind.reach, kind.reach), y1 = y0 + uniform (-kind.reach, kind.reach);
        float x2 = x0 + uniform (-kind.reach, kind.reach), y2 = y0 + uniform (-kind.reach, kind.reach);
        if (kind.thickness > 0.0f)
        {
            const float t = uniform (0.0f, 1.0f), offset = uniform (-kind.thickness, kind.thickness);
            const float length = std::max (1.0e-3f, std::hypot (x1 - x0, y1 - y0));
            x2 = x0 + t * (x1 - x0) - offset * (y1 - y0) / length;
            y2 = y0 + t * (y1 - y0) + offset * (x1 - x0) / length;
        }
        const auto corner = [&] (float x, float y) { return MeshVector { x * toModel, -y * toModel, z + uniform (-kind.tilt, kind.tilt) }; };
        triangles.push_back ({ { corner (x0, y0), corner (x1, y1), corner (x2, y2) }, (std::uint32_t) random() & 0xFFFFFFu });
    }
    return triangles;
}
} // namespace

TEST (Rasteriser, DrawsThePixelsAndDepthsOfThePlainRowWalk)
{
    // Slivers and far corners give barycentric values in the thousands, where the single
    // precision walk rounds most; small triangles share the image and fight over depth; flat
    // triangles a hair apart in depth are hidden behind each other or just not.
    const TriangleKind kinds[] = {
        { "small", 4.0f, 0.0f, 4.0f, 3.0f, 0.3f },
        { "medium", 40.0f, 0.0f, 20.0f, 3.0f, 0.3f },
        { "slivers", 200.0f, 0.6f, 60.0f, 3.0f, 0.3f },
        { "hairlines", 120.0f, 0.02f, 10.0f, 3.0f, 0.3f },
        { "far corners", 5000.0f, 0.0f, 3000.0f, 3.0f, 0.3f },
        { "far slivers", 4000.0f, 1.5f, 2000.0f, 3.0f, 0.3f },
        { "stacked flat", 60.0f, 0.0f, 10.0f, 2.0e-4f, 0.0f },
        { "stacked tilted", 60.0f, 0.0f, 10.0f, 2.0e-4f, 1.0e-4f },
    };
    const std::pair<int, int> sizes[] = { { 97, 61 }, { 2, 2 }, { 920, 381 } };
    for (const auto& kind : kinds)
        for (const auto& [width, height] : sizes)
            for (unsigned seed = 1; seed <= 3; ++seed)
            {
                SCOPED_TRACE (std::string (kind.name) + " " + std::to_string (width) + "x" + std::to_string (height) + " seed " + std::to_string (seed));
                const auto triangles = scatter (kind, 300, width, height, seed);

                Raster scene (width, height), plain (width, height);
                const auto drawn = rasterise (triangles, screenCamera, scene.image, scene.depth);
                EXPECT_EQ (drawn, fixture::plainRasterise (triangles, {}, screenCamera, plain.image, plain.depth));
                ASSERT_EQ (std::memcmp (scene.depth.data(), plain.depth.data(), scene.depth.size() * sizeof (float)), 0);
                const juce::Image::BitmapData ours (scene.image, juce::Image::BitmapData::readOnly);
                const juce::Image::BitmapData theirs (plain.image, juce::Image::BitmapData::readOnly);
                for (int y = 0; y < height; ++y)
                    ASSERT_EQ (std::memcmp (ours.getLinePointer (y), theirs.getLinePointer (y), (size_t) width * 4), 0) << "row " << y;
            }
}
