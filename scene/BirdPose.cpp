#include "scene/BirdRenderer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float pi = 3.1415927f;
} // namespace

float foldedPhase (double phase)
{
    // The phase grows without bound while the bird moves; folding it keeps the float angles
    // below as fine-grained after an hour of sound as after a second.
    return (float) std::fmod (phase, 10000.0);
}

BirdPose computeBirdPose (const CallAnimator& animator, const SpeciesProfile& profile)
{
    const float ph = foldedPhase (animator.phase);
    const float k = juce::jlimit (0.0f, 1.0f, animator.energy);
    if (k == 0.0f)
        return {};

    const float f = animator.flash;
    const float a = (ph + ph) * pi * profile.rate;
    BirdPose pose;

    if (isWalker (profile.bodyType))
    {
        // Walkers stay on the ground: a sway and a small bob instead of a beat.
        pose.swing = k * std::sin (a);
        pose.lift = 0.013f * f + 0.035f * std::abs (pose.swing);
        pose.nod = 0.045f * f + 0.022f * pose.swing;
        pose.turn = profile.bodyType == 22 ? 0.13f * pose.swing : 0.0f;
    }
    else
    {
        const float depthOfBeat = isSoaring (profile.bodyType) ? 0.74f + 0.23f * std::sin (0.96f * ph) : 1.0f;
        pose.swing = k * depthOfBeat * std::sin (a);
        pose.lift = 0.052f * f + 0.085f * pose.swing + 0.045f * k * std::sin (1.7f * ph);
        pose.nod = 0.045f * f + 0.052f * depthOfBeat * k * std::cos (a);
        pose.turn = 0.11f * k * std::sin (0.93f * ph);
    }

    pose.angle = a;
    pose.stride = k * std::sin (a);
    pose.energy = k;
    return pose;
}

BirdCamera computeBirdCamera (const SpeciesProfile& profile, const BirdPose& pose, float ph, BirdImageSize image)
{
    const int type = profile.bodyType;
    const bool walker = isWalker (type);
    const bool tall = isTallType (type);
    const float width = (float) image.width;
    const float height = (float) image.height;
    const float k = pose.energy;

    const float viewWidth = walker ? 2.87f : tall ? 4.85f : type == 24 ? 4.15f : 3.78f;
    const float viewHeight = type == 21 ? 2.95f : type == 22 ? 2.05f : 1.17f * profile.size + 1.1f;
    const float unit = std::min (width / viewWidth, height / viewHeight);

    BirdCamera camera;
    camera.yaw = 0.46f + 0.09f * k * std::sin (0.63f * ph);
    camera.pitch = walker ? 0.12f : 0.28f;
    camera.projectionScale = 7.5f * unit;
    camera.cx = (tall ? 0.51f : 0.49f) * width;

    if (type == 21)
        camera.cy = 0.52f * height;
    else if (type == 22)
        camera.cy = 0.6f * height;
    else
    {
        // At rest the bird stands on the ground line; with full energy it rises to mid-picture.
        const float standing = 0.78f * height - 0.96f * legHeight (type) * unit;
        camera.cy = standing + (0.5f * height - standing) * k;
    }
    return camera;
}
