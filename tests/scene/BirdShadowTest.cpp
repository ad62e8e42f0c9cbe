#include "SceneTestSupport.h"
#include "scene/BirdRenderer.h"

using scenetest::profileNamed;

namespace
{
constexpr int width = 400, height = 300;

juce::Image shadowOnWhite (const char* species, float energy)
{
    juce::Image image (juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colours::white);
    paintBirdShadow (g, profileNamed (species), energy, (float) width, (float) height);
    return image;
}

int changedPixels (const juce::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += scenetest::rgbAt (image, x, y) != 0xFFFFFFu ? 1 : 0;
    return count;
}
} // namespace

TEST (BirdShadow, WoodlandBirdsCastNone)
{
    for (const char* species : { "Ramphastos toco", "Bubo bubo", "Haliaeetus leucocephalus" })
        for (float energy : { 0.0f, 1.0f })
            EXPECT_EQ (changedPixels (shadowOnWhite (species, energy)), 0) << species << " " << energy;
}

TEST (BirdShadow, WalkersKeepTheirShadowWhateverTheEnergy)
{
    for (const char* species : { "Rhea americana", "Spheniscus magellanicus" })
    {
        const auto still = shadowOnWhite (species, 0.0f);
        EXPECT_GT (changedPixels (still), 100) << species;
        EXPECT_TRUE (scenetest::sameImages (still, shadowOnWhite (species, 1.0f))) << species;
    }

    // The rhea's stands lower: its shadow centre lies at 0.52 h + 1.12 s with s = min(h / 2.95, w / 2.87).
    const float s = std::min (height / 2.95f, width / 2.87f);
    const auto rhea = shadowOnWhite ("Rhea americana", 0.0f);
    EXPECT_NE (scenetest::rgbAt (rhea, (int) (0.49f * width), (int) (0.52f * height + 1.12f * s)), 0xFFFFFFu);
    EXPECT_EQ (scenetest::rgbAt (rhea, (int) (0.49f * width), (int) (0.52f * height + 1.12f * s + 0.1f * s)), 0xFFFFFFu);
}

TEST (BirdShadow, FliersShadowFadesAndTheShoreRingGoesAtFullEnergy)
{
    // A point inside the shadow at every energy: the centre of its narrowest, full-energy form.
    const float s = std::min (0.52f * height, 0.25f * width);
    const int cx = (int) (0.49f * width - 0.53f * s + 0.44f * s), cy = (int) (0.786f * height - 0.026f * s + 0.0315f * s);
    const auto darkness = [cx, cy] (const juce::Image& image) { return 255 - (int) image.getPixelAt (cx, cy).getRed(); };

    for (const char* species : { "Anthus rubescens", "Pterodroma sandwichensis", "Vanellus chilensis" })
    {
        const auto rest = shadowOnWhite (species, 0.0f);
        const auto flying = shadowOnWhite (species, 1.0f);
        EXPECT_GT (darkness (rest), darkness (flying)) << species;
        EXPECT_GT (darkness (flying), 0) << species;
        EXPECT_GT (changedPixels (rest), changedPixels (flying)) << species;
    }

    // At rest only the shore bird has a ring; at full energy the ring has alpha 0 and the shore
    // bird's shadow is that of any other flier.
    EXPECT_FALSE (scenetest::sameImages (shadowOnWhite ("Vanellus chilensis", 0.0f), shadowOnWhite ("Anthus rubescens", 0.0f)));
    EXPECT_TRUE (scenetest::sameImages (shadowOnWhite ("Vanellus chilensis", 1.0f), shadowOnWhite ("Anthus rubescens", 1.0f)));
    EXPECT_TRUE (scenetest::sameImages (shadowOnWhite ("Pterodroma sandwichensis", 0.0f), shadowOnWhite ("Anthus rubescens", 0.0f)));
}

TEST (BirdShadow, StaysInsideItsArea)
{
    // The scene repaints only where the shadow was and where it goes, so every pixel the shadow
    // touches must lie in the area it names, for every kind of shadow, energy and panel shape.
    struct Case
    {
        int w, h;
    };
    for (const auto size : { Case { width, height }, Case { 1158, 632 }, Case { 97, 801 }, Case { 1201, 37 }, Case { 3, 3 } })
        for (const char* species : { "Rhea americana", "Spheniscus magellanicus", "Anthus rubescens", "Vanellus chilensis", "Ramphastos toco" })
            for (float energy : { 0.0f, 0.37f, 1.0f })
            {
                const auto& profile = profileNamed (species);
                juce::Image image (juce::Image::RGB, size.w, size.h, false, juce::SoftwareImageType());
                image.clear (image.getBounds(), juce::Colours::white);
                {
                    juce::Graphics g (image);
                    paintBirdShadow (g, profile, energy, (float) size.w, (float) size.h);
                }
                const auto area = birdShadowArea (profile, energy, (float) size.w, (float) size.h);
                for (int y = 0; y < size.h; ++y)
                    for (int x = 0; x < size.w; ++x)
                    {
                        if (scenetest::rgbAt (image, x, y) != 0xFFFFFFu)
                        {
                            ASSERT_TRUE (area.contains (x, y)) << species << " " << energy << " " << size.w << " x " << size.h
                                                               << ": (" << x << ", " << y << ") outside " << area.toString();
                        }
                    }
            }
}
