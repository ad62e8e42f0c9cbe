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
    projected.reserve (reservedTriangles);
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

    const auto size = birdImageSize (w, h);
    projectBirdFor (computeBirdPose (animator, *profile), size);
    return componentAreaReached (projectedArea, size, w, h)
        .getUnion (birdShadowArea (*profile, animator.energy, (float) w, (float) h));
}

void BirdScene::projectBirdFor (const BirdPose& pose, BirdImageSize size)
{
    // The mesh depends on nothing but the species and the pose, and its projection on those, the
    // phase and the image size, so the paint that follows a tick reuses what the tick made. The
    // pose and phase are compared bit for bit.
    const ProjectedFrame frame { profile, pose, foldedPhase (animator.phase), size };
    const bool sameMesh = frame.profile == projectedFrame.profile && std::memcmp (&frame.pose, &projectedFrame.pose, sizeof (BirdPose)) == 0;
    if (sameMesh && std::memcmp (&frame.phase, &projectedFrame.phase, sizeof (float)) == 0
        && frame.size.width == projectedFrame.size.width && frame.size.height == projectedFrame.size.height)
        return;

    if (! sameMesh)
        buildBirdMesh (*triangles, *profile, pose);
    projectedArea = projectTriangles (*triangles, pose, computeBirdCamera (*profile, pose, frame.phase, size), size, projected);
    projectedFrame = frame;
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

    projectBirdFor (computeBirdPose (animator, *profile), birdImageSize (w, h));
    rasteriseBird (birdImage, depth, birdArea, *triangles, projected, projectedArea, w, h);
    paintBirdShadow (g, *profile, animator.energy, (float) w, (float) h);
    shownArea = drawBirdImageArea (g, birdImage, birdArea, scaledBird, w, h)
                    .getUnion (birdShadowArea (*profile, animator.energy, (float) w, (float) h));
}
