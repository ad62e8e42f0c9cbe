// The bird scene in a real window on the X server: it repaints only where its bird was and where
// it goes, JUCE paints those areas into the window with the scene at an offset in it, and the
// window shows what painting every step over the whole scene gives, pixel for pixel but for the
// rounding of the shadow's edge that the window's own origin brings.
#include "EditorRig.h"
#include "WholeScenePaint.h"
#include "WindowPixels.h"
#include "scene/BirdRenderer.h"
#include "scene/BirdScene.h"

#include <gtest/gtest.h>

/** Sets the scene's animation state directly, so that each frame moves the bird far. */
struct BirdSceneProbe
{
    static CallAnimator& animator (BirdScene& scene) { return scene.animator; }
    static const SpeciesProfile* profile (const BirdScene& scene) { return scene.profile; }
};

namespace
{
/** An opaque window with the scene inside it, away from its corner as in the editor. */
class SceneWindow : public juce::Component
{
public:
    SceneWindow()
    {
        setOpaque (true);
        addAndMakeVisible (scene);
        scene.setBounds (sceneArea);
        setSize (sceneArea.getRight() + 19, sceneArea.getBottom() + 23);
        addToDesktop (0);
        setTopLeftPosition (0, 0);
        setVisible (true);
        contents = std::make_unique<xwindow::WindowContents> (getPeer()->getNativeHandle());
        repaint(); // painted again into the storage the contents are now kept in
    }
    ~SceneWindow() override { removeFromDesktop(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkslategrey); }

    /** What the window shows where the scene lies, once every pending repaint has been painted. */
    juce::Image shownScene()
    {
        getPeer()->performAnyPendingRepaintsNow();
        rig::pumpMessages (30.0);
        const auto pixels = contents->read (sceneArea.getX(), sceneArea.getY(), sceneArea.getWidth(), sceneArea.getHeight());
        juce::Image image (juce::Image::RGB, sceneArea.getWidth(), sceneArea.getHeight(), true, juce::SoftwareImageType());
        if (pixels.size() != (size_t) (sceneArea.getWidth() * sceneArea.getHeight()))
            return {};
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                image.setPixelAt (x, y, juce::Colour (0xff000000u | pixels[(size_t) (y * image.getWidth() + x)]));
        return image;
    }

    const juce::Rectangle<int> sceneArea { 17, 29, 640, 300 };
    BirdScene scene;
    std::unique_ptr<xwindow::WindowContents> contents;
};

/** The pixels where what the window shows differs from the whole paint. Anti-aliasing a path
    rounds by where the paint puts the component's origin, which moves with each area a window
    repaints; the ground shadow is the one path drawn straight onto the component, by the plain
    order as here, so its edge may differ by one level. Anywhere else nothing may differ. */
juce::String differences (const juce::Image& shown, const juce::Image& whole, juce::Rectangle<int> shadowArea)
{
    juce::String found;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
        {
            const auto a = shown.getPixelAt (x, y), b = whole.getPixelAt (x, y);
            const int difference = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                               std::abs (a.getBlue() - b.getBlue()));
            if (difference > (shadowArea.contains (x, y) ? 1 : 0) && found.length() < 400)
                found << "(" << x << ", " << y << ") shows " << a.toDisplayString (false) << " for " << b.toDisplayString (false) << "; ";
        }
    return found;
}
} // namespace

TEST (SceneWindow, ShowsTheWholePaintWhileTheBirdFlies)
{
    for (const char* species : { "Phoenicopterus ruber", "Ramphastos toco", "Spheniscus magellanicus" })
    {
        SceneWindow window;
        ASSERT_NE (window.getPeer(), nullptr);
        ASSERT_TRUE (window.contents->isKept()) << "the X server keeps no window contents";
        auto& scene = window.scene;
        scene.setBird (species, {});
        rig::pumpMessages (100.0);
        scene.tick (0.0f, 0); // the first tick only learns the count

        auto& animator = BirdSceneProbe::animator (scene);
        constexpr float energies[] = { 0.0f, 0.5f, 1.0f, 1.0f, 0.7f, 0.2f, 0.004f };
        for (size_t frame = 0; frame < std::size (energies); ++frame)
        {
            if (frame > 0)
            {
                animator.energy = energies[frame];
                animator.phase += 0.41;
                scene.tick (frame < 4 ? 1.0f : 0.0f, 0);
            }
            const auto shown = window.shownScene();
            ASSERT_TRUE (shown.isValid()) << "the window's pixels could not be read";
            const auto* profile = BirdSceneProbe::profile (scene);
            const auto w = scene.getWidth(), h = scene.getHeight();
            const auto whole = fixture::WholeScenePainter().paintedImage (profile, animator, w, h);
            const auto found = differences (shown, whole, birdShadowArea (*profile, animator.energy, (float) w, (float) h));
            EXPECT_TRUE (found.isEmpty()) << species << ", frame " << frame << ": " << found;
        }
    }
}
