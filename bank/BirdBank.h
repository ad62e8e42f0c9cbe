#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** One species recording of the sound bank. Set once by the loader, read-only afterwards. */
struct BirdRecording
{
    juce::String id;          // stable key saved in the state as "birdID", e.g. "ramphastos-toco"
    juce::String name;        // display name: the "species" choice text before localisation
    juce::String scientific;  // joins the recording to the bird-name table and the scene profiles
    juce::AudioBuffer<float> audio; // one channel, 2 to 11,520,000 frames, all samples finite
    double sampleRate = 0.0;  // at least 8000
};

/** The instrument's recordings, read from "Quorrel Vantles.bank" beside the running module.

    Loading is all or nothing: a missing file or any faulty entry leaves the bank empty. A bank
    never changes after construction, so any thread may read it without a lock. Processors share
    one bank through getShared(); it is freed with the last processor and loaded anew by the next.
*/
class BirdBank
{
public:
    static constexpr const char* fileName = "Quorrel Vantles.bank";
    static constexpr int minFrames = 2;
    static constexpr int maxFrames = 11520000;
    static constexpr double minSampleRate = 8000.0;

    /** The process-wide bank; never null (it may be empty). Safe to call from any thread. */
    static std::shared_ptr<BirdBank> getShared();

    /** Where the bank file of a module at moduleFile is: "Resources/Quorrel Vantles.bank" under the
        parent of the module's folder, else beside the module; juce::File() when neither exists. */
    static juce::File locateBankFile (const juce::File& moduleFile);

    /** Loads a bank file; an unreadable or faulty file gives an empty bank. */
    explicit BirdBank (const juce::File& bankFile);

    juce::StringArray getDisplayNames() const;
    int indexOfId (const juce::String& id) const;
    const BirdRecording* getSample (int index) const;
    int size() const noexcept { return (int) recordings.size(); }

private:
    void load (const juce::File& bankFile);

    std::vector<BirdRecording> recordings;

    JUCE_DECLARE_NON_COPYABLE (BirdBank)
};
