#include "scene/BirdScene.h"

#include "scene/BirdMesh.h"
#include "scene/BirdRenderer.h"
#include "scene/LandscapePainter.h"

#include <cstring>

namespace
{
// Room for the largest model, so that no frame grows the list.
constexpr size_t reservedTriangles = 7200;
} // namespace

BirdScene::BirdScene()
    : triangles (std::make_unique<std::vector<MeshTriangle>>())
{
    setInterceptsMouseClicks (false, false);
    setOpaque (true);
    triangles->reserve (reservedTriangles);
}

BirdScene::~BirdScene() = default;

void BirdScene::setBird (const juce::String& scientificName, const juce::String& displayName)
{
    const auto* next = findSpeciesProfile (scientificName, displayName);
    if (next == profile)
        return;

    // Species of one habitat share the cached landscape.
    if (backgroundKindOf (next) != backgroundKindOf (profile))
        background = juce::Image();

    profile = next;
    repaint();
}

void BirdScene::tick (float voiceActivity, juce::uint64 noteOnCount)
{
    const double now = juce::Time::getMillisecondCounterHiRes() * 0.001;
    const float dt = lastTickSeconds == 0.0 ? 1.0f / 24.0f : (float) (now - lastTickSeconds);
    lastTickSeconds = now;

    // An idle scene, or one without a bird, costs no painting at the timer's rate. A moving bird
    // repaints only where it was and where it goes.
    if (animator.advance (dt, voiceActivity, noteOnCount) && profile != nullptr)
        repaint (shownArea.getUnion (upcomingBirdArea()));
}

juce::Rectangle<int> BirdScene::upcomingBirdArea()
{
    const int w = getWidth();
    const int h = getHeight();
    if (w < 2 || h < 2)
        return {};

    const auto pose = computeBirdPose (animator, *profile);
    buildMeshFor (pose);
    const auto size = birdImageSize (w, h);
    const auto camera = computeBirdCamera (*profile, pose, foldedPhase (animator.phase), size);
    return componentAreaReached (birdAreaOf (*triangles, pose, camera, size), size, w, h)
        .getUnion (birdShadowArea (*profile, animator.energy, (float) w, (float) h));
}

void BirdScene::buildMeshFor (const BirdPose& pose)
{
    // The mesh depends on nothing but the species and the pose, so the paint that follows a tick
    // reuses the mesh the tick built. The pose is compared bit for bit.
    if (meshProfile == profile && std::memcmp (&meshPose, &pose, sizeof (BirdPose)) == 0)
        return;

    buildBirdMesh (*triangles, *profile, pose);
    meshProfile = profile;
    meshPose = pose;
}

void BirdScene::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (w < 2 || h < 2)
        return;

    if (background.getWidth() != w || background.getHeight() != h)
    {
        background = juce::Image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
        juce::Graphics landscape (background);
        paintLandscape (landscape, (float) w, (float) h, backgroundKindOf (profile));
    }

    g.setOpacity (1.0f);
    g.drawImageAt (background, 0, 0, false);

    if (profile == nullptr)
    {
        shownArea = {};
        return;
    }

    const auto pose = computeBirdPose (animator, *profile);
    buildMeshFor (pose);
    rasteriseBird (birdImage, depth, birdArea, *triangles, *profile, pose, animator.phase, w, h);
    paintBirdShadow (g, *profile, animator.energy, (float) w, (float) h);
    shownArea = drawBirdImageArea (g, birdImage, birdArea, scaledBird, w, h)
                    .getUnion (birdShadowArea (*profile, animator.energy, (float) w, (float) h));
}
