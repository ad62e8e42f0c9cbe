#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** Small bank archives written by the tests themselves. */
namespace fixture
{
struct Wav
{
    int channels = 1;
    double sampleRate = 48000.0;
    int frames = 4800;
    int bitsPerSample = 16;
    std::function<float (int frame)> signal = [] (int frame) { return 0.5f * std::sin ((float) frame * 0.05f); };
};

struct Record
{
    juce::String id, name, scientific, filename;
    Wav wav;
    bool writeEntry = true; // false: the catalogue names an entry that the archive lacks
};

/** A WAV file's bytes; float samples when bitsPerSample is 32. */
juce::MemoryBlock makeWav (const Wav& wav);

/** A catalogue of the records, as "catalog.json" expects it. */
juce::String makeCatalogue (const std::vector<Record>& records);

/** A record with a 0.1 s sine whose id, name and filename derive from the scientific name. */
Record sineRecord (const juce::String& scientific, double sampleRate = 48000.0, int frames = 4800);

struct Archive
{
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
    void add (const juce::String& name, const juce::MemoryBlock& data) { entries.emplace_back (name, data); }
    void add (const juce::String& name, const juce::String& text) { add (name, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8())); }
    bool writeTo (const juce::File& file) const;
};

/** The usual archive: "catalog.json" plus one WAV entry per record that writes one. */
Archive makeBank (const std::vector<Record>& records);

/** A temporary folder, deleted with the object. */
struct TempFolder
{
    TempFolder();
    ~TempFolder();
    juce::File folder;
};

/** A bank file beside the running test program, where the processor looks for it; removed when
    the object goes. */
struct BankBesideExecutable
{
    explicit BankBesideExecutable (const Archive& archive);
    ~BankBesideExecutable();
    juce::File file;
};
} // namespace fixture
