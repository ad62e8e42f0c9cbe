#pragma once

#include "scene/BirdRenderer.h"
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

    /** The part of the component that the bird and its shadow cover in the frame of the current
        animation state, found without drawing it. */
    juce::Rectangle<int> upcomingBirdArea();

    /** Fills triangles with the model of the current species in this pose and projected with
        their corners for a bird image of this size, unless they hold them already. */
    void projectBirdFor (const BirdPose& pose, BirdImageSize size);

    const SpeciesProfile* profile = nullptr;
    CallAnimator animator;
    double lastTickSeconds = 0.0;
    juce::Image background;
    juce::Image birdImage;
    std::vector<float> depth;
    std::unique_ptr<std::vector<MeshTriangle>> triangles;
    std::vector<ProjectedTriangle> projected;
    struct ProjectedFrame // what triangles and projected were made from
    {
        const SpeciesProfile* profile = nullptr;
        BirdPose pose;
        float phase = 0.0f;
        BirdImageSize size;
    };
    ProjectedFrame projectedFrame;
    juce::Rectangle<int> projectedArea; // the pixels of birdImage that the projected triangles' boxes cover
    juce::Rectangle<int> birdArea;  // the pixels of birdImage that the last frame drew in
    juce::Image scaledBird;         // the bird resampled to component pixels, on its way to the screen
    juce::Rectangle<int> shownArea; // the part of the component that the last painted bird and shadow cover

    JUCE_DECLARE_NON_COPYABLE (BirdScene)
};
