// The built bundle plays notes through a real VST3 host connection: silence until the first note,
// the default species' call while it sounds, an octave for twelve semitones, and silence again
// once the release and the tail have passed. Every sample is checked for NaN and infinity.
#include "HostSession.h"

#include <gtest/gtest.h>

#include <cmath>

using host::Session;
using host::peak;
using host::rate;

namespace
{
/** Normalised correlation of fast[n] with slow[ratio × n] (linearly read) over n in [from, to). */
double correlationAtSpeed (const std::vector<float>& slow, const std::vector<float>& fast, double ratio, int from, int to)
{
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (int n = from; n < to; ++n)
    {
        const double p = ratio * n;
        const auto i = (size_t) p;
        if (i + 1 >= slow.size())
            break;
        const double s = slow[i] + (slow[i + 1] - slow[i]) * (p - (double) i);
        xy += s * fast[(size_t) n];
        xx += s * s;
        yy += (double) fast[(size_t) n] * fast[(size_t) n];
    }
    return xy / std::sqrt (juce::jmax (xx * yy, 1.0e-30));
}
} // namespace

TEST (HostedSound, NotesSoundBetweenSilences)
{
    for (const auto& layout : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        Session session (layout);
        ASSERT_NE (session.plugin, nullptr);

        EXPECT_EQ (peak (session.render (0.5)), 0.0f) << layout.getDescription() << ": silence before any note";

        const auto on = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);
        const auto sounding = session.render (1.0, &on);
        EXPECT_GT (peak (sounding), 0.05f) << layout.getDescription();
        EXPECT_GT (peak (sounding, sounding.size() / 2), 0.05f) << layout.getDescription() << ": the call keeps looping";

        const auto off = juce::MidiMessage::noteOff (1, 60);
        const double tail = session.plugin->getTailLengthSeconds();
        EXPECT_NEAR (tail, 0.05, 1e-6);
        const auto fading = session.render (tail + 0.1, &off);
        EXPECT_EQ (peak (fading, (size_t) std::ceil (tail * rate)), 0.0f) << layout.getDescription() << ": silent after the tail";

        EXPECT_EQ (session.nonFinite, 0) << layout.getDescription();
    }
}

TEST (HostedSound, TwelveSemitonesUpPlaysTheCallAtTwiceTheSpeed)
{
    // The default species' call rendered for notes 60 and 72: the second matches the first read
    // at the speed ratio with the best correlation, which must be an octave.
    std::vector<float> renders[2];
    for (int k = 0; k < 2; ++k)
    {
        Session session (juce::AudioChannelSet::stereo());
        ASSERT_NE (session.plugin, nullptr);
        const auto on = juce::MidiMessage::noteOn (1, 60 + 12 * k, (juce::uint8) 100);
        renders[k] = session.render (0.8, &on);
        EXPECT_EQ (session.nonFinite, 0);
    }

    const int from = 2400, to = 24000; // past the attack; the slow read stays in the first pass
    double bestRatio = 0.0, best = -1.0;
    for (int step = 0; step <= 800; ++step)
    {
        const double ratio = 1.6 + step * 0.001;
        const double c = correlationAtSpeed (renders[0], renders[1], ratio, from, to);
        if (c > best)
        {
            best = c;
            bestRatio = ratio;
        }
    }
    EXPECT_NEAR (bestRatio, 2.0, 0.0015);
    EXPECT_GT (best, 0.95);
    EXPECT_LT (correlationAtSpeed (renders[0], renders[1], 1.0, from, to), 0.5) << "the two notes differ";
}
