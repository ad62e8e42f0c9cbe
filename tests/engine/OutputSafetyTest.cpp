// Whatever the parameters, controllers or recordings, the host only ever receives finite
// samples, and a fault does not linger in the filters, echo lines or reverb.
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <limits>

using rig::Engine;

namespace
{
const std::vector<rig::Event> busyPerformance {
    { 0, rig::on (60) }, { 0, rig::on (67) }, { 100, rig::cc (1, 127) }, { 200, rig::cc (5, 90) },
    { 300, rig::on (72) }, { 400, juce::MidiMessage::pitchWheel (1, 0) }, { 500, rig::cc (12, 127) },
    { 600, rig::cc (13, 0) }, { 2000, rig::off (60) }, { 2500, rig::on (48) },
};

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST (OutputSafety, AParameterThatIsNotANumberStillGivesFiniteSound)
{
    const char* ids[] = { "species", "gain", "tone", "drive", "echo", "space", "vowel", "voice",
                          "glide", "vibrato", "time", "feedback", "attack", "release" };
    for (const char* id : ids)
    {
        for (bool beforePrepare : { true, false })
        {
            Engine engine ({ rig::sine (440.0), rig::constant (0.3f) });
            engine.set ("drive", 0.5f);
            engine.set ("space", 0.4f);
            if (beforePrepare)
                engine.setRawNormalised (id, notANumber);
            engine.prepare();
            if (! beforePrepare)
                engine.setRawNormalised (id, notANumber);

            const auto audio = engine.play (busyPerformance, 6000);
            EXPECT_TRUE (rig::allFinite (audio)) << id;
            EXPECT_GT (rig::lastAbove (rig::samples (audio), 0.0f), 5000) << id << ": the default stands in";

            // Once the parameter is a number again the engine plays as usual.
            engine.set (id, engine.processor().apvts.getParameter (id)->convertFrom0to1 (0.5f));
            const auto after = engine.play ({ { 0, rig::on (62) } }, 4000);
            EXPECT_TRUE (rig::allFinite (after)) << id;
            EXPECT_GT (rig::lastAbove (rig::samples (after), 0.0f), 3900) << id;
        }
    }
}

TEST (OutputSafety, OverflowingRecordingsAreSilencedAndLeaveNoTrace)
{
    // Twelve voices of the largest float samples overflow the mix to infinity, and from there the
    // filters, the echo lines and the reverb would carry not-a-number for ever.
    const std::initializer_list<std::pair<const char*, float>> settings {
        { "echo", 0.5f }, { "feedback", 0.85f }, { "space", 0.5f }, { "drive", 0.3f }, { "vowel", 0.9f } };

    Engine poisoned ({ rig::constant (3.0e38f), rig::constant (0.4f) });
    Engine fresh ({ rig::constant (3.0e38f), rig::constant (0.4f) });
    for (auto* engine : { &poisoned, &fresh })
    {
        for (const auto& [id, value] : settings)
            engine->set (id, value);
        engine->prepare();
    }

    for (int channels : { 2, 1 })
    {
        std::vector<rig::Event> loud;
        for (int k = 0; k < 13; ++k)
            loud.push_back ({ 10 * k, rig::on (50 + k) });
        loud.push_back ({ 5000, rig::cc (120, 0) });
        const auto audio = poisoned.play (loud, 8000, channels);
        EXPECT_TRUE (rig::allFinite (audio)) << channels;
    }

    poisoned.set ("species", 1.0f);
    fresh.set ("species", 1.0f);
    fresh.play ({}, 8000);
    poisoned.play ({}, 8000);

    const std::vector<rig::Event> quiet { { 0, rig::on (60) }, { 3000, rig::off (60) } };
    const auto expected = rig::samples (fresh.play (quiet, 12000));
    const auto actual = rig::samples (poisoned.play (quiet, 12000));
    ASSERT_GT (rig::lastAbove (expected, 0.0f), 0);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR (actual[i], expected[i], 1e-6f) << i;
}
