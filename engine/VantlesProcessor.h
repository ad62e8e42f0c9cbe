#pragma once

#include "bank/BirdBank.h"
#include "engine/ParameterSpecs.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <atomic>
#include <memory>
#include <vector>

/** Where a recording's looped section lies, in frames of that recording. */
struct LoopPoints
{
    int start = 0; // the looped section begins here
    int end = 1;   // playback wraps here; at least start + 1, at most the last frame
    int fade = 0;  // length of the crossfade before end; 0 = none
};

/** The instrument's audio processor, created by both deliverables through createPluginFilter.

    Threads: processBlock and everything it calls run on the audio thread and never lock,
    allocate, log or touch files. The window-facing operations run on the message thread; they
    reach the audio thread only through the window-event queue and atomics.
*/
class VantlesProcessor : public juce::AudioProcessor,
                         public juce::MidiKeyboardState::Listener
{
public:
    static constexpr int numVoices = 12;
    static constexpr int uiQueueSize = 256;

    /** One voice of the 12-voice pool; the default state is the idle (free) voice. */
    struct Voice
    {
        const BirdRecording* sample = nullptr; // null = free
        int loopStart = 0;
        int loopEnd = 0;
        int fade = 0;
        double position = 0.0;     // read position, in frames of the recording
        double currentRatio = 1.0; // pitch ratio now, gliding toward targetRatio
        double targetRatio = 1.0;  // 2^((note - 60) / 12)
        double rate = 1.0;         // recording rate / host rate
        float level = 0.0f;        // envelope, 0 to 1
        float velocity = 0.0f;
        float releaseStep = 0.0f;  // per-sample fall while releasing; 0 = not releasing
        float lastOut = 0.0f;
        int channel = 1;
        int note = 60;
        bool gate = false;
        bool fromUi = false;
        juce::uint64 order = 0;
    };

    /** A note-on or note-off pressed in the window, stamped when it was queued. */
    struct UiEvent
    {
        juce::MidiMessage message;
        double timeMs = 0.0;
    };

    VantlesProcessor();
    ~VantlesProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    // Keyboard-state listener: queues the window's notes for the audio thread.
    void handleNoteOn (juce::MidiKeyboardState* source, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState* source, int midiChannel, int midiNoteNumber, float velocity) override;

    //==============================================================================
    // Window-facing operations (message thread).
    int getUiLanguageIndex() const;
    void setUiLanguage (const juce::String& code);
    juce::String getSpeciesScientificName (int index) const;
    void setPreviewNote (bool down);
    void syncKeyboardState();

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (const BirdBank& birdBank);
    static LoopPoints findLoopPoints (const BirdRecording& recording);

    //==============================================================================
    std::shared_ptr<BirdBank> bank;
    juce::AudioProcessorValueTreeState apvts;
    juce::MidiKeyboardState keyboardState;

private:
    friend struct VantlesProcessorTestAccess;

    static juce::File makeLanguageFilePath();
    int chooseStartupLanguage() const;
    void replaceNonFiniteValues (juce::ValueTree& tree) const;

    // Voices
    void startVoice (const juce::MidiMessage& noteOn, int species, bool fromUi) noexcept;
    void startRelease (Voice& voice) noexcept;
    void renderVoices (const double* pitchFactors, float* mix, int numSamples) noexcept;
    void renderVoice (Voice& voice, const double* pitchFactors, float* mix, int numSamples) noexcept;

    // MIDI handling
    void handleMidiMessage (const juce::MidiMessage& message, int species, bool fromUi) noexcept;
    void pushUiEvent (const juce::MidiMessage& message);
    void handleNoteRelease (int note, int channel, bool fromUi) noexcept;
    void endHeldVoice (Voice& voice) noexcept;
    void handleChannelRelease (const juce::MidiMessage& message, int channel) noexcept;
    void handleController (int controller, float value) noexcept;
    void releaseWindowVoices() noexcept;
    void handleEventsWithoutAudio (juce::MidiBuffer& midiMessages) noexcept;
    void updateVoiceActivity() noexcept;

    // Effect chain and parameter smoothing
    void updateParameters() noexcept;
    void applyParameters (bool jump) noexcept;
    void renderBlock (float* left, float* right, int numSamples) noexcept;
    float effectiveValue (int param) const noexcept;
    void applySpace (float space) noexcept;
    void renderVibrato (double* pitchFactors, int numSamples) noexcept;
    void renderChain (const float* voiceSum, float* left, float* right, int numSamples) noexcept;
    void applyGainAndClip (float* left, float* right, int numSamples) noexcept;
    void clearRecursiveState() noexcept;

    juce::File languageFile;
    std::atomic<int> uiLanguageIndex { 0 };

    Voice voices[numVoices];
    juce::uint32 noteCounts[2][16][128] {};
    bool sustain[16] {};
    double pitchBend[16] {};
    std::atomic<juce::uint16> hostHeld[128] {};
    bool syncingKeyboard = false;
    juce::AbstractFifo uiFifo { uiQueueSize };
    UiEvent uiEvents[uiQueueSize];
    std::atomic<bool> uiFifoOverflow { false };

    std::atomic<float>* params[1 + numFloatParams] {};
    float lastParam[numFloatParams] {};
    float ccOverride[numFloatParams] {};
    std::vector<LoopPoints> loopPoints;

    juce::SmoothedValue<float> gain, toneCoef, drive, echo, delaySamples, feedback,
                               formant1Coef, formant2Coef, formantMix, vibrato;
    juce::Reverb reverb;
    juce::AudioBuffer<float> delayBuffer;
    int delayWriteIndex = 0;
    double sampleRate = 44100.0;
    double glideCoef = 1.0;
    double vibratoPhase = 0.0;
    float toneState = 0.0f;
    float attackStep = 1.0f;
    float appliedSpace = -1.0f;
    float stealResidual = 0.0f;
    float stealDecay = 0.0f;
    std::atomic<float> echoCcCopy { -1.0f }; // read by getTailLengthSeconds on any thread
    float svf1Low = 0.0f, svf1Band = 0.0f, svf2Low = 0.0f, svf2Band = 0.0f;
    juce::uint64 voiceOrderCounter = 0;

public:
    // Read by the window's timer: started voices (only watched for change) and sounding level.
    std::atomic<juce::uint64> noteOnCount { 0 };
    std::atomic<float> voiceActivity { 0.0f };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantlesProcessor)
};
