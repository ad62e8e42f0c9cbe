/*
 * Checks the numbers that lead from a panel and an animator to points in the picture.
 * birdImageSize picks the size of the image, computeBirdPose turns the animator's phase, energy
 * and flash into a pose, computeBirdCamera frames that pose in an image, and projectVertex maps a
 * model point to pixels. Each step is tested separately against worked values, and only the
 * projection test feeds one result into the next.
 */
#include "SceneTestSupport.h"
#include "scene/BirdRenderer.h"

using scenetest::profileNamed;

TEST (BirdImageSize, CappedAndSupersampled)
{
    struct Case
    {
        int w, h, width, height;
    };
    // The expected sizes follow one factor, the smallest of 1.4, 920 / width and 650 / height. For
    // 700 x 300 that is 920 / 700 = 1.314, which gives 920 x 394.
    const Case cases[] = {
        { 100, 100, 140, 140 },   // small panels render 1.4 times larger
        { 1840, 650, 920, 325 },  // wide ones are capped by the width
        { 5, 1300, 2, 650 },      // 2.5 rounds to even, 2
        { 2, 2, 3, 3 },
        { 1, 1, 2, 2 },           // never below 2 × 2
        { 920, 650, 920, 650 },
        { 700, 300, 920, 394 },   // 394.28...
    };
    for (const auto& c : cases)
    {
        const auto size = birdImageSize (c.w, c.h);
        EXPECT_EQ (size.width, c.width) << c.w << " x " << c.h;
        EXPECT_EQ (size.height, c.height) << c.w << " x " << c.h;
    }
}

TEST (BirdPose, AtRestEverythingIsZero)
{
    CallAnimator animator;
    animator.phase = 3.7;
    animator.flash = 0.8f; // flash alone does not move a bird without energy
    for (const auto& profile : speciesProfiles)
    {
        const auto pose = computeBirdPose (animator, profile);
        // These comparisons are exact: a rest pose may not keep even a tiny remainder of movement.
        // Minus zero would still pass, since it equals zero.
        EXPECT_EQ (pose.swing, 0.0f);
        EXPECT_EQ (pose.angle, 0.0f);
        EXPECT_EQ (pose.lift, 0.0f);
        EXPECT_EQ (pose.nod, 0.0f);
        EXPECT_EQ (pose.turn, 0.0f);
        EXPECT_EQ (pose.stride, 0.0f);
        EXPECT_EQ (pose.energy, 0.0f);
    }
}

TEST (BirdPose, MovingPosesPerFamily)
{
    struct Case
    {
        const char* species;
        double phase;
        float energy, flash;
        // Filled by position in the rows below: swing, angle, lift, nod, turn, stride, energy.
        // Reordering the fields of BirdPose would shift these values without a compile error.
        BirdPose expected;
    };
    // The swing is the sine of the angle times the energy: sin(3.637964) is -0.476238, and half of
    // that at energy 0.5. Energy is capped at 1, so the row with 1.7 expects the same pose as the
    // one with 1.0.
    const Case cases[] = {
        // The toucan at a quarter beat: swing 1, no nod from the beat.
        { "Ramphastos toco", 0.129533, 1.0f, 0.0f, { 1.0f, 1.570788f, 0.094829f, 0.0f, 0.013219f, 1.0f, 1.0f } },
        { "Ramphastos toco", 0.3, 1.0f, 0.5f, { -0.476238f, 3.637964f, 0.007488f, -0.023224f, 0.030293f, -0.476238f, 1.0f } },
        { "Ramphastos toco", 0.3, 0.5f, 0.0f, { -0.238119f, 3.637964f, -0.009256f, -0.022862f, 0.015147f, -0.238119f, 0.5f } },
        // The phase folds every 10000 s.
        { "Ramphastos toco", 10000.3, 0.5f, 0.0f, { -0.238119f, 3.637964f, -0.009256f, -0.022862f, 0.015147f, -0.238119f, 0.5f } },
        { "Ramphastos toco", 0.3, 1.7f, 0.5f, { -0.476238f, 3.637964f, 0.007488f, -0.023224f, 0.030293f, -0.476238f, 1.0f } },
        // Walkers sway: the rhea never turns, the penguin does.
        { "Rhea americana", 0.2, 1.0f, 0.25f, { 0.920232f, 1.168672f, 0.035458f, 0.031495f, 0.0f, 0.920232f, 1.0f } },
        { "Spheniscus magellanicus", 0.4, 1.0f, 0.0f, { 0.224271f, 2.915398f, 0.007849f, 0.004934f, 0.029155f, 0.224271f, 1.0f } },
        // A soaring eagle beats less deeply; its stride keeps the full depth.
        { "Haliaeetus leucocephalus", 1.3, 1.0f, 0.0f, { 0.926504f, 7.596371f, 0.114869f, 0.012693f, 0.102879f, 0.967002f, 1.0f } },
    };

    for (const auto& c : cases)
    {
        CallAnimator animator;
        animator.phase = c.phase;
        animator.energy = c.energy;
        animator.flash = c.flash;
        const auto pose = computeBirdPose (animator, profileNamed (c.species));
        const auto& e = c.expected;
        const float tolerance = 2.0e-5f;
        EXPECT_NEAR (pose.swing, e.swing, tolerance) << c.species << " " << c.phase;
        // The angle is not bounded like the swing but grows with the phase, up to 7.6 in these
        // rows, and has a wider tolerance.
        EXPECT_NEAR (pose.angle, e.angle, 5.0e-5f) << c.species << " " << c.phase;
        EXPECT_NEAR (pose.lift, e.lift, tolerance) << c.species << " " << c.phase;
        EXPECT_NEAR (pose.nod, e.nod, tolerance) << c.species << " " << c.phase;
        EXPECT_NEAR (pose.turn, e.turn, tolerance) << c.species << " " << c.phase;
        EXPECT_NEAR (pose.stride, e.stride, tolerance) << c.species << " " << c.phase;
        EXPECT_EQ (pose.energy, e.energy) << c.species << " " << c.phase;
    }
}

TEST (BirdCamera, FramingPerBodyType)
{
    struct Case
    {
        const char* species;
        BirdImageSize image;
        float energy;
        float scale, cx, cy;
    };
    // The scale is the pixels per model unit at the origin times the viewing distance of 7.5. For
    // the toucan, 253.01205 / 7.5 is 33.73 pixels, so an image 140 pixels high spans 4.15 units.
    const Case cases[] = {
        // At rest a bird stands with its origin above the ground line by its legs...
        { "Ramphastos toco", { 140, 140 }, 0.0f, 253.01205f, 68.6f, 96.569639f },
        // ...and with full energy it rises to the middle of the picture.
        { "Ramphastos toco", { 140, 140 }, 1.0f, 253.01205f, 68.6f, 70.0f },
        { "Phoenicopterus ruber", { 920, 325 }, 0.0f, 7.5f * 109.78617f, 469.2f, 163.91449f },
        { "Spheniscus magellanicus", { 140, 140 }, 1.0f, 365.85366f, 68.6f, 84.0f },
        { "Rhea americana", { 140, 140 }, 1.0f, 7.5f * 140.0f / 2.95f, 68.6f, 72.8f },
    };
    for (const auto& c : cases)
    {
        // Only the energy is set, as it moves cy: the toucan goes from 96.57 at rest to 70, half
        // the image height.
        BirdPose pose;
        pose.energy = c.energy;
        const auto camera = computeBirdCamera (profileNamed (c.species), pose, 0.0f, c.image);
        EXPECT_NEAR (camera.projectionScale, c.scale, 2.0e-3f) << c.species;
        EXPECT_NEAR (camera.cx, c.cx, 1.0e-4f) << c.species;
        EXPECT_NEAR (camera.cy, c.cy, 1.0e-3f) << c.species;
        EXPECT_NEAR (camera.yaw, 0.46f, 1.0e-7f) << c.species; // the yaw sway needs phase
        // Walkers are seen from a flatter angle than the other birds.
        EXPECT_EQ (camera.pitch, isWalker (profileNamed (c.species).bodyType) ? 0.12f : 0.28f) << c.species;
    }

    BirdPose moving;
    moving.energy = 1.0f;
    // At phase 2.0 the sway adds 0.09 * 0.952 = 0.0857, so the expected yaw is about 0.5457.
    EXPECT_NEAR (computeBirdCamera (profileNamed ("Ramphastos toco"), moving, 2.0f, { 140, 140 }).yaw,
                 0.46f + 0.09f * std::sin (1.26f), 1.0e-6f);
}

TEST (BirdCamera, ProjectionOfTheAxesAtRest)
{
    const auto& toucan = profileNamed ("Ramphastos toco");
    const BirdPose rest;
    const auto camera = computeBirdCamera (toucan, rest, 0.0f, { 140, 140 });

    struct Case
    {
        MeshVector point;
        // q is the reciprocal of the depth, so nearer points have a larger q. The point one unit
        // up leans toward the viewer by sin(0.28) = 0.276, which leaves a depth of 7.224 and a q
        // of 0.1384. Its sy is smaller than the origin's because sy grows downward.
        float sx, sy, q;
    };
    const Case cases[] = {
        { { 0, 0, 0 }, 68.6f, 96.569639f, 1.0f / 7.5f },
        { { 0, 1, 0 }, 68.6f, 62.908152f, 0.13843428f },       // up stays up, tilted by the pitch
        { { 1, 0, 0 }, 100.65162f, 100.95815f, 0.14137590f },  // the head end turns toward the viewer
        { { 0, 0, 1 }, 51.680756f, 106.00700f, 0.15062864f },
    };
    for (const auto& c : cases)
    {
        const auto v = projectVertex (c.point, rest, camera);
        EXPECT_NEAR (v.sx, c.sx, 2.0e-4f) << c.point.x << c.point.y << c.point.z;
        EXPECT_NEAR (v.sy, c.sy, 2.0e-4f) << c.point.x << c.point.y << c.point.z;
        EXPECT_NEAR (v.q, c.q, 1.0e-6f) << c.point.x << c.point.y << c.point.z;
    }
}
