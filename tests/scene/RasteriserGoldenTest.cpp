// The rasteriser's output pinned bit for bit: for a table of species, animation states and image
// sizes, a digest of every pixel, every depth value and the reported area. Its arithmetic may be
// reorganised for speed, but a changed rounding anywhere changes a digest.
#include "BirdFrame.h"
#include "scene/BirdMesh.h"
#include "scene/BirdRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <sstream>

namespace
{
struct PinnedFrame
{
    const char* species;
    int width, height;
    int frame; // the animation state: at rest for the first four, then energy (frame % 7) / 6
    std::uint64_t digest;
};

// Each digest belongs to its whole row: changing the size, frame or species calls for a new one. A
// failing row prints its digest in the form used here.
const PinnedFrame pinned[] = {
    { "Spheniscus magellanicus", 1158, 632, 10, 0xd9d48e14c9204332ull },
    { "Spheniscus magellanicus", 668, 277, 23, 0x4c3b2826bf067c07ull },
    { "Anthus rubescens", 668, 277, 5, 0x9a59f1c6f8a30217ull },
    { "Anthus rubescens", 1158, 632, 0, 0x6018598fbf5cb9f3ull },
    { "Pavo cristatus", 1158, 632, 17, 0xd0aff860c7e2e601ull },
    { "Pavo cristatus", 668, 277, 12, 0x92814f184a2febdbull },
    { "Sialia currucoides", 301, 117, 20, 0x493c8439f248de6aull },
    { "Sialia currucoides", 999, 401, 6, 0xa8d22dbb268dee0dull },
    { "Phoenicopterus ruber", 3, 7, 9, 0x64678a6235ffbae1ull },
    { "Phoenicopterus ruber", 417, 173, 15, 0x503a45a0ab99277eull },
};

// Xor, then multiply modulo 2^64, so the order of the values matters as well as the values. The
// start value and multiplier are built into the pinned digests.
struct Fnv
{
    std::uint64_t value = 1469598103934665603ull;
    void add (std::uint32_t byteOrWord) { value = (value ^ byteOrWord) * 1099511628211ull; }
};

std::uint64_t digestOf (const juce::Image& image, const std::vector<float>& depth, juce::Rectangle<int> area)
{
    Fnv fnv;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // Four bytes are read per pixel, so the image must have a 4-byte format. Going through the
    // line pointer keeps any padding between rows out of the digest.
    for (int y = 0; y < pixels.height; ++y)
        for (int i = 0; i < pixels.width * 4; ++i)
            fnv.add (pixels.getLinePointer (y)[i]);
    for (const float d : depth)
    {
        std::uint32_t bits;
        // The bit pattern is hashed, not the value: a difference in the last bit counts, and so
        // does 0.0 against -0.0.
        std::memcpy (&bits, &d, sizeof bits);
        fnv.add (bits);
    }
    // The shifts lie 16 bits apart, so edges from 0 to 32767 occupy separate bits and cannot
    // cancel each other out.
    return fnv.value ^ ((std::uint64_t) area.getX() << 1) ^ ((std::uint64_t) area.getRight() << 17)
         ^ ((std::uint64_t) area.getY() << 33) ^ ((std::uint64_t) area.getBottom() << 49);
}
} // namespace

TEST (RasteriserGolden, EverySpeciesAndSizeOfTheTableDrawsThePinnedPixels)
{
    for (const auto& expected : pinned)
    {
        SCOPED_TRACE (std::string (expected.species) + " " + std::to_string (expected.width) + "x"
                      + std::to_string (expected.height) + " frame " + std::to_string (expected.frame));
        const auto* profile = findSpeciesProfile (expected.species, {});
        ASSERT_NE (profile, nullptr);

        // A fresh animator for each row keeps the rows independent of their order. Frame 10 gives
        // energy (10 % 7) / 6 = 0.5 and phase 1.37.
        CallAnimator animator;
        animator.energy = expected.frame < 4 ? 0.0f : (float) (expected.frame % 7) / 6.0f;
        animator.phase = expected.frame * 0.137;
        const auto pose = computeBirdPose (animator, *profile);
        std::vector<MeshTriangle> triangles;
        buildBirdMesh (triangles, *profile, pose);

        fixture::BirdFrame frame;
        frame.render (triangles, *profile, pose, animator.phase, expected.width, expected.height);

        const auto digest = digestOf (frame.birdImage, frame.depth, frame.birdArea);
        std::ostringstream got;
        // The width applies only to the digest, the next value written, and the zero fill keeps
        // leading zeros, so all 16 digits appear.
        got << "0x" << std::hex << std::setw (16) << std::setfill ('0') << digest << "ull";
        // A mismatch does not stop the loop, so one run reports every row that changed.
        EXPECT_EQ (digest, expected.digest) << "drawn: " << got.str();
    }
}
