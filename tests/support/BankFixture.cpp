/*
 * Builds bank archives in memory and writes them out as zip files. A Record describes one
 * catalogue entry and its sound; makeBank() turns the records into a JSON catalogue and WAV
 * entries, and Archive::writeTo() puts these on disk. Sounds are computed from each Wav's signal
 * function, so no sample files are needed.
 */
#include "BankFixture.h"

namespace fixture
{
juce::MemoryBlock makeWav (const Wav& wav)
{
    juce::MemoryBlock block;
    {
        // The inner scope destroys the writer before the block is returned, because the WAV header
        // and the block's size are final only then.
        auto* stream = new juce::MemoryOutputStream (block, false);
        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (stream, wav.sampleRate, (unsigned int) wav.channels, wav.bitsPerSample, {}, 0));
        if (writer == nullptr)
        {
            // The writer owns the stream only once it exists, so a format that is refused leaves
            // the stream to be deleted here.
            delete stream;
            return {};
        }

        constexpr int chunk = 65536;
        juce::AudioBuffer<float> buffer (wav.channels, chunk);
        for (int start = 0; start < wav.frames; start += chunk)
        {
            // The last chunk may be shorter: 100000 frames are written as 65536 and then 34464.
            const int n = juce::jmin (chunk, wav.frames - start);
            for (int c = 0; c < wav.channels; ++c)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (c, i, wav.signal (start + i));
            writer->writeFromAudioSampleBuffer (buffer, 0, n);
        }
    }
    return block;
}

juce::String makeCatalogue (const std::vector<Record>& records)
{
    juce::Array<juce::var> list;
    for (const auto& record : records)
    {
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", record.id);
        object->setProperty ("name", record.name);
        object->setProperty ("scientific", record.scientific);
        object->setProperty ("filename", record.filename);
        list.add (juce::var (object));
    }
    return juce::JSON::toString (juce::var (list));
}

Record sineRecord (const juce::String& scientific, double sampleRate, int frames)
{
    // "Ramphastos toco" gives the id "ramphastos-toco" and the filename
    // "calls/ramphastos-toco.wav".
    const auto id = scientific.toLowerCase().replaceCharacter (' ', '-');
    Record record { id, scientific, scientific, "calls/" + id + ".wav", {} };
    record.wav.sampleRate = sampleRate;
    record.wav.frames = frames;
    return record;
}

bool Archive::writeTo (const juce::File& file) const
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, data] : entries)
        builder.addEntry (new juce::MemoryInputStream (data, true), 1, name, juce::Time::getCurrentTime());

    // FileOutputStream appends to an existing file, so an old archive has to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && builder.writeToStream (out, nullptr);
}

Archive makeBank (const std::vector<Record>& records)
{
    Archive archive;
    // The catalogue lists every record, also those whose writeEntry is false and which get no WAV
    // entry below.
    archive.add ("catalog.json", makeCatalogue (records));
    for (const auto& record : records)
        if (record.writeEntry)
            archive.add (record.filename, makeWav (record.wav));
    return archive;
}

TempFolder::TempFolder()
    : folder (juce::File::createTempFile ("vantles-test"))
{
    // createTempFile only picks an unused name; the folder itself is made here.
    folder.createDirectory();
}

TempFolder::~TempFolder() { folder.deleteRecursively(); }
} // namespace fixture
