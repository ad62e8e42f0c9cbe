// The scene paints only what each frame needs: the bird's part of its image, the component pixels
// that part reaches, and the part of the component that changed since the last frame. Every one
// of these paints must give, pixel for pixel, what painting every step over the whole component
// gives.
#include "SceneTestSupport.h"
#include "WholeScenePaint.h"
#include "editor/EditorLayout.h"

#include <cstring>


namespace
{
/** The whole paint of the scene's state, with fresh caches. */
juce::Image wholeSceneImage (const SpeciesProfile* profile, const CallAnimator& animator, int w, int h)
{
    return fixture::WholeScenePainter().paintedImage (profile, animator, w, h);
}

struct Size
{
    int width, height;
    const char* name;
};

juce::Rectangle<int> panelOfWindow (int width, int height)
{
    return computeEditorLayout (width, height, false).scene;
}

/** The scene panel of the smallest, the default and the largest window, and sizes that reach the
    renderer's edges: the smallest painted size, supersampled and downsampled images, one that JUCE
    blits without resampling (919 wide, one pixel short of its 920-pixel image), exact halves and
    extreme shapes. */
std::vector<Size> paintSizes()
{
    const auto smallest = panelOfWindow (620, 520), standard = panelOfWindow (936, 620), largest = panelOfWindow (1500, 1050);
    return { { smallest.getWidth(), smallest.getHeight(), "smallest window" },
             { standard.getWidth(), standard.getHeight(), "default window" },
             { largest.getWidth(), largest.getHeight(), "largest window" },
             { 2, 2, "2 x 2" },
             { 3, 41, "3 x 41" },
             { 100, 100, "100 x 100" },
             { 919, 300, "919 x 300" },
             { 920, 650, "920 x 650" },
             { 1840, 650, "1840 x 650" },
             { 333, 777, "333 x 777" },
             { 1201, 97, "1201 x 97" } };
}

struct State
{
    float energy, flash;
    double phase;
};

// A bird at rest, rising with a fresh voice's jolt, in full flight at two points of its beat,
// settling, and at rest again: each frame follows the last in one scene, as on screen.
constexpr State flightStates[] = { { 0.0f, 0.0f, 0.0 }, { 0.35f, 0.8f, 0.7 }, { 1.0f, 0.0f, 1.3 },
                                   { 1.0f, 0.3f, 2.95 }, { 0.6f, 0.0f, 4.1 }, { 0.0f, 0.0f, 0.0 } };

void setState (BirdScene& scene, const State& state)
{
    auto& animator = BirdSceneProbe::animator (scene);
    animator.energy = state.energy;
    animator.flash = state.flash;
    animator.phase = state.phase;
}

/** The first pixel at which two images of one size differ, for the failure message. */
juce::String firstDifference (const juce::Image& painted, const juce::Image& reference)
{
    if (painted.getBounds() != reference.getBounds())
        return "sizes differ";
    const juce::Image::BitmapData a (painted, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (reference, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) (a.width * a.pixelStride)) != 0)
            for (int x = 0; x < a.width; ++x)
                if (std::memcmp (a.getPixelPointer (x, y), b.getPixelPointer (x, y), (size_t) a.pixelStride) != 0)
                    return "first at (" + juce::String (x) + ", " + juce::String (y) + "): painted "
                           + painted.getPixelAt (x, y).toDisplayString (false) + ", whole paint "
                           + reference.getPixelAt (x, y).toDisplayString (false);
    return {};
}

/** A component painted by JUCE, as the window paints it, into an image of its size; only the
    area is painted, over what the image holds already. */
void paintComponentArea (juce::Component& component, juce::Image& image, juce::Rectangle<int> area)
{
    juce::Graphics g (image);
    g.reduceClipRegion (area);
    component.paintEntireComponent (g, false);
}

// Species of every habitat and shadow (woodland casts none, a shore bird a shadow and a ring),
// both walkers, tall types, soaring types, type 24 with its own view and the largest mesh.
constexpr const char* tableSpecies[] = { "Ramphastos toco",  "Phoenicopterus ruber",     "Vanellus chilensis",
                                         "Rhea americana",   "Spheniscus magellanicus",  "Haliaeetus leucocephalus",
                                         "Pavo cristatus",   "Anthus rubescens",         "Antigone canadensis",
                                         "Cygnus olor",      "Pterodroma sandwichensis" };
} // namespace

TEST (ScenePartialPaint, EveryFrameEqualsTheWholePaintByteForByte)
{
    for (const auto& size : paintSizes())
        for (const char* species : tableSpecies)
        {
            const auto* profile = findSpeciesProfile (species, {});
            ASSERT_NE (profile, nullptr) << species;
            BirdScene scene;
            scene.setSize (size.width, size.height);
            scene.setBird (species, {});
            for (const auto& state : flightStates)
            {
                setState (scene, state);
                const auto painted = scenetest::paintedImage (scene);
                const auto reference = wholeSceneImage (profile, BirdSceneProbe::animator (scene), size.width, size.height);
                const auto difference = firstDifference (painted, reference);
                EXPECT_TRUE (difference.isEmpty()) << species << ", " << size.name << ", energy " << state.energy
                                                   << ", phase " << state.phase << ": " << difference;
            }
        }
}

TEST (ScenePartialPaint, EverySpeciesInFlightEqualsTheWholePaint)
{
    const auto panel = panelOfWindow (936, 620);
    for (const auto& profile : speciesProfiles)
    {
        BirdScene scene;
        scene.setSize (panel.getWidth(), panel.getHeight());
        scene.setBird (profile.scientificName, {});
        for (const auto& state : { State { 1.0f, 0.5f, 0.9 }, State { 0.0f, 0.0f, 0.0 } })
        {
            setState (scene, state);
            const auto difference = firstDifference (scenetest::paintedImage (scene),
                                                     wholeSceneImage (&profile, BirdSceneProbe::animator (scene), panel.getWidth(), panel.getHeight()));
            EXPECT_TRUE (difference.isEmpty()) << profile.scientificName << ", energy " << state.energy << ": " << difference;
        }
    }
}

TEST (ScenePartialPaint, RepaintingTheRequestedAreaGivesTheWholePaint)
{
    // The timer drives the bird; each tick's repaint request is painted into the same image, as a
    // window keeps its pixels between paints. Ticks of a test follow each other within
    // microseconds, so each frame first sets the animation a long way on: the bird rises, beats
    // its wings in great jumps of its clock, settles and comes to rest.
    constexpr float energies[] = { 0.3f, 0.7f, 1.0f, 1.0f, 1.0f, 0.9f, 0.6f, 0.3f, 0.1f, 0.004f };
    const auto largest = panelOfWindow (1500, 1050), standard = panelOfWindow (936, 620);
    const Size sizes[] = { { largest.getWidth(), largest.getHeight(), "largest window" },
                           { standard.getWidth(), standard.getHeight(), "default window" },
                           { 333, 777, "333 x 777" } };
    for (const auto& size : sizes)
        for (const char* species : { "Phoenicopterus ruber", "Spheniscus magellanicus", "Ramphastos toco", "Vanellus chilensis",
                                     "Actitis macularius", "Junco hyemalis" })
        {
            scenetest::WatchedScene watched (size.width, size.height);
            auto& scene = watched.scene;
            scene.setBird (species, {});
            const auto* profile = BirdSceneProbe::profile (scene);
            juce::Image screen (juce::Image::RGB, size.width, size.height, true, juce::SoftwareImageType());
            paintComponentArea (scene, screen, screen.getBounds());

            juce::uint64 voices = 0;
            scene.tick (0.0f, voices); // the first tick only learns the count
            for (size_t frame = 0; frame < std::size (energies); ++frame)
            {
                auto& animator = BirdSceneProbe::animator (scene);
                animator.energy = energies[frame];
                animator.hold = 0.0f; // a jolt would hold the bird up for longer than these ticks take
                animator.phase += 0.37;
                const bool sounding = frame < 5;
                watched.forget();
                scene.tick (sounding ? 1.0f : 0.0f, frame == 2 ? ++voices : voices);
                ASSERT_EQ (watched.repaints, 1) << species << ", " << size.name << ", frame " << frame;
                EXPECT_TRUE (scene.getLocalBounds().contains (watched.repaintArea));
                paintComponentArea (scene, screen, watched.repaintArea);

                const auto difference = firstDifference (screen, wholeSceneImage (profile, animator, size.width, size.height));
                ASSERT_TRUE (difference.isEmpty()) << species << ", " << size.name << ", frame " << frame << ": " << difference;
            }
            EXPECT_EQ (BirdSceneProbe::animator (scene).energy, 0.0f) << species;
        }
}

TEST (ScenePartialPaint, ABirdPixelReachesOnlyTheAreaGiven)
{
    // One opaque pixel of the bird image, stretched over a white component by JUCE itself, changes
    // only component pixels inside the area reached from it: at the corners, the edges and inside,
    // for enlarged, reduced, nearly unscaled (which JUCE blits unscaled) and unequally scaled images.
    struct Case
    {
        BirdImageSize image;
        int w, h;
    };
    const Case cases[] = { { { 140, 140 }, 100, 100 }, { { 920, 381 }, 668, 277 }, { { 920, 502 }, 1158, 632 },
                           { { 920, 300 }, 921, 300 }, { { 3, 57 }, 3, 41 }, { { 920, 325 }, 1840, 650 } };
    for (const auto& c : cases)
    {
        const int xs[] = { 0, 1, c.image.width / 2, c.image.width - 2, c.image.width - 1 };
        const int ys[] = { 0, 1, c.image.height / 3, c.image.height - 2, c.image.height - 1 };
        for (int x : xs)
            for (int y : ys)
            {
                juce::Image birdImage (juce::Image::ARGB, c.image.width, c.image.height, true, juce::SoftwareImageType());
                birdImage.setPixelAt (x, y, juce::Colours::black);
                juce::Image canvas (juce::Image::RGB, c.w, c.h, false, juce::SoftwareImageType());
                canvas.clear (canvas.getBounds(), juce::Colours::white);
                {
                    juce::Graphics g (canvas);
                    drawBirdImage (g, birdImage, canvas.getBounds().toFloat());
                }

                const auto reached = componentAreaReached ({ x, y, 1, 1 }, c.image, c.w, c.h);
                int changed = 0;
                for (int cy = 0; cy < c.h; ++cy)
                    for (int cx = 0; cx < c.w; ++cx)
                        if (scenetest::rgbAt (canvas, cx, cy) != 0xFFFFFFu)
                        {
                            ++changed;
                            ASSERT_TRUE (reached.contains (cx, cy)) << c.w << " x " << c.h << ", bird pixel (" << x << ", " << y
                                                                    << ") changed (" << cx << ", " << cy << ") outside " << reached.toString();
                        }
                EXPECT_GT (changed, 0) << c.w << " x " << c.h << ", bird pixel (" << x << ", " << y << ")";
            }
    }
}

TEST (ScenePartialPaint, AMovingBirdRepaintsLessThanTheWholePanel)
{
    const auto largest = panelOfWindow (1500, 1050);
    scenetest::WatchedScene watched (largest.getWidth(), largest.getHeight());
    auto& scene = watched.scene;
    scene.setBird ("Anthus rubescens", {});
    EXPECT_EQ (watched.repaintArea, scene.getLocalBounds()); // a new bird paints whole
    scenetest::paintedImage (scene);

    scene.tick (1.0f, 0);
    watched.forget();
    juce::Thread::sleep (2);
    scene.tick (1.0f, 0);
    ASSERT_EQ (watched.repaints, 1);
    EXPECT_LT (watched.repaintArea.getWidth() * watched.repaintArea.getHeight(), largest.getWidth() * largest.getHeight() / 2);

    // A resized panel paints whole; so does the panel of a relabelled window, which JUCE repaints
    // with its parent.
    watched.forget();
    scene.setSize (largest.getWidth() - 40, largest.getHeight() - 30);
    EXPECT_EQ (watched.repaintArea, scene.getLocalBounds());
}

TEST (ScenePartialPaint, SnapshotsOfPartsEqualTheWholePaint)
{
    // A snapshot paints only its area, with the component's origin moved: the pixels must not
    // depend on either.
    const auto standard = panelOfWindow (936, 620);
    for (const char* species : { "Vanellus chilensis", "Ramphastos toco", "Rhea americana" })
    {
        BirdScene scene;
        scene.setSize (standard.getWidth(), standard.getHeight());
        scene.setBird (species, {});
        setState (scene, { 0.8f, 0.2f, 1.7 });
        const auto whole = wholeSceneImage (BirdSceneProbe::profile (scene), BirdSceneProbe::animator (scene),
                                            standard.getWidth(), standard.getHeight());
        for (const auto area : { juce::Rectangle<int> (0, 0, 300, 200), juce::Rectangle<int> (157, 61, 333, 171),
                                 juce::Rectangle<int> (401, 100, standard.getWidth() - 401, standard.getHeight() - 100) })
        {
            const auto snapshot = scene.createComponentSnapshot (area, false);
            const auto difference = firstDifference (snapshot.convertedToFormat (juce::Image::RGB),
                                                     whole.getClippedImage (area).createCopy());
            EXPECT_TRUE (difference.isEmpty()) << species << " " << area.toString() << ": " << difference;
        }
    }
}

TEST (ScenePartialPaint, AScaledContextGetsTheBirdAtItsOwnResolution)
{
    // On a high-density display the context scales, and JUCE resamples the bird straight to the
    // display's pixels within the reached area. Clipped there, its walk along each run starts
    // elsewhere than over the whole component, so a channel may differ by a step or two of
    // rounding in a few pixels, never by more. A bird resampled to component pixels first and
    // then scaled up would differ by far more along its edges.
    const auto standard = panelOfWindow (936, 620);
    constexpr int scale = 2;
    for (const char* species : { "Vanellus chilensis", "Pavo cristatus" })
    {
        BirdScene scene;
        scene.setSize (standard.getWidth(), standard.getHeight());
        scene.setBird (species, {});
        setState (scene, { 1.0f, 0.0f, 2.2 });

        const auto paintScaled = [&] (auto&& painter)
        {
            juce::Image image (juce::Image::RGB, standard.getWidth() * scale, standard.getHeight() * scale, true, juce::SoftwareImageType());
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            painter (g);
            return image;
        };
        const auto painted = paintScaled ([&] (juce::Graphics& g) { scene.paint (g); });
        const auto whole = paintScaled ([&] (juce::Graphics& g) {
            fixture::WholeScenePainter().paint (g, BirdSceneProbe::profile (scene), BirdSceneProbe::animator (scene),
                                                standard.getWidth(), standard.getHeight());
        });

        int largest = 0, differing = 0;
        for (int y = 0; y < painted.getHeight(); ++y)
            for (int x = 0; x < painted.getWidth(); ++x)
            {
                const auto a = painted.getPixelAt (x, y), b = whole.getPixelAt (x, y);
                const int difference = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                                   std::abs (a.getBlue() - b.getBlue()));
                largest = juce::jmax (largest, difference);
                differing += difference > 0 ? 1 : 0;
            }
        EXPECT_LE (largest, 2) << species;
        EXPECT_LT (differing, painted.getWidth() * painted.getHeight() / 20) << species;
    }
}
