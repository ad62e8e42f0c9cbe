// Paints every species standing and in flight through the scene component, writes the pictures
// into the test's working folder (inside the build tree) for a person to look at, and checks that
// each model leaves bird pixels in its image and projects to finite points inside it.
#include "BirdMeshTestSupport.h"
#include "Pictures.h"
#include "SceneTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace meshtest;

namespace
{
bool writePng (const juce::Image& image, const juce::String& name)
{
    return fixture::writePicture (image, "bird-pictures/" + name);
}

juce::String pictureName (int row, const SpeciesProfile& profile, const char* state)
{
    return juce::String (row).paddedLeft ('0', 2) + "-" + juce::String (profile.scientificName).replaceCharacter (' ', '-').toLowerCase()
           + "-" + state + ".png";
}

int birdPixels (const juce::Image& birdImage)
{
    const juce::Image::BitmapData pixels (birdImage, juce::Image::BitmapData::readOnly);
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += pixels.getPixelColour (x, y).getAlpha() == 255 ? 1 : 0;
    return count;
}

/** How many pixels the farthest vertex of triangles [first, end) lies outside the image;
    infinite when a vertex does not project to a finite point. */
float pixelsOutside (const Mesh& mesh, size_t first, size_t end, const SpeciesProfile& profile, const CallAnimator& animator,
                     BirdImageSize size)
{
    const auto pose = computeBirdPose (animator, profile);
    const auto camera = computeBirdCamera (profile, pose, foldedPhase (animator.phase), size);
    float outside = 0.0f;
    for (size_t i = first; i < end; ++i)
        for (const auto& v : mesh[i].vertices)
        {
            const auto p = projectVertex (v, pose, camera);
            if (! std::isfinite (p.sx) || ! std::isfinite (p.sy))
                return std::numeric_limits<float>::infinity();
            outside = std::max ({ outside, -p.sx, -p.sy, p.sx - (float) size.width, p.sy - (float) size.height });
        }
    return outside;
}

/** The body, belly, neck and head lie inside the image; the rest at most 5 % of the image height
    beyond its edge: the camera frames the bird by its size, and the tips of the widest wings (the
    eagle's, the turkey's) graze past the top by up to about 4 % when a new note jolts the bird
    at the top of its beat. */
::testing::AssertionResult framed (const Mesh& mesh, const SpeciesProfile& profile, const CallAnimator& animator, BirdImageSize size)
{
    constexpr size_t bodyAndHead = 564;
    const float core = pixelsOutside (mesh, 0, bodyAndHead, profile, animator, size);
    const float all = pixelsOutside (mesh, 0, mesh.size(), profile, animator, size);
    if (core > 0.0f || all > 0.05f * (float) size.height)
        return ::testing::AssertionFailure() << "body and head " << core << " px, whole bird " << all << " px outside an image of "
                                             << size.width << " x " << size.height;
    return ::testing::AssertionSuccess();
}

CallAnimator flying (const SpeciesProfile& profile, double beatFraction, float flash = 0.0f)
{
    CallAnimator animator;
    animator.energy = 1.0f;
    animator.flash = flash;
    animator.phase = 1.3 + beatFraction / profile.rate; // a point of the beat, with the slow sways under way
    return animator;
}
} // namespace

TEST (BirdMeshPictures, EverySpeciesStandingAndFlyingAtTheDefaultSize)
{
    // The scene panel of the editor at its default size.
    constexpr int width = 668, height = 277;

    for (int row = 0; row < numSpeciesProfiles; ++row)
    {
        const auto& profile = speciesProfiles[row];
        for (const bool inFlight : { false, true })
        {
            BirdScene scene;
            scene.setSize (width, height);
            scene.setBird (profile.scientificName, {});
            BirdSceneProbe::animator (scene) = inFlight ? flying (profile, 0.25) : CallAnimator {};

            const auto picture = scenetest::paintedImage (scene);
            const char* state = inFlight ? "flying" : "standing";
            EXPECT_TRUE (writePng (picture, pictureName (row, profile, state))) << profile.scientificName;

            const auto& birdImage = BirdSceneProbe::birdImage (scene);
            const auto size = birdImageSize (width, height);
            ASSERT_EQ (birdImage.getWidth(), size.width);
            EXPECT_GT (birdPixels (birdImage), 2000) << profile.scientificName << " " << state;
            EXPECT_TRUE (framed (BirdSceneProbe::triangles (scene), profile, BirdSceneProbe::animator (scene), size))
                << profile.scientificName << " " << state;
        }
    }
}

TEST (BirdMeshPictures, EveryModelStaysInsideTheImageThroughTheBeat)
{
    // The panel at the editor's largest, default and smallest sizes.
    const BirdImageSize panels[] = { { 1158, 632 }, { 668, 277 }, { 417, 230 } };

    Mesh mesh;
    mesh.reserve (7200);
    for (const auto& profile : speciesProfiles)
        for (const auto& panel : panels)
        {
            const auto size = birdImageSize (panel.width, panel.height);
            // At rest, then eight points of the beat without and with the jolt of a new note.
            for (int step = -1; step < 16; ++step)
            {
                const auto animator = step < 0 ? CallAnimator {} : flying (profile, (step % 8) / 8.0, step < 8 ? 0.0f : 1.0f);
                buildBirdMesh (mesh, profile, computeBirdPose (animator, profile));
                EXPECT_TRUE (framed (mesh, profile, animator, size))
                    << profile.scientificName << " at " << panel.width << " x " << panel.height << ", step " << step;
            }
        }
}

TEST (BirdMeshPictures, LargestPanelPicturesOfAFewSpecies)
{
    for (const char* name : { "Pavo cristatus", "Phoenicopterus ruber", "Cygnus olor", "Ramphastos toco" })
    {
        const auto& profile = species (name);
        BirdScene scene;
        scene.setSize (1158, 632);
        scene.setBird (name, {});
        BirdSceneProbe::animator (scene) = flying (profile, 0.75);
        const auto picture = scenetest::paintedImage (scene);
        EXPECT_TRUE (writePng (picture, "large-" + juce::String (name).replaceCharacter (' ', '-').toLowerCase() + "-flying.png"));
        EXPECT_GT (birdPixels (BirdSceneProbe::birdImage (scene)), 8000) << name;
    }
}
