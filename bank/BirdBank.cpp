#include "bank/BirdBank.h"

#include "bank/ModuleFile.h"
#include "bank/NestingDepth.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <mutex>
#include <new>

namespace
{
// A valid entry is at most 11,520,000 frames of one channel of 32-bit samples (the widest that the
// WAV reader decodes) plus its chunks. Anything that claims or inflates to more is refused before
// it can exhaust memory, and so is a catalogue beyond a few MiB.
constexpr juce::int64 maxWavEntryBytes = (juce::int64) BirdBank::maxFrames * 4 + (1 << 20);
constexpr juce::int64 maxCatalogueBytes = 4 << 20;

// A catalogue can name one entry many times; the whole bank stays within 1 GiB of samples (over
// 90 minutes at 48 kHz), far above any set of calls, so the host's memory is never at its mercy.
constexpr juce::int64 maxBankFrames = (juce::int64) 1 << 28;

/** Reads an archive entry whole, or returns false when it is larger than limit. */
bool readEntry (juce::ZipFile& zip, int index, juce::int64 limit, juce::MemoryBlock& out)
{
    const auto* entry = zip.getEntry (index);
    if (entry == nullptr || entry->uncompressedSize > limit)
        return false;

    std::unique_ptr<juce::InputStream> stream (zip.createStreamForEntry (index));
    if (stream == nullptr)
        return false;

    // The header's size may lie, so the read itself is bounded too: one byte more than the limit
    // shows that the entry is too large.
    out.reset();
    const auto bytesRead = stream->readIntoMemoryBlock (out, (ssize_t) limit + 1);
    return bytesRead <= (size_t) limit;
}

void replaceNonFinite (juce::AudioBuffer<float>& audio)
{
    auto* samples = audio.getWritePointer (0);
    for (int i = 0; i < audio.getNumSamples(); ++i)
        if (! std::isfinite (samples[i]))
            samples[i] = 0.0f;
}

/** Decodes one WAV entry into a recording, or returns false when the entry is not acceptable. */
bool decodeRecording (const juce::MemoryBlock& wavBytes, BirdRecording& recording)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (new juce::MemoryInputStream (wavBytes, false), true));

    if (reader == nullptr || reader->numChannels != 1 || reader->sampleRate < BirdBank::minSampleRate
        || reader->lengthInSamples < BirdBank::minFrames || reader->lengthInSamples > BirdBank::maxFrames)
        return false;

    // JUCE opens sample formats that it cannot decode (it leaves the buffer unwritten), and takes
    // the length from the header without checking that the entry holds that many frames: a
    // 44-byte entry could claim 46 MB of samples.
    const auto bits = (int) reader->bitsPerSample;
    const bool decodable = reader->usesFloatingPointData ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (! decodable || reader->lengthInSamples * (bits / 8) > (juce::int64) wavBytes.getSize())
        return false;

    const auto frames = (int) reader->lengthInSamples;
    recording.sampleRate = reader->sampleRate;
    recording.audio.setSize (1, frames, false, true);
    reader->read (&recording.audio, 0, frames, 0, true, false);
    replaceNonFinite (recording.audio);
    return true;
}
} // namespace

std::shared_ptr<BirdBank> BirdBank::getShared()
{
    static std::mutex mutex;
    static std::weak_ptr<BirdBank> cache;

    const std::lock_guard<std::mutex> lock (mutex);
    if (auto live = cache.lock())
        return live;

    auto bank = std::make_shared<BirdBank> (locateBankFile (runningModuleFile()));
    cache = bank;
    return bank;
}

juce::File BirdBank::locateBankFile (const juce::File& moduleFile)
{
    const auto folder = moduleFile.getParentDirectory();
    const juce::File candidates[] = { folder.getParentDirectory().getChildFile ("Resources").getChildFile (fileName),
                                      folder.getChildFile (fileName) };

    for (const auto& candidate : candidates)
        if (candidate.existsAsFile())
            return candidate;

    return {};
}

BirdBank::BirdBank (const juce::File& bankFile)
{
    // A bank of many large entries can still run out of memory; that gives an empty bank too,
    // never an exception out of a processor's constructor.
    try
    {
        load (bankFile);
    }
    catch (const std::bad_alloc&)
    {
        recordings.clear();
        recordings.shrink_to_fit();
    }
}

void BirdBank::load (const juce::File& bankFile)
{
    if (! bankFile.existsAsFile())
        return;

    juce::ZipFile zip (bankFile);
    const auto catalogueIndex = zip.getIndexOfFileName ("catalog.json", false);
    juce::MemoryBlock catalogueBytes;
    if (catalogueIndex < 0 || ! readEntry (zip, catalogueIndex, maxCatalogueBytes, catalogueBytes))
        return;

    // Decoded as a text file is (a byte-order mark is skipped), and refused when it nests deeper
    // than a catalogue ever does.
    const auto* catalogueText = static_cast<const char*> (catalogueBytes.getData());
    if (! nesting::jsonWithinDepth (catalogueText, catalogueBytes.getSize()))
        return;
    const auto catalogue = juce::JSON::parse (juce::String::createStringFromData (catalogueText, (int) catalogueBytes.getSize()));
    const auto* records = catalogue.getArray();
    if (records == nullptr)
        return;

    juce::int64 framesLoaded = 0;
    for (const auto& record : *records)
    {
        const auto entryIndex = zip.getIndexOfFileName (record["filename"].toString(), false);
        BirdRecording recording;
        juce::MemoryBlock wavBytes;

        const bool accepted = entryIndex >= 0 && readEntry (zip, entryIndex, maxWavEntryBytes, wavBytes)
                           && decodeRecording (wavBytes, recording);
        framesLoaded += recording.audio.getNumSamples();
        if (! accepted || framesLoaded > maxBankFrames)
        {
            recordings.clear();
            return;
        }

        recording.id = record["id"].toString();
        recording.name = record["name"].toString();
        recording.scientific = record["scientific"].toString();
        recordings.push_back (std::move (recording));
    }
}

juce::StringArray BirdBank::getDisplayNames() const
{
    juce::StringArray names;
    for (const auto& recording : recordings)
        names.add (recording.name);
    return names;
}

int BirdBank::indexOfId (const juce::String& id) const
{
    for (size_t i = 0; i < recordings.size(); ++i)
        if (recordings[i].id == id)
            return (int) i;
    return -1;
}

const BirdRecording* BirdBank::getSample (int index) const
{
    return (size_t) index < recordings.size() ? &recordings[(size_t) index] : nullptr;
}
