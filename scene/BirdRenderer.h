#pragma once

#include "scene/CallAnimator.h"
#include "scene/MeshPrimitives.h"
#include "scene/SpeciesProfiles.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The bird's pose of one frame, derived from the animator. All zero at rest. */
struct BirdPose
{
    float swing = 0.0f;  // wing beat, -1 to 1 scaled by energy
    float angle = 0.0f;  // the beat angle in radians
    float lift = 0.0f;   // vertical offset of the whole model, model units
    float nod = 0.0f;    // rotation in the x-y plane, radians
    float turn = 0.0f;   // rotation in the y-z plane, radians
    float stride = 0.0f; // energy × sin(angle), for the walking types
    float energy = 0.0f; // the animator's energy clamped to 0 to 1
};

/** The fixed perspective camera of one frame: yaw and pitch in radians, the projection scale and
    the screen point of the model's origin, in bird-image pixels. The eye sits at z = 7.5. */
struct BirdCamera
{
    float yaw = 0.0f;
    float pitch = 0.0f;
    float projectionScale = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
};

/** A vertex after the pose and camera: its screen point, its camera-space point and its inverse
    depth 1 / (7.5 - z), which grows toward the camera. */
struct ProjectedVertex
{
    float sx, sy;
    MeshVector camera;
    float q;
};

struct BirdImageSize
{
    int width = 0, height = 0;
};

/** The animation phase folded to a range where single precision still resolves a frame step. */
float foldedPhase (double phase);

BirdPose computeBirdPose (const CallAnimator& animator, const SpeciesProfile& profile);

/** The camera for a bird image of width × height pixels; ph is the folded phase. */
BirdCamera computeBirdCamera (const SpeciesProfile& profile, const BirdPose& pose, float ph, BirdImageSize image);

ProjectedVertex projectVertex (MeshVector v, const BirdPose& pose, const BirdCamera& camera);

/** The offscreen size for a component of w × h pixels: at most 920 × 650 and 1.4 times the
    component, never below 2 × 2. */
BirdImageSize birdImageSize (int w, int h);

/** Makes birdImage an ARGB image of the given size (reallocating only when the size differs)
    and clears it and the depth buffer. Only heldArea can hold a drawn pixel (everything outside
    it is clear already), so only heldArea is cleared unless the image is new. */
void prepareBirdImage (juce::Image& birdImage, std::vector<float>& depth, BirdImageSize size, juce::Rectangle<int> heldArea);

/** A mesh triangle after the pose and camera: its corners, its doubled signed screen area and the
    pixels of the bird image its box covers (empty when it is too small to draw or lies outside). */
struct ProjectedTriangle
{
    ProjectedVertex corners[3];
    float area2;
    juce::Rectangle<int> box;
};

/** Every triangle of the list projected with the pose and camera for a bird image of the given
    size, in list order, into projected (which is resized to the list's length). Returns the area
    of the image that the triangles' boxes cover: rasteriseTriangles writes no pixel outside it. */
juce::Rectangle<int> projectTriangles (const std::vector<MeshTriangle>& triangles, const BirdPose& pose, const BirdCamera& camera,
                                       BirdImageSize image, std::vector<ProjectedTriangle>& projected);

/** Draws every triangle in list order flat-shaded with a depth test into a prepared bird image of
    the size they were projected for; projected holds their corners and boxes. On an exact depth
    tie the pixel keeps the triangle drawn first. */
void rasteriseTriangles (const std::vector<MeshTriangle>& triangles, const std::vector<ProjectedTriangle>& projected,
                         juce::Image& birdImage, std::vector<float>& depth);

/** The scene's render step: sizes and clears the bird image for a w × h component and draws the
    triangles, projected for that image's size. birdArea holds the area the previous frame drew in
    on entry; drawnArea is the area projectTriangles returned for these triangles, and birdArea
    holds it on return. */
void rasteriseBird (juce::Image& birdImage, std::vector<float>& depth, juce::Rectangle<int>& birdArea,
                    const std::vector<MeshTriangle>& triangles, const std::vector<ProjectedTriangle>& projected,
                    juce::Rectangle<int> drawnArea, int w, int h);

/** The soft ground shadow under the bird, in component pixels; none for woodland species. */
void paintBirdShadow (juce::Graphics& g, const SpeciesProfile& profile, float energy, float w, float h);

/** The component pixels that paintBirdShadow may touch: empty for woodland species. */
juce::Rectangle<int> birdShadowArea (const SpeciesProfile& profile, float energy, float w, float h);

/** Stretches the bird image over the area, which lies over the landscape and the shadow. */
void drawBirdImage (juce::Graphics& g, const juce::Image& birdImage, juce::Rectangle<float> area);

/** The component pixels of a w × h component that the bird image's pixels in birdArea reach once
    drawBirdImage has stretched the image over the whole component: its filter reads the two
    source pixels on either side of each destination pixel's centre. */
juce::Rectangle<int> componentAreaReached (juce::Rectangle<int> birdArea, BirdImageSize image, int w, int h);

/** Puts onto the component exactly the pixels that drawBirdImage over the component's whole
    bounds gives in a context at the component's own origin, touching only the component pixels
    that birdArea reaches (and of those only the ones inside the clip). The resampled pixels pass
    through the same pixels of layer, an ARGB image of the component's size kept by the caller.
    Returns the area reached. */
juce::Rectangle<int> drawBirdImageArea (juce::Graphics& g, const juce::Image& birdImage, juce::Rectangle<int> birdArea,
                                        juce::Image& layer, int w, int h);
