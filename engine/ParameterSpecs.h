#pragma once

#include <array>

/** One continuous parameter of the instrument: id, the name hosts show, and its linear range. */
struct ParameterSpec
{
    const char* id;
    const char* name; // UTF-8
    float minValue;
    float maxValue;
    float defaultValue;
    int versionHint;
};

/** The 13 continuous parameters, in the order hosts list them after "species". The same order
    indexes the processor's last-seen values and controller overrides. */
inline constexpr std::array<ParameterSpec, 13> parameterSpecs { {
    { "gain",     "Salida",              0.0f,   1.0f,  0.8f,   1 },
    { "tone",     "Tono",                0.0f,   1.0f,  1.0f,   1 },
    { "drive",    "Saturacion",          0.0f,   1.0f,  0.0f,   1 },
    { "echo",     "Eco",                 0.0f,   1.0f,  0.0f,   1 },
    { "space",    "Espacio",             0.0f,   1.0f,  0.0f,   1 },
    { "vowel",    "Vocal",               0.0f,   1.0f,  0.45f,  2 },
    { "voice",    "Car\xc3\xa1" "cter",  0.0f,   1.0f,  0.5f,   2 },
    { "glide",    "Portamento",          0.0f,   2.0f,  0.0f,   2 },
    { "vibrato",  "Vibrato",             0.0f,   1.0f,  0.0f,   2 },
    { "time",     "Tiempo de eco",       0.02f,  1.5f,  0.233f, 2 },
    { "feedback", "Repeticiones",        0.0f,   0.85f, 0.36f,  2 },
    { "attack",   "Ataque",              0.002f, 1.0f,  0.002f, 2 },
    { "release",  "Liberaci\xc3\xb3n",   0.005f, 3.0f,  0.045f, 2 },
} };

/** Positions of the continuous parameters in parameterSpecs (and in the per-parameter arrays). */
enum ParamIndex
{
    pGain, pTone, pDrive, pEcho, pSpace, pVowel, pVoice, pGlide, pVibrato, pTime, pFeedback, pAttack, pRelease,
    numFloatParams
};

static_assert (numFloatParams == (int) parameterSpecs.size());
