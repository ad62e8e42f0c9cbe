#pragma once

#include "scene/BirdScene.h"
#include "scene/SpeciesProfiles.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** The scene's caches, seen from the tests without widening the component's public surface. */
struct BirdSceneProbe
{
    static const SpeciesProfile* profile (const BirdScene& scene) { return scene.profile; }
    static const CallAnimator& animator (const BirdScene& scene) { return scene.animator; }
    static CallAnimator& animator (BirdScene& scene) { return scene.animator; }
    static const juce::Image& background (const BirdScene& scene) { return scene.background; }
    static const juce::Image& birdImage (const BirdScene& scene) { return scene.birdImage; }
    static const std::vector<float>& depth (const BirdScene& scene) { return scene.depth; }
    static const std::vector<MeshTriangle>& triangles (const BirdScene& scene) { return *scene.triangles; }
};

namespace scenetest
{
/** Counts the repaint requests of a visible component and gathers the area they cover: JUCE
    hands every one of them to the component's cached image before anything else. */
class RepaintCounter : public juce::CachedComponentImage
{
public:
    RepaintCounter (juce::Component& owner, int& counter, juce::Rectangle<int>& requested)
        : component (owner), count (counter), area (requested) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }
    bool invalidate (const juce::Rectangle<int>& r) override { ++count; area = area.getUnion (r); return false; }
    void releaseResources() override {}

private:
    juce::Component& component;
    int& count;
    juce::Rectangle<int>& area;
};

/** A visible scene of the given size whose repaint requests land in repaints and repaintArea. */
struct WatchedScene
{
    WatchedScene (int width, int height)
    {
        scene.setSize (width, height);
        scene.setVisible (true);
        scene.setCachedComponentImage (new RepaintCounter (scene, repaints, repaintArea));
        forget();
    }
    ~WatchedScene() { scene.setCachedComponentImage (nullptr); }

    void forget() { repaints = 0; repaintArea = {}; }

    BirdScene scene;
    int repaints = 0;
    juce::Rectangle<int> repaintArea;
};

inline const SpeciesProfile& profileNamed (const char* scientificName)
{
    const auto* profile = findSpeciesProfile (scientificName, {});
    if (profile == nullptr)
        ADD_FAILURE() << "no profile for " << scientificName;
    return profile != nullptr ? *profile : speciesProfiles[0];
}

/** What the component paints, as an RGB image of its size. */
inline juce::Image paintedImage (BirdScene& scene)
{
    juce::Image image (juce::Image::RGB, juce::jmax (1, scene.getWidth()), juce::jmax (1, scene.getHeight()), true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    scene.paint (g);
    return image;
}

inline bool sameImages (const juce::Image& a, const juce::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

inline juce::uint32 rgbAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB() & 0x00ffffffu;
}
} // namespace scenetest
