// Placeholder definitions that let the deliverables build and load silently until the voices,
// the effect chain and the MIDI handling land in their own files.
#include "engine/VantlesProcessor.h"

void VantlesProcessor::prepareToPlay (double, int) {}
void VantlesProcessor::releaseResources() {}
void VantlesProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();
    midi.clear();
}
double VantlesProcessor::getTailLengthSeconds() const { return 0.0; }
void VantlesProcessor::handleNoteOn (juce::MidiKeyboardState*, int, int, float) {}
void VantlesProcessor::handleNoteOff (juce::MidiKeyboardState*, int, int, float) {}
void VantlesProcessor::setPreviewNote (bool) {}
void VantlesProcessor::syncKeyboardState() {}
LoopPoints VantlesProcessor::findLoopPoints (const BirdRecording&) { return {}; }

