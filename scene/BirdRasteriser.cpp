#include "scene/BirdRenderer.h"
#include "scene/ScreenTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <emmintrin.h>

namespace
{
constexpr float eyeDistance = 7.5f;

/** The pose and camera rotations with their sines and cosines taken once per frame. */
struct ViewTransform
{
    float cosNod, sinNod, cosTurn, sinTurn, cosYaw, sinYaw, cosPitch, sinPitch;
    float lift, scale, cx, cy;
};

ViewTransform makeViewTransform (const BirdPose& pose, const BirdCamera& camera)
{
    return { std::cos (pose.nod), std::sin (pose.nod), std::cos (pose.turn), std::sin (pose.turn),
             std::cos (camera.yaw), std::sin (camera.yaw), std::cos (camera.pitch), std::sin (camera.pitch),
             pose.lift, camera.projectionScale, camera.cx, camera.cy };
}

ProjectedVertex project (const ViewTransform& t, MeshVector v)
{
    const float x1 = v.x * t.cosNod - v.y * t.sinNod;
    const float y1 = v.x * t.sinNod + v.y * t.cosNod;
    const float y2 = y1 * t.cosTurn - v.z * t.sinTurn + t.lift;
    const float z2 = y1 * t.sinTurn + v.z * t.cosTurn;
    const float x3 = x1 * t.cosYaw - z2 * t.sinYaw;
    const float z3 = x1 * t.sinYaw + z2 * t.cosYaw;
    const float y4 = y2 * t.cosPitch - z3 * t.sinPitch;
    const float z4 = y2 * t.sinPitch + z3 * t.cosPitch;
    const float q = 1.0f / (eyeDistance - z4);
    return { t.cx + t.scale * x3 * q, t.cy - t.scale * y4 * q, { x3, y4, z4 }, q };
}

struct RasterTarget
{
    juce::Image::BitmapData& pixels;
    std::vector<float>& depth;
    int width;
};

/** The per-triangle constants of the row walk. */
struct TriangleSetup
{
    const ProjectedVertex (&v)[3];
    float area2, step0, step1, firstX;
    std::uint32_t rgb;
    int minX, maxX;

    /** The triangle's shaded colour, worked out when it first wins a pixel: many triangles
        cover no pixel centre or lose every depth test. */
    juce::PixelARGB colour()
    {
        if (! shaded)
        {
            shadedColour = triangleColour (v, rgb);
            shaded = true;
        }
        return shadedColour;
    }

    juce::PixelARGB shadedColour {};
    bool shaded = false;
};

// Four rows of a triangle are walked side by side, one in each SSE lane. Each lane runs the
// row's own chain of additions along x, with the same single-precision operations in the same
// order as a row walked alone, so every lane rounds exactly as the row would; only the stores
// are done lane by lane.
constexpr int rowsPerGroup = 4;

/** Draws rows firstRow .. lastRow (at most four) of the triangle. */
void drawRowGroup (TriangleSetup& t, int firstRow, int lastRow, RasterTarget& target)
{
    const auto& v = t.v;
    alignas (16) float py[rowsPerGroup];
    juce::PixelARGB* lines[rowsPerGroup];
    float* depthRows[rowsPerGroup];
    int endedLanes = 0;
    for (int lane = 0; lane < rowsPerGroup; ++lane)
    {
        // Lanes past the last row repeat it and start finished.
        const int y = std::min (firstRow + lane, lastRow);
        if (firstRow + lane > lastRow)
            endedLanes |= 1 << lane;
        py[lane] = (float) y + 0.5f;
        lines[lane] = reinterpret_cast<juce::PixelARGB*> (target.pixels.getLinePointer (y));
        depthRows[lane] = target.depth.data() + (size_t) y * (size_t) target.width;
    }

    const __m128 rowY = _mm_load_ps (py);
    const __m128 area2 = _mm_set1_ps (t.area2);
    const __m128 firstX = _mm_set1_ps (t.firstX);
    const auto startOf = [&] (const ProjectedVertex& a, const ProjectedVertex& b)
    {
        // ((b.sx - a.sx) * (py - a.sy) - (b.sy - a.sy) * (firstX - a.sx)) / area2
        const __m128 alongY = _mm_mul_ps (_mm_set1_ps (b.sx - a.sx), _mm_sub_ps (rowY, _mm_set1_ps (a.sy)));
        const __m128 alongX = _mm_mul_ps (_mm_set1_ps (b.sy - a.sy), _mm_sub_ps (firstX, _mm_set1_ps (a.sx)));
        return _mm_div_ps (_mm_sub_ps (alongY, alongX), area2);
    };
    __m128 l0 = startOf (v[1], v[2]);
    __m128 l1 = startOf (v[2], v[0]);

    const __m128 step0 = _mm_set1_ps (t.step0), step1 = _mm_set1_ps (t.step1);
    const __m128 one = _mm_set1_ps (1.0f), tolerance = _mm_set1_ps (edgeTolerance);
    const __m128 q0 = _mm_set1_ps (v[0].q), q1 = _mm_set1_ps (v[1].q), q2 = _mm_set1_ps (v[2].q);
    constexpr int allLanes = (1 << rowsPerGroup) - 1;

    // A triangle covers one run of each row: once a lane's run has ended, the rest of its row
    // is outside it and needs no test.
    int startedLanes = 0;
    for (int x = t.minX; x <= t.maxX && endedLanes != allLanes; ++x, l0 = _mm_add_ps (l0, step0), l1 = _mm_add_ps (l1, step1))
    {
        const __m128 l2 = _mm_sub_ps (_mm_sub_ps (one, l0), l1);
        // The smallest of l0, l1, l2 in that order, as std::min of the three picks it.
        const __m128 smallest = _mm_min_ps (l2, _mm_min_ps (l1, l0));
        const int outside = _mm_movemask_ps (_mm_cmplt_ps (smallest, tolerance));
        endedLanes |= outside & startedLanes;
        const int drawn = ~outside & ~endedLanes & allLanes;
        if (drawn == 0)
            continue;
        startedLanes |= drawn;

        const __m128 z = _mm_add_ps (_mm_add_ps (_mm_mul_ps (l0, q0), _mm_mul_ps (l1, q1)), _mm_mul_ps (l2, q2));
        alignas (16) float held[rowsPerGroup];
        for (int lane = 0; lane < rowsPerGroup; ++lane)
            held[lane] = depthRows[lane][x];
        const __m128 heldDepth = _mm_load_ps (held);
        const int nearer = drawn & _mm_movemask_ps (_mm_cmpgt_ps (z, heldDepth));
        if (nearer == 0)
            continue;

        // Every lane is written back, the nearer ones with the triangle: last lane first, so that
        // the lanes past the last row, which repeat it, never overwrite what it drew.
        alignas (16) float depths[rowsPerGroup];
        _mm_store_ps (depths, z);
        const auto colour = t.colour();
        for (int lane = rowsPerGroup - 1; lane >= 0; --lane)
        {
            const bool wins = (nearer & (1 << lane)) != 0;
            depthRows[lane][x] = wins ? depths[lane] : depthRows[lane][x];
            lines[lane][x] = wins ? colour : lines[lane][x];
        }
    }
}

/** At least the largest inverse depth a triangle can draw: a covered pixel's barycentric values
    are each at least the edge tolerance and add up to 1, so its depth exceeds the corners'
    largest by less than 5e-5 of it, rounding included. Infinite when a corner lies behind the
    eye. */
float nearestPossible (const ProjectedTriangle& triangle)
{
    const auto& v = triangle.corners;
    if (! (v[0].q > 0.0f && v[1].q > 0.0f && v[2].q > 0.0f))
        return std::numeric_limits<float>::infinity();
    return std::max ({ v[0].q, v[1].q, v[2].q }) * 1.0001f;
}

/** True when every pixel of the triangle's box already holds something at least as near as
    anything the triangle can draw, so that the depth test would refuse every pixel it covers.
    Most of a bird's triangles lie behind others drawn before them. A box of a few pixels is
    walked sooner than it is looked through. */
bool hiddenBehindDrawn (const ProjectedTriangle& triangle, const RasterTarget& target)
{
    constexpr int smallestLookedThrough = 16; // pixels
    const auto& box = triangle.box;
    if (box.getWidth() * box.getHeight() < smallestLookedThrough)
        return false;

    const float nearest = nearestPossible (triangle);
    const __m128 bound = _mm_set1_ps (nearest);
    for (int y = box.getY(); y < box.getBottom(); ++y)
    {
        const float* row = target.depth.data() + (size_t) y * (size_t) target.width;
        int x = box.getX();
        for (; x + 4 <= box.getRight(); x += 4)
            if (_mm_movemask_ps (_mm_cmplt_ps (_mm_loadu_ps (row + x), bound)) != 0)
                return false;
        for (; x < box.getRight(); ++x)
            if (row[x] < nearest)
                return false;
    }
    return true;
}

/** Draws one triangle inside its box. */
void drawTriangle (const ProjectedTriangle& triangle, std::uint32_t rgb, RasterTarget& target)
{
    const auto& v = triangle.corners;
    const auto& box = triangle.box;
    const float area2 = triangle.area2;
    TriangleSetup setup { v, area2, (v[1].sy - v[2].sy) / area2, (v[2].sy - v[0].sy) / area2, (float) box.getX() + 0.5f,
                          rgb, box.getX(), box.getRight() - 1 };
    for (int y = box.getY(); y < box.getBottom(); y += rowsPerGroup)
        drawRowGroup (setup, y, std::min (y + rowsPerGroup, box.getBottom()) - 1, target);
}

/** Corner `corner` of triangle i projected. Neighbouring triangles of a mesh share corners, and
    the same point always projects to the same bits, so a corner equal to one of the previous
    triangle's is taken from it. */
ProjectedVertex projectShared (const ViewTransform& t, const std::vector<MeshTriangle>& triangles,
                               const std::vector<ProjectedTriangle>& projected, size_t i, int corner)
{
    const auto& point = triangles[i].vertices[corner];
    if (i > 0)
        for (int previous = 0; previous < 3; ++previous)
            if (std::memcmp (&triangles[i - 1].vertices[previous], &point, sizeof (MeshVector)) == 0)
                return projected[i - 1].corners[previous];
    return project (t, point);
}
} // namespace

ProjectedVertex projectVertex (MeshVector v, const BirdPose& pose, const BirdCamera& camera)
{
    return project (makeViewTransform (pose, camera), v);
}

BirdImageSize birdImageSize (int w, int h)
{
    const float scale = std::min ({ 920.0f / (float) w, 650.0f / (float) h, 1.4f });
    return { std::max (2, juce::roundToInt (scale * (float) w)), std::max (2, juce::roundToInt (scale * (float) h)) };
}

void prepareBirdImage (juce::Image& birdImage, std::vector<float>& depth, BirdImageSize size, juce::Rectangle<int> heldArea)
{
    const auto wholeImage = juce::Rectangle<int> (size.width, size.height);
    const auto pixelCount = (size_t) size.width * (size_t) size.height;
    if (birdImage.getWidth() != size.width || birdImage.getHeight() != size.height || depth.size() != pixelCount)
    {
        birdImage = juce::Image (juce::Image::ARGB, size.width, size.height, true, juce::SoftwareImageType());
        depth.assign (pixelCount, 0.0f);
        return;
    }

    // Outside the area the last frame drew in, the image and the depth buffer are clear already.
    const auto area = heldArea.getIntersection (wholeImage);
    if (area.isEmpty())
        return;

    juce::Image::BitmapData pixels (birdImage, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                    juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
    {
        std::memset (pixels.getLinePointer (y), 0, (size_t) area.getWidth() * 4);
        auto* depthRow = depth.data() + (size_t) (area.getY() + y) * (size_t) size.width + (size_t) area.getX();
        std::fill (depthRow, depthRow + area.getWidth(), 0.0f);
    }
}

juce::Rectangle<int> projectTriangles (const std::vector<MeshTriangle>& triangles, const BirdPose& pose, const BirdCamera& camera,
                                       BirdImageSize image, std::vector<ProjectedTriangle>& projected)
{
    const auto transform = makeViewTransform (pose, camera);
    projected.resize (triangles.size());
    juce::Rectangle<int> area;
    for (size_t i = 0; i < triangles.size(); ++i)
    {
        auto& out = projected[i];
        for (int corner = 0; corner < 3; ++corner)
            out.corners[corner] = projectShared (transform, triangles, projected, i, corner);
        out.area2 = doubledArea (out.corners);
        out.box = pixelBox (out.corners, out.area2, image.width, image.height);
        area = area.getUnion (out.box);
    }
    return area;
}

void rasteriseTriangles (const std::vector<MeshTriangle>& triangles, const std::vector<ProjectedTriangle>& projected,
                         juce::Image& birdImage, std::vector<float>& depth)
{
    jassert (birdImage.getFormat() == juce::Image::ARGB);
    jassert (depth.size() == (size_t) birdImage.getWidth() * (size_t) birdImage.getHeight());
    jassert (projected.size() == triangles.size());

    juce::Image::BitmapData pixels (birdImage, juce::Image::BitmapData::writeOnly);
    RasterTarget target { pixels, depth, birdImage.getWidth() };
    for (size_t i = 0; i < triangles.size(); ++i)
        if (! projected[i].box.isEmpty() && ! hiddenBehindDrawn (projected[i], target))
            drawTriangle (projected[i], triangles[i].rgb, target);
}

void rasteriseBird (juce::Image& birdImage, std::vector<float>& depth, juce::Rectangle<int>& birdArea,
                    const std::vector<MeshTriangle>& triangles, const std::vector<ProjectedTriangle>& projected,
                    juce::Rectangle<int> drawnArea, int w, int h)
{
    prepareBirdImage (birdImage, depth, birdImageSize (w, h), birdArea);
    rasteriseTriangles (triangles, projected, birdImage, depth);
    birdArea = drawnArea;
}
