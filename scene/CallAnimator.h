#pragma once

#include <juce_core/juce_core.h>

/** The scene's animation state. Energy follows the engine's activity with a quick rise and a
    slower fall, every newly started voice forces it up for a moment and flashes, and the phase
    clock runs only while the bird moves. At rest energy, flash and phase are exactly 0. */
struct CallAnimator
{
    float energy = 0.0f;               // smoothed activity, 0 to 1
    float flash = 0.0f;                // 1 when a voice has started, decaying toward 0
    double phase = 0.0;                // animation time in seconds; 0 at rest
    juce::uint64 lastNoteOnCount = 0;  // the voice-start count seen at the previous step
    bool primed = false;               // a count has been seen; the first one never flashes
    float hold = 0.0f;                 // seconds during which the target stays forced to 1

    /** One step of dt seconds toward level; true while the scene needs repainting, including
        the one step that comes to rest. */
    bool advance (float dt, float level, juce::uint64 noteOnCount);
};
