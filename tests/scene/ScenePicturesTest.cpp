// Writes pictures for a person to look at: the landscape of each habitat, a stand-in model drawn
// by the renderer over its landscape and shadow, and the whole scene of a few species at rest and
// in flight. They go into "scene-pictures" in the test's working folder, inside the build tree.
#include "BirdFrame.h"
#include "Pictures.h"
#include "SceneTestSupport.h"
#include "scene/BirdRenderer.h"
#include "scene/LandscapePainter.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
// Puts the folder in front of the bare file name, so callers give the name alone. The result of
// the write goes back to the tests, which expect it to be true; without that a picture that failed
// to save would go unnoticed.
bool writePng (const juce::Image& image, const juce::String& name)
{
    return fixture::writePicture (image, "scene-pictures/" + name);
}

/** A stand-in bird from the primitives: body, belly, head, eye, beak, tail and two legs. */
std::vector<MeshTriangle> testBird (const SpeciesProfile& p)
{
    std::vector<MeshTriangle> mesh;
    // The head, beak and tail are placed from the body length, beak towards +x and tail towards
    // -x. For the toucan l is 0.56: the head sits at x = 0.504, the beak ends at 0.504 + 0.15 +
    // 0.86 = 1.514 and the tail at -0.392 - 0.498 = -0.89.
    const float l = p.bodyLength;
    addEllipsoid (mesh, { 0, 0, 0 }, { l, 0.3f, 0.26f }, p.upperColour, 0.12f);
    addEllipsoid (mesh, { 0.08f, -0.06f, 0.02f }, { 0.8f * l, 0.24f, 0.24f }, p.underColour, 0.1f);
    addEllipsoid (mesh, { 0.9f * l, 0.26f, 0 }, { 0.19f, 0.18f, 0.16f }, p.upperColour, 0.0f);
    // The eye's centre lies just inside the head's surface, so part of it stands out. Only the +z
    // side gets one.
    addEllipsoid (mesh, { 0.9f * l + 0.08f, 0.3f, 0.13f }, { 0.04f, 0.04f, 0.03f }, inkColour, 0.0f);
    addTube3 (mesh, { TubeNode { 0.9f * l + 0.15f, 0.25f, 0, 0.07f, 0.06f },
                      { 0.9f * l + 0.15f + 0.5f * p.beakLength, 0.22f, 0, 0.05f, 0.045f },
                      { 0.9f * l + 0.15f + p.beakLength, 0.16f, 0, 0.005f, 0.005f } },
              shade (p.underColour, inkColour, 0.3f));
    addTube2 (mesh, { TubeNode { -0.7f * l, 0.02f, 0, 0.09f, 0.16f }, { -0.7f * l - 0.6f * p.tailLength, -0.1f, 0, 0.02f, 0.2f } },
              shade (p.upperColour, slateColour, 0.35f));
    // Each leg starts at y = -0.2, inside the body, so no gap shows at the joint, and ends at the
    // leg height of the body type: -0.64 for the lapwing, -0.39 for the rhea.
    for (float z : { -0.12f, 0.12f })
        addTube2 (mesh, { TubeNode { 0.0f, -0.2f, z, 0.025f, 0.025f }, { 0.02f, -legHeight (p.bodyType), z, 0.018f, 0.018f } },
                  0xB08860);
    return mesh;
}

juce::Image landscape (BackgroundKind kind, int w, int h)
{
    juce::Image image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paintLandscape (g, (float) w, (float) h, kind);
    return image;
}

/** The scene's painting steps with the stand-in model in place of the species' own. */
juce::Image birdPicture (const SpeciesProfile& profile, float energy, double phase, int w, int h)
{
    auto picture = landscape (backgroundKindOf (&profile), w, h);
    CallAnimator animator;
    // The animator is set by hand instead of being run forward, so the picture shows one chosen
    // moment.
    animator.energy = energy;
    animator.phase = phase;
    const auto pose = computeBirdPose (animator, profile);

    fixture::BirdFrame frame;
    frame.render (testBird (profile), profile, pose, phase, w, h);

    juce::Graphics g (picture);
    // The shadow goes onto the landscape before the bird, so that the bird covers it where the two
    // overlap.
    paintBirdShadow (g, profile, energy, (float) w, (float) h);
    drawBirdImage (g, frame.birdImage, picture.getBounds().toFloat());
    return picture;
}
} // namespace

TEST (ScenePictures, WritesEachHabitatAndATestBird)
{
    const std::pair<BackgroundKind, const char*> kinds[] = {
        { BackgroundKind::woodland, "landscape-woodland.png" },
        { BackgroundKind::shore, "landscape-shore.png" },
        { BackgroundKind::sea, "landscape-sea.png" },
        { BackgroundKind::openGround, "landscape-open-ground.png" },
    };
    for (const auto& [kind, name] : kinds)
        EXPECT_TRUE (writePng (landscape (kind, 640, 400), name)) << name;

    EXPECT_TRUE (writePng (birdPicture (scenetest::profileNamed ("Vanellus chilensis"), 0.0f, 0.0, 640, 400), "bird-standing-shore.png"));
    EXPECT_TRUE (writePng (birdPicture (scenetest::profileNamed ("Ramphastos toco"), 1.0f, 0.3, 640, 400), "bird-flying-woodland.png"));
    EXPECT_TRUE (writePng (birdPicture (scenetest::profileNamed ("Rhea americana"), 0.0f, 0.0, 640, 400), "bird-walker-open-ground.png"));

}

TEST (ScenePictures, WritesTheSceneOfSpeciesAtRestAndInFlight)
{
    struct Shot
    {
        const char* species;
        float energy;
        double phase;
        const char* name;
    };
    const Shot shots[] = {
        { "Phoenicopterus ruber", 0.0f, 0.0, "scene-flamingo-standing.png" },
        { "Phoenicopterus ruber", 1.0f, 0.4, "scene-flamingo-flying.png" },
        { "Ramphastos toco", 1.0f, 0.3, "scene-toucan-flying.png" },
        { "Spheniscus magellanicus", 1.0f, 0.4, "scene-penguin-walking.png" },
        { "Rhea americana", 0.0f, 0.0, "scene-rhea-standing.png" },
        { "Haliaeetus leucocephalus", 0.6f, 1.3, "scene-eagle-rising.png" },
    };
    for (const auto& shot : shots)
    {
        // A new scene for each shot keeps the state of one bird out of the next picture.
        BirdScene scene;
        scene.setSize (640, 400);
        scene.setBird (shot.species, {});
        // This must be a reference: a copy would take the energy and phase and leave the scene's
        // own animator as it was. Both are written after setBird, so the values of the shot are
        // the last ones set before painting.
        auto& animator = BirdSceneProbe::animator (scene);
        animator.energy = shot.energy;
        animator.phase = shot.phase;
        EXPECT_TRUE (writePng (scenetest::paintedImage (scene), shot.name)) << shot.name;
    }
}
