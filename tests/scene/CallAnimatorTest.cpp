#include "SceneTestSupport.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace
{
constexpr float frame = 0.033f; // the editor's timer period

// Ticks of a test follow each other within microseconds; a short pause makes each one advance.
void tickLater (BirdScene& scene, float activity, juce::uint64 count)
{
    juce::Thread::sleep (2);
    scene.tick (activity, count);
}

CallAnimator primedAtRest (juce::uint64 count)
{
    CallAnimator animator;
    EXPECT_FALSE (animator.advance (frame, 0.0f, count));
    return animator;
}
} // namespace

TEST (CallAnimator, OneStepFromRest)
{
    struct Case
    {
        float dt, level;
        bool repaint;
        float energy;
        double phase;
    };
    const Case cases[] = {
        { 1.0f / 24.0f, 1.0f, true, 0.6959236f, 0.0384992 },
        { 0.1f, 1.0f, true, 0.9425674f, 0.0985642 },
        { 5.0f, 1.0f, true, 0.9425674f, 0.0985642 },     // a stalled timer moves 0.1 s only
        { -1.0f, 1.0f, false, 0.0f, 0.0 },               // a step back in time moves nothing
        { frame, 1.2f, true, 0.6104867f, 0.0297865 },    // levels above 1 aim at 1
        { frame, 1.0f, true, 0.6104867f, 0.0297865 },
        { frame, 0.5f, true, 0.3052433f, 0.0272683 },
        { frame, -0.5f, false, 0.0f, 0.0 },              // negative levels aim at 0
        { frame, std::numeric_limits<float>::quiet_NaN(), false, 0.0f, 0.0 },
    };

    for (const auto& c : cases)
    {
        CallAnimator animator;
        EXPECT_EQ (animator.advance (c.dt, c.level, 0), c.repaint) << "dt " << c.dt << " level " << c.level;
        EXPECT_NEAR (animator.energy, c.energy, 2.0e-6f) << "dt " << c.dt << " level " << c.level;
        EXPECT_NEAR (animator.phase, c.phase, 1.0e-6) << "dt " << c.dt << " level " << c.level;
        EXPECT_EQ (animator.flash, 0.0f);
        EXPECT_TRUE (animator.primed);
    }
}

TEST (CallAnimator, FirstCountNeverFlashesLaterChangesDo)
{
    CallAnimator animator;
    EXPECT_FALSE (animator.advance (frame, 0.0f, 1234));
    EXPECT_EQ (animator.flash, 0.0f);
    EXPECT_EQ (animator.hold, 0.0f);
    EXPECT_EQ (animator.lastNoteOnCount, 1234u);

    // Any difference counts, even a smaller number.
    EXPECT_TRUE (animator.advance (frame, 0.0f, 7));
    EXPECT_NEAR (animator.flash, std::exp (-frame / 0.12f), 1.0e-6f);
    EXPECT_NEAR (animator.hold, 0.085f - frame, 1.0e-7f);
}

TEST (CallAnimator, NewNoteHoldsTheTargetForThreeFramesThenFalls)
{
    auto animator = primedAtRest (5);

    // energy and flash after each 33 ms step that follows one new voice, with no activity
    const float energies[] = { 0.6104867f, 0.8482794f, 0.9409028f, 0.5326552f, 0.3015418f, 0.1707061f };
    const float flashes[] = { 0.7595721f, 0.5769498f, 0.4382350f, 0.3328711f, 0.2528396f, 0.1920499f };
    for (size_t step = 0; step < std::size (energies); ++step)
    {
        EXPECT_TRUE (animator.advance (frame, 0.0f, 6)) << "step " << step;
        EXPECT_NEAR (animator.energy, energies[step], 3.0e-6f) << "step " << step;
        EXPECT_NEAR (animator.flash, flashes[step], 2.0e-6f) << "step " << step;
        EXPECT_GE (animator.hold, 0.0f);
    }
}

TEST (CallAnimator, ComesToRestWithOneLastRepaint)
{
    CallAnimator animator;
    animator.energy = 1.0f;
    animator.flash = 0.5f;
    animator.phase = 0.5;
    animator.primed = true;

    int steps = 0;
    while (animator.energy > 0.0f && steps < 100)
    {
        EXPECT_TRUE (animator.advance (frame, 0.0f, 0)) << "step " << steps;
        ++steps;
    }

    // τ = 58 ms takes energy 1 below 0.006 in about 0.3 s: nine frames of 33 ms.
    EXPECT_EQ (steps, 9);
    EXPECT_EQ (animator.flash, 0.0f);
    EXPECT_EQ (animator.phase, 0.0);
    EXPECT_FALSE (animator.advance (frame, 0.0f, 0));
    EXPECT_FALSE (animator.advance (frame, 0.0f, 0));
    EXPECT_EQ (animator.energy, 0.0f);
}

TEST (BirdSceneTick, FirstTickAdvancesOneTwentyFourthAndNeverFlashes)
{
    BirdScene scene;
    scene.tick (1.0f, 99);
    const auto& animator = BirdSceneProbe::animator (scene);
    EXPECT_NEAR (animator.energy, 0.6959236f, 2.0e-6f);
    EXPECT_EQ (animator.flash, 0.0f);

    // The second tick follows at once: a tiny step, but the changed count flashes.
    scene.tick (1.0f, 100);
    EXPECT_GT (animator.flash, 0.9f);
    EXPECT_GT (animator.hold, 0.0f);
}

TEST (BirdSceneTick, RepaintsOnlyWhileABirdMoves)
{
    scenetest::WatchedScene withoutBird (80, 60);
    tickLater (withoutBird.scene, 1.0f, 0);
    tickLater (withoutBird.scene, 1.0f, 1);
    EXPECT_EQ (withoutBird.repaints, 0);

    scenetest::WatchedScene idle (80, 60);
    idle.scene.setBird ("Ramphastos toco", "Toco Toucan");
    idle.repaints = 0;
    for (int i = 0; i < 5; ++i)
        tickLater (idle.scene, 0.0f, 42);
    EXPECT_EQ (idle.repaints, 0);

    tickLater (idle.scene, 0.0f, 43); // a new voice wakes the bird even before any activity arrives
    EXPECT_EQ (idle.repaints, 1);
    tickLater (idle.scene, 1.0f, 43);
    EXPECT_EQ (idle.repaints, 2);
}
