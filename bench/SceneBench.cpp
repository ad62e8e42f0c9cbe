// The bird scene's cost per painted frame, as a share of the editor's 33 ms timer period:
// pose and mesh alone, the rasteriser alone, the scene's own work (pose, mesh and rasteriser)
// and the whole paint into an image, for a light species, the peafowl (the largest mesh) and a
// walker in flight, at the scene panel of the largest and of the default window.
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

    juce::Image birdImage;
    std::vector<float> depth;
    juce::Rectangle<int> birdArea;
    size_t next = 0;
    const FrameShare share (state);
    for (auto _ : state)
    {
        const auto& frame = frames[next];
        next = (next + 1) % frames.size();
        rasteriseBird (birdImage, depth, birdArea, frame.triangles, flight.profile, frame.pose, frame.phase, panel.width, panel.height);
        benchmark::DoNotOptimize (depth.data());
    }
}

void sceneWork (benchmark::State& state, const char* species, Panel panel)
{
    Flight flight (profileOf (species));
    std::vector<MeshTriangle> triangles;
    triangles.reserve (7200);
    juce::Image birdImage;
    std::vector<float> depth;
    juce::Rectangle<int> birdArea;
    const FrameShare share (state);
    for (auto _ : state)
    {
        const auto pose = flight.nextPose();
        buildBirdMesh (triangles, flight.profile, pose);
        rasteriseBird (birdImage, depth, birdArea, triangles, flight.profile, pose, flight.animator.phase, panel.width, panel.height);
        benchmark::DoNotOptimize (depth.data());
    }
}

void wholePaint (benchmark::State& state, const char* species, Panel panel)
{
    BirdScene scene;
    scene.setSize (panel.width, panel.height);
    scene.setBird (species, {});
    auto& animator = BirdSceneProbe::animator (scene);
    animator.energy = 1.0f;

    juce::Image target (juce::Image::RGB, panel.width, panel.height, true, juce::SoftwareImageType());
    {
        juce::Graphics first (target); // builds the cached landscape, as the first paint of a size does
        scene.paint (first);
    }
    const FrameShare share (state);
    for (auto _ : state)
    {
        animator.phase += framePhaseStep;
        juce::Graphics g (target);
        scene.paint (g);
    }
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

BENCHMARK_CAPTURE (wholePaint, light_largest, lightSpecies, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (wholePaint, peafowl_largest, largestMesh, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (wholePaint, walker_largest, walker, largestPanel)->UseRealTime();
BENCHMARK_CAPTURE (wholePaint, light_default, lightSpecies, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (wholePaint, peafowl_default, largestMesh, defaultPanel)->UseRealTime();
BENCHMARK_CAPTURE (wholePaint, walker_default, walker, defaultPanel)->UseRealTime();
