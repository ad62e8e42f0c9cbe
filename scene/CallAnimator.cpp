/*
 * Eases energy exponentially toward the level, or toward 1 while a note's hold lasts, and snaps to
 * rest once quiet so that idle steps return false.
 */
#include "scene/CallAnimator.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float maxStep = 0.1f;        // a stalled timer never jumps the animation further
constexpr float noteHoldSeconds = 0.085f;
constexpr float riseSeconds = 0.035f;
constexpr float fallSeconds = 0.058f;
constexpr float flashSeconds = 0.12f;
constexpr float restEnergy = 0.006f;
} // namespace

bool CallAnimator::advance (float dt, float level, juce::uint64 noteOnCount)
{
    const float d = juce::jlimit (0.0f, maxStep, dt);

    if (primed && noteOnCount != lastNoteOnCount)
    {
        hold = noteHoldSeconds;
        flash = 1.0f;
    }
    primed = true;
    lastNoteOnCount = noteOnCount;

    const float e0 = energy;
    // Written so that a level that is not a number counts as silence.
    const float target = (hold > 0.0f || level > 1.0f) ? 1.0f : std::max (0.0f, level);
    // Counted down after the target is chosen, so even a 0.1 s step, longer than the hold, still
    // sees the note.
    hold = std::max (0.0f, hold - d);

    const float tau = target > e0 ? riseSeconds : fallSeconds;
    // Cannot overshoot: rising from 0 to 1, 0.035 s gives about 0.63, however it is split into
    // steps.
    energy = e0 + (target - e0) * -std::expm1 (-d / tau);
    flash = flash * std::exp (-d / flashSeconds);

    // Exponential decay only approaches zero, so the rest state needs this cutoff.
    if (target == 0.0f && energy < restEnergy)
    {
        energy = 0.0f;
        flash = 0.0f;
        phase = 0.0;
        return e0 > 0.0f;
    }

    phase += (double) d * (0.75 + 0.25 * (double) energy + 0.35 * (double) flash);
    return e0 > 0.0f || energy > 0.0f;
}
