// The bird scene's cost per painted frame, as a share of the editor's 33 ms timer period:
// pose and mesh alone, the rasteriser alone, the scene's own work (pose, mesh and rasteriser)
// and the paint, for a light species, the peafowl (the largest mesh) and a walker in flight, at
// the scene panel of the largest and of the default window. The paint is timed three ways in
// one loop, frame by frame: every step over the whole component as a plain reading of the
// painting order does it, the component painting its whole area (a new size or bird), and the
// component's frame as the timer drives it (the tick that finds where the bird goes, then the
// paint of the area it asked to repaint).
#include "BirdFrame.h"
#include "WholeScenePaint.h"
#include "scene/BirdMesh.h"
#include "scene/BirdRenderer.h"
#include "scene/BirdScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

/** Sets the scene's animation state directly, so that the bird flies from the first frame. */
struct BirdSceneProbe
{
    static CallAnimator& animator (BirdScene& scene) { return scene.animator; }
    static const SpeciesProfile* profile (const BirdScene& scene) { return scene.profile; }
};

namespace
{
constexpr double editorFrameSeconds = 0.033;
constexpr double framePhaseStep = 1.0 / 30.0;

struct Panel
{
    int width, height;
};
constexpr Panel largestPanel { 1158, 632 }; // the scene at the largest window, 1500 × 1050
constexpr Panel defaultPanel { 668, 277 };  // the scene at the default window, 936 × 620

/** Measures the wall time of a benchmark's loop and reports it per iteration as a percentage of
    the editor's frame period. */
class FrameShare
{
public:
    explicit FrameShare (benchmark::State& s) : state (s) {}

    ~FrameShare()
    {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const double perFrame = elapsed.count() / (double) std::max<benchmark::IterationCount> (1, state.iterations());
        state.counters["percent_of_frame"] = 100.0 * perFrame / editorFrameSeconds;
    }

private:
    benchmark::State& state;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

const SpeciesProfile& profileOf (const char* scientificName)
{
    const auto* profile = findSpeciesProfile (scientificName, {});
    return profile != nullptr ? *profile : speciesProfiles[0];
}

/** The animator of a bird in full flight, one editor frame further on each call. */
struct Flight
{
    explicit Flight (const SpeciesProfile& p) : profile (p) { animator.energy = 1.0f; }

    BirdPose nextPose()
    {
        animator.phase += framePhaseStep;
        return computeBirdPose (animator, profile);
    }

    const SpeciesProfile& profile;
    CallAnimator animator;
};

void poseAndMesh (benchmark::State& state, const char* species)
{
    Flight flight (profileOf (species));
    std::vector<MeshTriangle> triangles;
    triangles.reserve (7200);
    const FrameShare share (state);
    for (auto _ : state)
    {
        buildBirdMesh (triangles, flight.profile, flight.nextPose());
        benchmark::DoNotOptimize (triangles.data());
    }
}

void rasteriser (benchmark::State& state, const char* species, Panel panel)
{
    // A second of flight built beforehand, so that only the rasteriser runs in the loop.
    Flight flight (profileOf (species));
    struct Frame
    {
        BirdPose pose;
        double phase;
        std::vector<MeshTriangle> triangles;
    };
    std::array<Frame, 30> frames;
    for (auto& frame : frames)
    {
        frame.pose = flight.nextPose();
        frame.phase = flight.animator.phase;
        buildBirdMesh (frame.triangles, flight.profile, frame.pose);
    }

    fixture::BirdFrame bird;
    size_t next = 0;
    const FrameShare share (state);
    for (auto _ : state)
    {
        const auto& frame = frames[next];
        next = (next + 1) % frames.size();
        bird.render (frame.triangles, flight.profile, frame.pose, frame.phase, panel.width, panel.height);
        benchmark::DoNotOptimize (bird.depth.data());
    }
}

void sceneWork (benchmark::State& state, const char* species, Panel panel)
{
    Flight flight (profileOf (species));
    std::vector<MeshTriangle> triangles;
    triangles.reserve (7200);
    fixture::BirdFrame bird;
    const FrameShare share (state);
    for (auto _ : state)
    {
        const auto pose = flight.nextPose();
        buildBirdMesh (triangles, flight.profile, pose);
        bird.render (triangles, flight.profile, pose, flight.animator.phase, panel.width, panel.height);
        benchmark::DoNotOptimize (bird.depth.data());
    }
}

/** Gathers the area of the scene's repaint requests, where a window would note it. */
class RepaintArea : public juce::CachedComponentImage
{
public:
    explicit RepaintArea (juce::Rectangle<int>& requested) : area (requested) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { area = { 0, 0, 1 << 20, 1 << 20 }; return false; }
    bool invalidate (const juce::Rectangle<int>& r) override { area = area.getUnion (r); return false; }
    void releaseResources() override {}

private:
    juce::Rectangle<int>& area;
};

/** Adds the time of each call to a running total. */
class Stopwatch
{
public:
    template <typename Work>
    void time (Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        total += std::chrono::steady_clock::now() - start;
    }

    double percentOfFrame (benchmark::IterationCount frames) const
    {
        return 100.0 * total.count() / (double) std::max<benchmark::IterationCount> (1, frames) / editorFrameSeconds;
    }

private:
    std::chrono::duration<double> total {};
};

void paint (benchmark::State& state, const char* species, Panel panel)
{
    BirdScene scene;
    scene.setSize (panel.width, panel.height);
    scene.setBird (species, {});
    scene.setVisible (true);
    juce::Rectangle<int> requested;
    scene.setCachedComponentImage (new RepaintArea (requested));
    auto& animator = BirdSceneProbe::animator (scene);
    animator.energy = 1.0f;
    fixture::WholeScenePainter plain;

    juce::Image target (juce::Image::RGB, panel.width, panel.height, true, juce::SoftwareImageType());
    {
        juce::Graphics first (target); // the first paint of a size builds the cached landscapes
        scene.paintEntireComponent (first, false);
        plain.paint (first, BirdSceneProbe::profile (scene), animator, panel.width, panel.height);
    }

    Stopwatch plainPaint, wholePaint, framePaint;
    for (auto _ : state)
    {
        animator.phase += framePhaseStep;
        plainPaint.time ([&] {
            juce::Graphics g (target);
            plain.paint (g, BirdSceneProbe::profile (scene), animator, panel.width, panel.height);
        });
        wholePaint.time ([&] {
            juce::Graphics g (target);
            scene.paintEntireComponent (g, false);
        });
        framePaint.time ([&] {
            requested = {};
            scene.tick (1.0f, 0);
            juce::Graphics g (target);
            g.reduceClipRegion (requested);
            scene.paintEntireComponent (g, false);
        });
    }
    scene.setCachedComponentImage (nullptr);

    const double plainShare = plainPaint.percentOfFrame (state.iterations());
    const double frameShare = framePaint.percentOfFrame (state.iterations());
    state.counters["plain_percent_of_frame"] = plainShare;
    state.counters["whole_percent_of_frame"] = wholePaint.percentOfFrame (state.iterations());
    state.counters["percent_of_frame"] = frameShare;
    state.counters["frame_over_plain"] = frameShare / plainShare;
}

constexpr const char* lightSpecies = "Anthus rubescens";
constexpr const char* largestMesh = "Pavo cristatus";
constexpr const char* walker = "Spheniscus magellanicus";
} // namespace

BENCHMARK_CAPTURE (poseAndMesh, light, lightSpecies)->UseRealTime();
BENCHMARK_CAPTURE (poseAndMesh, peafowl, largestMesh)->UseRealTime();
BENCHMARK_CAPTURE (poseAndMesh, walker, walker)->UseRealTime();

BENCHMARK_CAPTURE (rasteriser, light_largest, lightSpecies, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (rasteriser, peafowl_largest, largestMesh, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (rasteriser, walker_largest, walker, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (rasteriser, light_default, lightSpecies, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (rasteriser, peafowl_default, largestMesh, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (rasteriser, walker_default, walker, defaultPanel)->UseRealTime();

BENCHMARK_CAPTURE (sceneWork, light_largest, lightSpecies, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (sceneWork, peafowl_largest, largestMesh, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (sceneWork, walker_largest, walker, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (sceneWork, light_default, lightSpecies, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (sceneWork, peafowl_default, largestMesh, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (sceneWork, walker_default, walker, defaultPanel)->UseRealTime();

BENCHMARK_CAPTURE (paint, light_largest, lightSpecies, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (paint, peafowl_largest, largestMesh, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (paint, walker_largest, walker, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (paint, light_default, lightSpecies, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (paint, peafowl_default, largestMesh, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (paint, walker_default, walker, defaultPanel)->UseRealTime();
