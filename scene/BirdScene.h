#pragma once

#include "scene/CallAnimator.h"
#include "scene/MeshPrimitives.h"
#include "scene/SpeciesProfiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** The illustration panel: a cached landscape of the selected species' habitat and its
    three-dimensional model, drawn by the scene's own rasteriser. Silent, the bird stands; while
    the instrument sounds it moves. Driven by setBird and tick only; opaque, draws no text and
    takes no input. Message thread only. */
class BirdScene : public juce::Component
{
public:
    BirdScene();
    ~BirdScene() override;

    /** Shows the species with this scientific name (or, when that is empty, this English common
        name); a name that no species carries shows the landscape alone. */
    void setBird (const juce::String& scientificName, const juce::String& displayName);

    /** Advances the animation by the time since the previous tick and repaints while the bird
        moves; called on every editor timer tick with the engine's activity values. */
    void tick (float voiceActivity, juce::uint64 noteOnCount);

    void paint (juce::Graphics& g) override;

private:
    friend struct BirdSceneProbe; // lets the scene's tests look at the caches

    const SpeciesProfile* profile = nullptr;
    CallAnimator animator;
    double lastTickSeconds = 0.0;
    juce::Image background;
    juce::Image birdImage;
    std::vector<float> depth;
    std::unique_ptr<std::vector<MeshTriangle>> triangles;

    JUCE_DECLARE_NON_COPYABLE (BirdScene)
};
