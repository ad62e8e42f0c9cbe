/*
 * These tests drive a BirdScene through setBird, setSize and paint, then read its private state
 * through BirdSceneProbe. They pin down the lazy landscape cache: a change of habitat drops it,
 * and the next paint fills it again for the current size. A repaint counter shows which setBird
 * calls count as a change. Painting comes before a look at the cache because setBird and setSize
 * do not fill it.
 */
#include "SceneTestSupport.h"

using scenetest::WatchedScene;

namespace
{
// juce::Image is a handle to shared pixel data, so an unchanged pointer here means that the cached
// landscape was kept, where equal pixels could also come from painting it again.
const juce::ImagePixelData* backgroundPixels (const BirdScene& scene)
{
    return BirdSceneProbe::background (scene).getPixelData();
}
} // namespace

TEST (BirdScene, IsAnOpaquePanelThatTakesNoInput)
{
    BirdScene scene;
    EXPECT_TRUE (scene.isOpaque());
    bool clicks = true, childClicks = true;
    scene.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    // The room for triangles is there before any bird is set, so the first frame can fill the list
    // without growing it.
    EXPECT_GE (BirdSceneProbe::triangles (scene).capacity(), 7200u);
}

TEST (BirdScene, SetBirdRepaintsOnlyOnAChange)
{
    WatchedScene watched (120, 80);
    auto& scene = watched.scene;

    scene.setBird ("Unknown bird", "Nobody");   // null again: nothing to do
    EXPECT_EQ (watched.repaints, 0);
    scene.setBird ("Ramphastos toco", "Toco Toucan");
    EXPECT_EQ (watched.repaints, 1);
    scene.setBird ("Ramphastos toco", "Anything");
    EXPECT_EQ (watched.repaints, 1);
    scene.setBird ("", "Toco Toucan");          // the same row by its common name
    EXPECT_EQ (watched.repaints, 1);
    scene.setBird ("Corvus corax", "");
    EXPECT_EQ (watched.repaints, 2);
    EXPECT_EQ (BirdSceneProbe::profile (scene), findSpeciesProfile ("Corvus corax", {}));
}

TEST (BirdScene, LandscapeCacheFollowsHabitatAndSize)
{
    BirdScene scene;
    scene.setSize (120, 80);
    scene.setBird ("Ramphastos toco", {});
    EXPECT_TRUE (BirdSceneProbe::background (scene).isNull());
    const auto woodland = scenetest::paintedImage (scene);
    const auto* cached = backgroundPixels (scene);
    ASSERT_NE (cached, nullptr);
    EXPECT_EQ (BirdSceneProbe::background (scene).getBounds(), juce::Rectangle<int> (0, 0, 120, 80));

    // Another woodland species, and no species at all, keep the picture.
    scene.setBird ("Corvus corax", {});
    // The returned image is not needed; the call is there because only a paint could replace the
    // cached landscape.
    scenetest::paintedImage (scene);
    EXPECT_EQ (backgroundPixels (scene), cached);
    scene.setBird ("Not in the table", {});
    const auto alone = scenetest::paintedImage (scene);
    EXPECT_EQ (backgroundPixels (scene), cached);

    // A shore species drops it at once and paints a new one.
    scene.setBird ("Phoenicopterus ruber", {});
    EXPECT_TRUE (BirdSceneProbe::background (scene).isNull());
    const auto shore = scenetest::paintedImage (scene);
    EXPECT_FALSE (scenetest::sameImages (shore, alone));
    cached = backgroundPixels (scene);

    scene.setSize (130, 80);
    scenetest::paintedImage (scene);
    EXPECT_NE (backgroundPixels (scene), cached);
    EXPECT_EQ (BirdSceneProbe::background (scene).getWidth(), 130);
}

TEST (BirdScene, PaintSizes)
{
    BirdScene scene;
    scene.setBird ("Vanellus chilensis", {});

    // Below 2 × 2 nothing is painted and nothing is cached.
    scene.setSize (1, 50);
    juce::Image untouched (juce::Image::RGB, 1, 50, true, juce::SoftwareImageType());
    untouched.clear (untouched.getBounds(), juce::Colours::magenta);
    {
        // The Graphics object lives in its own block so that it is finished before the pixel is
        // read.
        juce::Graphics g (untouched);
        scene.paint (g);
    }
    EXPECT_EQ (scenetest::rgbAt (untouched, 0, 25), 0xFF00FFu);
    EXPECT_TRUE (BirdSceneProbe::background (scene).isNull());

    // From 2 × 2 on, the landscape and the bird's image are both made.
    scene.setSize (2, 2);
    scenetest::paintedImage (scene);
    EXPECT_EQ (BirdSceneProbe::background (scene).getWidth(), 2);
    // The bird's image is 1.4 times the panel: 2 × 1.4 = 2.8 becomes 3 pixels, with 3 × 3 = 9
    // depth values, and 100 becomes 140.
    EXPECT_EQ (BirdSceneProbe::birdImage (scene).getWidth(), 3);
    EXPECT_EQ (BirdSceneProbe::depth (scene).size(), 9u);

    scene.setSize (100, 100);
    scenetest::paintedImage (scene);
    EXPECT_EQ (BirdSceneProbe::birdImage (scene).getBounds(), juce::Rectangle<int> (0, 0, 140, 140));
}
