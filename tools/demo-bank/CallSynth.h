#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The shape of one synthesized bird call. Frequencies in Hz, times in seconds. */
struct CallShape
{
    enum Kind
    {
        whistle, // one tone gliding from low to high (or back), with a little vibrato
        trill,   // a fast train of short notes
        chirps,  // a few downward sweeps
        hoot,    // low, soft tones with harmonics
        caw,     // harsh, noisy, harmonic-rich calls
        honk,    // nasal, strongly harmonic low calls
        screech, // loud noisy screams with a wandering pitch
        laugh,   // a rising and falling cackle
        drum     // a train of knocks, as a woodpecker drums
    };

    Kind kind;
    float lowHz;
    float highHz;
    float seconds;     // length of the call, about one to two seconds
    float notesPerSec; // note or syllable rate where the kind repeats
    float harmonics;   // 0 = pure tone, 1 = strong overtones
    float noise;       // 0 = clean, 1 = mostly noise
};

/** Renders a call at the given rate into a mono buffer, peak-normalised to 0.8. The seed varies
    the details between species that share a shape. */
juce::AudioBuffer<float> synthesizeCall (const CallShape& shape, double sampleRate, juce::uint32 seed);
