// Once the image size is stable, a frame of the scene's own work (pose, mesh and rasteriser)
// allocates nothing. This program replaces the global operator new to count allocations.
#include "BirdFrame.h"
#include "BirdMeshTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> counting { false };
std::atomic<int> allocations { 0 };

void* allocate (std::size_t size)
{
    if (counting.load (std::memory_order_relaxed))
        allocations.fetch_add (1, std::memory_order_relaxed);
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

namespace
{
/** The scene's frame state: the triangle list and its projection reserved once, the bird image
    and its depth buffer. */
struct Frame
{
    Frame() { triangles.reserve (7200); }

    void paint (const SpeciesProfile& profile, const CallAnimator& animator, int w, int h)
    {
        const auto pose = computeBirdPose (animator, profile);
        buildBirdMesh (triangles, profile, pose);
        bird.render (triangles, profile, pose, animator.phase, w, h);
    }

    std::vector<MeshTriangle> triangles;
    fixture::BirdFrame bird;
};
} // namespace

TEST (BirdMeshAllocation, FramesAllocateNothingOnceTheSizeIsStable)
{
    Frame frame;
    CallAnimator animator;
    const auto& first = meshtest::species ("Pavo cristatus");
    frame.paint (first, animator, 1158, 632); // sizes the image and the depth buffer

    // Looked up first: a lookup by name makes a juce::String, which allocates.
    const SpeciesProfile* birds[] = { &first, &meshtest::species ("Spheniscus magellanicus"), &meshtest::species ("Selasphorus platycercus"),
                                      &meshtest::species ("Rhea americana") };
    allocations = 0;
    counting = true;
    for (const auto* profile : birds)
    {
        for (int i = 0; i < 30; ++i)
        {
            animator.energy = i < 10 ? 0.1f * (float) i : 1.0f;
            animator.flash = i == 12 ? 1.0f : 0.5f * animator.flash;
            animator.phase += 1.0 / 30.0;
            frame.paint (*profile, animator, 1158, 632);
        }
    }
    counting = false;
    EXPECT_EQ (allocations.load(), 0);

    // A new panel size reallocates the image once; the frames after it allocate nothing again.
    frame.paint (first, animator, 668, 277);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 10; ++i)
        frame.paint (first, animator, 668, 277);
    counting = false;
    EXPECT_EQ (allocations.load(), 0);
}

TEST (BirdMeshAllocation, CounterSeesAnAllocation)
{
    allocations = 0;
    counting = true;
    auto grown = std::make_unique<std::vector<MeshTriangle>> (3);
    counting = false;
    EXPECT_GE (allocations.load(), 2);
}
