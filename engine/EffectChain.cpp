// The effect chain after the voices (formants, tone, drive, ping-pong echo, reverb, gain and
// clipper), the parameter smoothing that feeds it, and the engine's lifecycle calls.
#include "engine/VantlesProcessor.h"

#include <cmath>

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;
constexpr double pi = juce::MathConstants<double>::pi;
constexpr double rampSeconds = 0.012;
constexpr double vibratoHz = 5.4;
constexpr double rightLineExtraSeconds = 0.05371;

// juce::Reverb sizes its shortest all-pass line as rate × 225 / 44100 samples and wraps its index
// modulo that length, so below about 196 Hz the line is empty and processing divides by zero.
// At such rates the reverb runs as if at this rate; nothing audible is lost at a rate that low.
constexpr double minimumReverbRate = 200.0;

/** A raw parameter value the chain can use: a value that is not a number (which a host can
    send) falls back to the parameter's default, so no coefficient or read position turns NaN. */
float usableValue (int param, float raw) noexcept
{
    return std::isfinite (raw) ? raw : parameterSpecs[(size_t) param].defaultValue;
}

void setSmoothed (juce::SmoothedValue<float>& value, float newValue, bool jump) noexcept
{
    if (jump)
        value.setCurrentAndTargetValue (newValue);
    else
        value.setTargetValue (newValue);
}

/** tanh of a float, computed in double and rounded once: the correctly rounded value in all but
    the rarest ties, where the C library's tanhf is off by one unit in about one case in twenty,
    and at twice its speed (the drive calls it on every sample). */
inline float tanhOf (float x) noexcept
{
    const double d = x;
    const double magnitude = std::abs (d);
    if (magnitude < 1.0e-4)
        return (float) (d * (1.0 - d * d / 3.0)); // the next term is below double rounding
    if (magnitude > 10.0)
        return x < 0.0f ? -1.0f : 1.0f; // 1 - tanh(10) is far below half a float step
    const double e = std::exp (2.0 * d);
    return (float) ((e - 1.0) / (e + 1.0));
}

inline float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);
    if (magnitude <= 0.98f)
        return x;
    const float clipped = 0.98f + 0.02f * tanhOf ((magnitude - 0.98f) * 50.0f);
    return x < 0.0f ? -clipped : clipped;
}

/** One interpolated tap delay samples behind the write position w of a line of length lb. */
inline float readTap (const float* line, int w, int lb, float delay) noexcept
{
    const int k = (int) delay;
    const float frac = delay - (float) k;
    int idx = w - k;
    if (idx < 0)
        idx += lb;
    const int prev = idx == 0 ? lb - 1 : idx - 1;
    return line[idx] + (line[prev] - line[idx]) * frac;
}
} // namespace

void VantlesProcessor::prepareToPlay (double newSampleRate, int)
{
    sampleRate = juce::jlimit (1.0, 384000.0, std::isfinite (newSampleRate) ? newSampleRate : 44100.0);
    delayBuffer.setSize (2, juce::roundToInt (2.0 * sampleRate) + 4);
    stealDecay = (float) std::exp (-1.0 / juce::jmax (0.00045 * sampleRate, 1.0));

    for (auto* value : { &gain, &toneCoef, &drive, &echo, &delaySamples, &feedback,
                         &formant1Coef, &formant2Coef, &formantMix, &vibrato })
        value->reset (sampleRate, rampSeconds);

    releaseResources();

    for (int i = 0; i < numFloatParams; ++i)
        lastParam[i] = params[i + 1]->load();
    applyParameters (true);

    // Last, once the room has its settings: juce::Reverb starts its level glides at whatever
    // settings it holds when it learns the rate, so a first preparation would otherwise glide from
    // its own defaults for 10 ms and render differently from every later one.
    reverb.setSampleRate (juce::jmax (sampleRate, minimumReverbRate));
}

void VantlesProcessor::releaseResources()
{
    for (auto& voice : voices)
        voice = Voice {};
    std::fill (&noteCounts[0][0][0], &noteCounts[0][0][0] + 2 * 16 * 128, 0u);
    std::fill (std::begin (sustain), std::end (sustain), false);
    std::fill (std::begin (pitchBend), std::end (pitchBend), 1.0);
    for (auto& held : hostHeld)
        held.store (0);
    keyboardState.reset();

    { const auto discard = uiFifo.read (uiFifo.getNumReady()); }
    uiFifoOverflow.exchange (false);

    std::fill (std::begin (ccOverride), std::end (ccOverride), -1.0f);
    delayBuffer.clear();
    delayWriteIndex = 0;
    reverb.reset();

    vibratoPhase = 0.0;
    appliedSpace = -1.0f;
    stealResidual = 0.0f;
    echoCcCopy.store (-1.0f);
    toneState = 0.0f;
    svf1Low = svf1Band = svf2Low = svf2Band = 0.0f;
    voiceActivity.exchange (0.0f);
}

double VantlesProcessor::getTailLengthSeconds() const
{
    const auto raw = [this] (int param) { return (double) usableValue (param, params[param + 1]->load()); };

    double tail = raw (pRelease) + 0.005;

    const double e = juce::jmax ((double) echoCcCopy.load(), raw (pEcho));
    if (e > 0.00001)
    {
        // Passes of the longer (right) line until the echo has fallen below -90 dB.
        const double fb = raw (pFeedback);
        const double repeats = fb <= 0.0 ? 1.0
            : juce::jmax (std::ceil (std::log (0.000032 / juce::jmax (0.72 * e * e, 0.000032)) / std::log (fb)), 0.0) + 1.0;
        tail += (1.13 * raw (pTime) + rightLineExtraSeconds) * repeats + 0.012;
    }

    if (raw (pSpace) > 0.0)
        tail += 4.0;
    return tail;
}

void VantlesProcessor::updateParameters() noexcept
{
    bool changed = false;
    for (int i = 0; i < numFloatParams; ++i)
    {
        const float raw = params[i + 1]->load();
        if (raw != lastParam[i]) // also true when either is not a number
        {
            lastParam[i] = raw;
            ccOverride[i] = -1.0f; // a moved parameter takes over from its controller
            changed = true;
        }
    }

    if (changed)
        applyParameters (false);
}

void VantlesProcessor::applyParameters (bool jump) noexcept
{
    setSmoothed (gain, effectiveValue (pGain), jump);

    const double tone = effectiveValue (pTone);
    setSmoothed (toneCoef, tone >= 0.9999 ? 1.0f
                                          : (float) (1.0 - std::exp (-twoPi * 220.0 * std::pow (85.0, tone) / sampleRate)),
                 jump);

    setSmoothed (drive, effectiveValue (pDrive), jump);
    setSmoothed (echo, effectiveValue (pEcho), jump);
    echoCcCopy.store (ccOverride[pEcho]);
    setSmoothed (delaySamples, (float) sampleRate * effectiveValue (pTime), jump);
    setSmoothed (feedback, effectiveValue (pFeedback), jump);
    setSmoothed (vibrato, effectiveValue (pVibrato), jump);

    const float voice = effectiveValue (pVoice);
    const float vowel = effectiveValue (pVowel);
    const double k = std::pow (2.0, ((double) voice - 0.5) * 1.5);
    setSmoothed (formant1Coef, (float) (2.0 * std::sin (pi * juce::jmin ((300.0 + 1000.0 * vowel) * k / sampleRate, 0.16))), jump);
    setSmoothed (formant2Coef, (float) (2.0 * std::sin (pi * juce::jmin ((2400.0 - 1300.0 * vowel) * k / sampleRate, 0.18))), jump);
    setSmoothed (formantMix, juce::jmin (1.0f, 2.0f * juce::jmax (std::abs (voice - 0.5f), std::abs (vowel - 0.45f))), jump);

    const double glide = effectiveValue (pGlide);
    glideCoef = glide > 0.0 ? -std::expm1 (-1.0 / (glide * sampleRate)) : 1.0;
    attackStep = (float) (1.0 / juce::jmax ((double) effectiveValue (pAttack) * sampleRate, 1.0));

    applySpace (effectiveValue (pSpace));
}

void VantlesProcessor::applySpace (float space) noexcept
{
    if (space == appliedSpace)
        return;

    // Turning the space off cuts its tail, so turning it on again starts from a clear room.
    if (space <= 0.0f && appliedSpace > 0.0f)
        reverb.reset();

    juce::Reverb::Parameters settings;
    settings.roomSize = 0.55f;
    settings.damping = 0.52f;
    settings.wetLevel = 0.24f * space;
    settings.dryLevel = 0.5f;
    settings.width = 0.9f;
    settings.freezeMode = 0.0f;
    reverb.setParameters (settings);
    appliedSpace = space;
}

void VantlesProcessor::renderBlock (float* left, float* right, int numSamples) noexcept
{
    // In chunks, stage by stage: the vibrato's pitch factors, then every voice, then the chain.
    // The stages share nothing but these two arrays, so each sample comes out as if the whole
    // path ran sample by sample.
    constexpr int chunk = 256;
    double pitchFactors[chunk];
    float voiceSum[chunk];

    for (int start = 0; start < numSamples; start += chunk)
    {
        const int n = juce::jmin (chunk, numSamples - start);
        renderVibrato (pitchFactors, n);
        renderVoices (pitchFactors, voiceSum, n);
        renderChain (voiceSum, left + start, right != nullptr ? right + start : nullptr, n);
    }

    if (appliedSpace > 0.0f)
    {
        if (right != nullptr)
            reverb.processStereo (left, right, numSamples);
        else
            reverb.processMono (left, numSamples);
    }

    applyGainAndClip (left, right, numSamples);
}

void VantlesProcessor::renderVibrato (double* pitchFactors, int numSamples) noexcept
{
    const double phaseStep = vibratoHz / sampleRate;
    for (int i = 0; i < numSamples; ++i)
    {
        const float v = vibrato.getNextValue();
        vibratoPhase += phaseStep;
        if (vibratoPhase >= 1.0)
            vibratoPhase -= std::floor (vibratoPhase);
        pitchFactors[i] = v > 0.0f ? std::exp2 (std::sin (twoPi * vibratoPhase) * v * 0.12) : 1.0;
    }
}

void VantlesProcessor::renderChain (const float* voiceSum, float* left, float* right, int numSamples) noexcept
{
    auto* lineL = delayBuffer.getWritePointer (0);
    auto* lineR = delayBuffer.getWritePointer (1);
    const int lb = delayBuffer.getNumSamples();
    const float maxDelay = (float) (lb - 2);
    const float rightExtra = (float) (sampleRate * rightLineExtraSeconds);

    // The recursive states live in locals for the loop: the output pointers could otherwise
    // alias them and force a reload on every sample.
    float low1 = svf1Low, band1 = svf1Band, low2 = svf2Low, band2 = svf2Band, toneZ = toneState;
    int w = delayWriteIndex;

    for (int i = 0; i < numSamples; ++i)
    {
        const float u = voiceSum[i];

        // Two Chamberlin state-variable filters give the vowel-like formants.
        const float f1 = formant1Coef.getNextValue();
        const float f2 = formant2Coef.getNextValue();
        low1 += f1 * band1;
        band1 += f1 * (u - low1 - 0.65f * band1);
        low2 += f2 * band2;
        band2 += f2 * (u - low2 - 0.70f * band2);

        const float mix = formantMix.getNextValue();
        const float formant = 0.55f * u + 0.45f * band1 + 0.32f * band2;
        const float y = u + mix * (formant - u);

        toneZ += toneCoef.getNextValue() * (y - toneZ);
        float z = toneZ;

        const float g = drive.getNextValue();
        if (g > 0.0f)
            z += (tanhOf ((8.0f * g + 1.0f) * z) - z) * g;

        const float e = echo.getNextValue();
        const float fb = feedback.getNextValue();
        const float d = delaySamples.getNextValue();
        const float tapL = readTap (lineL, w, lb, juce::jlimit (1.0f, maxDelay, d));
        const float tapR = readTap (lineR, w, lb, juce::jlimit (1.0f, maxDelay, 1.13f * d + rightExtra));

        // Ping-pong: each line feeds back into the other.
        lineL[w] = z * e + fb * tapR;
        lineR[w] = z * e + fb * tapL;
        if (++w == lb)
            w = 0;

        if (right != nullptr)
        {
            left[i] = z + 0.72f * e * tapL;
            right[i] = z + 0.72f * e * tapR;
        }
        else
        {
            left[i] = z + 0.72f * e * (tapL + tapR) / 2.0f;
        }
    }

    svf1Low = low1; svf1Band = band1; svf2Low = low2; svf2Band = band2; toneState = toneZ;
    delayWriteIndex = w;
}

void VantlesProcessor::applyGainAndClip (float* left, float* right, int numSamples) noexcept
{
    // A sample that is not finite never reaches the host. It is caught before the clipper, which
    // would turn an infinity into a plausible full-scale sample and hide it.
    bool poisoned = false;
    const auto finish = [&poisoned] (float x) noexcept
    {
        if (std::isfinite (x))
            return softClip (x);
        poisoned = true;
        return 0.0f;
    };

    for (int i = 0; i < numSamples; ++i)
    {
        const float gv = gain.getNextValue();
        left[i] = finish (left[i] * gv);
        if (right != nullptr)
            right[i] = finish (right[i] * gv);
    }

    if (poisoned || ! (std::isfinite (svf1Low) && std::isfinite (svf1Band) && std::isfinite (svf2Low)
                       && std::isfinite (svf2Band) && std::isfinite (toneState) && std::isfinite (stealResidual)))
        clearRecursiveState();
}

void VantlesProcessor::clearRecursiveState() noexcept
{
    // Whatever overflowed (a recording of enormous samples, say) would otherwise circulate in the
    // filters, the echo lines and the reverb for ever.
    svf1Low = svf1Band = svf2Low = svf2Band = 0.0f;
    toneState = 0.0f;
    stealResidual = 0.0f;
    delayBuffer.clear();
    reverb.reset();
}

float VantlesProcessor::effectiveValue (int param) const noexcept
{
    const float override = ccOverride[param];
    return override >= 0.0f ? override : usableValue (param, lastParam[param]);
}
