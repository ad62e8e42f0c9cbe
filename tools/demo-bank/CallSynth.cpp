/*
 * Turns a CallShape into audio in two stages: layout plans the call as a list of notes, then
 * synthesizeCall adds each note into one mono buffer and scales the result. A single Rng, passed
 * by reference, feeds both stages, so the order of its draws decides the sound. The same shape,
 * rate and seed repeat the same call, while an added, removed or moved draw changes every later
 * one.
 */
#include "CallSynth.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double twoPi = 6.283185307179586;

/** One note of a call: a tone gliding from startHz to endHz under a smooth envelope. */
struct Syllable
{
    double start, length;
    double startHz, endHz;
    float gain;
};

struct Rng
{
    juce::uint32 state;
    float next() // uniform in [0, 1)
    {
        // Unsigned arithmetic wraps modulo 2^32, and the generator relies on that.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216. Callers
        // that truncate next() * n rely on it staying below 1.
        return (float) (state >> 8) / 16777216.0f;
    }
    float between (float a, float b) { return a + (b - a) * next(); }
};

// Spaces notes evenly, each filling the fraction length of its period. The rate must be positive,
// or t would never advance to the end. At 10 notes per second over 1 s, starts run from 0.02 to
// 0.92, giving 10 notes.
std::vector<Syllable> repeated (const CallShape& s, Rng& rng, double length, double fromHz, double toHz)
{
    std::vector<Syllable> notes;
    const double period = 1.0 / s.notesPerSec;
    for (double t = 0.02; t + period * 0.6 < s.seconds; t += period)
        notes.push_back ({ t, period * length, fromHz * rng.between (0.97f, 1.03f), toHz, rng.between (0.7f, 1.0f) });
    return notes;
}

std::vector<Syllable> layout (const CallShape& s, Rng& rng)
{
    const double lo = s.lowHz, hi = s.highHz;
    std::vector<Syllable> notes;
    switch (s.kind)
    {
        case CallShape::whistle:
        {
            const int count = 2 + (int) (rng.next() * 2.0f);
            const double each = s.seconds / count;
            for (int i = 0; i < count; ++i)
            {
                // The draw is fresh for each note, so neighbouring notes may glide the same way.
                const bool rising = (i + (int) (rng.next() * 2.0f)) % 2 == 0;
                notes.push_back ({ i * each + 0.02, each * 0.8, rising ? lo : hi, rising ? hi : lo, rng.between (0.6f, 1.0f) });
            }
            break;
        }
        case CallShape::trill:   return repeated (s, rng, 0.6, hi, hi * 0.85);
        case CallShape::drum:    return repeated (s, rng, 0.3, lo, lo);
        case CallShape::chirps:
        {
            const int count = 3 + (int) (rng.next() * 3.0f);
            for (int i = 0; i < count; ++i)
                notes.push_back ({ 0.02 + i * s.seconds / count, rng.between (0.07f, 0.14f), hi, lo, rng.between (0.6f, 1.0f) });
            break;
        }
        case CallShape::hoot:
        case CallShape::honk:
        case CallShape::caw:
        {
            const int count = 2 + (int) (rng.next() * 3.0f);
            const double each = s.seconds / count;
            for (int i = 0; i < count; ++i)
                notes.push_back ({ i * each + 0.02, each * rng.between (0.45f, 0.7f), lo * rng.between (0.98f, 1.05f), hi, rng.between (0.7f, 1.0f) });
            break;
        }
        case CallShape::screech:
            notes.push_back ({ 0.02, s.seconds * 0.45, lo, hi, 1.0f });
            notes.push_back ({ s.seconds * 0.55, s.seconds * 0.4, hi, lo, 0.8f });
            break;
        case CallShape::laugh:
        {
            auto laughNotes = repeated (s, rng, 0.55, lo, lo);
            for (size_t i = 0; i < laughNotes.size(); ++i)
            {
                // The cackle climbs to its peak two thirds of the way through, then falls.
                const double x = (double) i / (double) juce::jmax<size_t> (1, laughNotes.size() - 1);
                // Both branches meet at 1 when x is 0.66; x = 0.33 and x = 0.83 each give 0.5.
                const double arc = x < 0.66 ? x / 0.66 : (1.0 - x) / 0.34;
                laughNotes[i].startHz = lo + (hi - lo) * arc;
                laughNotes[i].endHz = laughNotes[i].startHz * 0.9;
            }
            return laughNotes;
        }
    }
    return notes;
}

/** A tone with overtones; strength 0 is a sine, 1 a bright, buzzy tone. */
double toneAt (double phase, float strength)
{
    double sum = std::sin (phase);
    double weight = 1.0;
    for (int h = 2; h <= 6 && strength > 0.0f; ++h)
    {
        // Overtone h ends up at strength^(h-1) / h: at strength 0.5 the second has amplitude 0.25
        // and the third about 0.083.
        weight *= strength;
        sum += weight / h * std::sin (h * phase);
    }
    return sum;
}
} // namespace

juce::AudioBuffer<float> synthesizeCall (const CallShape& shape, double sampleRate, juce::uint32 seed)
{
    Rng rng { seed * 2654435761u + 12345u };
    const auto frames = (int) std::lround (shape.seconds * sampleRate);
    juce::AudioBuffer<float> out (1, frames);
    out.clear();
    auto* data = out.getWritePointer (0);

    const auto vibratoHz = rng.between (4.0f, 9.0f);
    const auto vibratoDepth = shape.kind == CallShape::whistle ? 0.015 : 0.004;

    for (const auto& note : layout (shape, rng))
    {
        const auto first = (int) (note.start * sampleRate);
        // Clipping to the buffer keeps a late note from writing past its end; a count of zero or
        // less skips the loop.
        const auto count = juce::jmin ((int) (note.length * sampleRate), frames - first);
        double phase = 0.0, noiseState = 0.0;
        for (int i = 0; i < count; ++i)
        {
            const double x = (double) i / count;
            // The glide covers equal pitch ratios in equal times: from 1000 to 4000 Hz it passes
            // 2000 Hz halfway. Both ends must be above zero.
            const double hz = note.startHz * std::pow (note.endHz / note.startHz, x)
                            * (1.0 + vibratoDepth * std::sin (twoPi * vibratoHz * i / sampleRate));
            // Summing the phase step by step keeps the wave continuous while hz changes.
            phase += twoPi * hz / sampleRate;

            // Knocks decay fast; sung notes rise and fall smoothly.
            const double envelope = shape.kind == CallShape::drum ? std::exp (-x * 12.0) : std::pow (std::sin (juce::MathConstants<double>::pi * x), 0.6);
            const double tone = toneAt (phase, shape.harmonics);
            // Moving 35% of the way to each new random value smooths the noise, dulling its
            // highest frequencies.
            noiseState += 0.35 * ((double) rng.between (-1.0f, 1.0f) - noiseState);
            const double rasp = noiseState * (0.5 + 0.5 * std::abs (tone));
            // Adding rather than assigning lets overlapping notes mix.
            data[first + i] += (float) (note.gain * envelope * ((1.0 - shape.noise) * tone + shape.noise * 3.0 * rasp));
        }
    }

    const auto peak = out.getMagnitude (0, frames);
    // A silent buffer would otherwise divide by zero. One gain for the whole call keeps the notes'
    // relative loudness.
    if (peak > 0.0f)
        out.applyGain (0.8f / peak);
    return out;
}
