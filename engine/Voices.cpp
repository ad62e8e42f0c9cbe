// The 12-voice sample player: loop points, voice allocation, the release rule and the per-sample
// rendering of every voice into one mono sample.
#include "engine/VantlesProcessor.h"

#include <cmath>

namespace
{
constexpr double halfPi = juce::MathConstants<double>::halfPi;

/** Linear interpolation between the two frames around position (which stays below the last frame). */
inline float readLinear (const float* frames, double position) noexcept
{
    const auto i = (int) position;
    return frames[i] + (frames[i + 1] - frames[i]) * (float) (position - i);
}
} // namespace

LoopPoints VantlesProcessor::findLoopPoints (const BirdRecording& recording)
{
    const auto& audio = recording.audio;
    const int n = audio.getNumSamples();
    const auto* x = audio.getReadPointer (0);
    const auto sr = recording.sampleRate;

    float threshold = 0.0f;
    if (! audio.hasBeenCleared())
    {
        const auto range = juce::FloatVectorOperations::findMinAndMax (x, n);
        threshold = 0.025f * juce::jmax (std::abs (range.getStart()), std::abs (range.getEnd()));
    }

    int first = n - 1;
    for (int i = 0; i <= n - 2; ++i)
        if (std::abs (x[i]) >= threshold) { first = i; break; }

    int lastLoud = first;
    for (int j = n - 1; j > first; --j)
        if (std::abs (x[j]) >= threshold) { lastLoud = j; break; }

    // A little lead-in before the first loud frame and a tail after the last keep the onset and
    // the decay of the call intact; the crossfade is at most a quarter of the loop.
    LoopPoints points;
    points.start = juce::jmax (0, first - juce::roundToInt (0.010 * sr));
    points.end = juce::jmax (points.start + 1, juce::jmin (n - 1, lastLoud + juce::roundToInt (0.015 * sr)));
    points.fade = juce::jmin ((points.end - points.start) / 4, juce::roundToInt (0.025 * sr));
    return points;
}

void VantlesProcessor::startVoice (const juce::MidiMessage& noteOn, int species, bool fromUi) noexcept
{
    const auto* recording = bank->getSample (species);
    if (recording == nullptr)
        return;

    const int channel = noteOn.getChannel();
    const double target = std::pow (2.0, (noteOn.getNoteNumber() - 60) / 12.0);

    // Glide from wherever the newest voice of this channel has got to, even if it is releasing
    // or is about to be stolen below.
    double glideFrom = target;
    const Voice* newest = nullptr;
    for (const auto& voice : voices)
        if (voice.sample != nullptr && voice.channel == channel && (newest == nullptr || voice.order > newest->order))
            newest = &voice;
    if (newest != nullptr)
        glideFrom = newest->currentRatio;

    Voice* slot = nullptr;
    for (auto& voice : voices)
        if (voice.sample == nullptr) { slot = &voice; break; }

    if (slot == nullptr)
    {
        slot = &voices[0];
        for (auto& voice : voices)
            if (voice.order < slot->order)
                slot = &voice;

        // The stolen voice's last sample fades out instead of stopping dead (a click otherwise).
        stealResidual += slot->lastOut;
    }

    const auto& loop = loopPoints[(size_t) species];
    *slot = Voice {};
    slot->sample = recording;
    slot->loopStart = loop.start;
    slot->loopEnd = loop.end;
    slot->fade = loop.fade;
    slot->channel = channel;
    slot->note = noteOn.getNoteNumber();
    slot->rate = recording->sampleRate / sampleRate;
    slot->targetRatio = target;
    slot->currentRatio = effectiveValue (pGlide) > 0.0f ? glideFrom : target;
    slot->velocity = noteOn.getFloatVelocity();
    slot->gate = true;
    slot->fromUi = fromUi;
    slot->order = ++voiceOrderCounter;
    noteOnCount.fetch_add (1);
}

void VantlesProcessor::startRelease (Voice& voice) noexcept
{
    voice.gate = false;

    // A voice that already releases keeps its step: a second release never restarts the fade.
    if (voice.releaseStep == 0.0f)
    {
        const auto releaseSamples = (float) juce::jmax ((double) effectiveValue (pRelease) * sampleRate, 1.0);
        voice.releaseStep = juce::jmax (0.001f, voice.level) / releaseSamples;
    }
}

void VantlesProcessor::renderVoices (const double* pitchFactors, float* mix, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        mix[i] = stealResidual;
        stealResidual *= stealDecay;
    }

    // Voice by voice over the stretch: each sample still sums the voices in index order, while a
    // voice's state stays in registers. Nothing a voice reads changes within a stretch.
    for (auto& voice : voices)
        if (voice.sample != nullptr)
            renderVoice (voice, pitchFactors, mix, numSamples);
}

void VantlesProcessor::renderVoice (Voice& voice, const double* pitchFactors, float* mix, int numSamples) noexcept
{
    // Locals, not members: the mix pointer could alias the voice's floats and force a reload
    // of each of them on every sample.
    const auto* x = voice.sample->audio.getReadPointer (0);
    const int loopStart = voice.loopStart, loopEnd = voice.loopEnd, fade = voice.fade;
    const int fadeStart = loopEnd - fade, wrapStart = loopStart + fade;
    const double target = voice.targetRatio, rate = voice.rate, bend = pitchBend[voice.channel - 1], glide = glideCoef;
    const float releaseStep = voice.releaseStep, velocity = voice.velocity, attack = attackStep;
    double position = voice.position, ratio = voice.currentRatio;
    float level = voice.level, out = voice.lastOut;

    for (int i = 0; i < numSamples; ++i)
    {
        if (releaseStep > 0.0f && releaseStep >= level)
        {
            voice = Voice {};
            return;
        }

        float s = readLinear (x, position);

        // Equal-power crossfade from the end of the loop into the frames just after its start,
        // so the wrap below lands where the second read was heading.
        if (fade > 0 && position >= fadeStart)
        {
            const double d = position - fadeStart;
            const double t = d * halfPi / fade;
            const float s2 = readLinear (x, loopStart + d);
            s = (float) ((double) s * std::cos (t) + (double) s2 * std::sin (t));
        }

        if (releaseStep > 0.0f)
            level -= releaseStep;
        else
            level = juce::jmin (level + attack, 1.0f);

        out = s * level * velocity;
        mix[i] += out;

        ratio += (target - ratio) * glide;
        position += ratio * rate * bend * pitchFactors[i];

        if (position >= loopEnd)
        {
            position = wrapStart + std::fmod (position - loopEnd, (double) (loopEnd - wrapStart));

            // Adding the remainder can round up onto loopEnd itself when the loop lies millions
            // of frames in; the read would then pass the last frame.
            if (position >= loopEnd)
                position = wrapStart;
        }
    }

    voice.position = position;
    voice.currentRatio = ratio;
    voice.level = level;
    voice.lastOut = out;
}
