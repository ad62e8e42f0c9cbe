// Writes "Quorrel Vantles.bank": a zip of one synthesized 48 kHz mono call for each species and its
// "catalog.json". Usage: vantles-demo-bank <output file>
#include "SpeciesCalls.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
constexpr double sampleRate = 48000.0;

juce::MemoryBlock encodeWav (const juce::AudioBuffer<float>& audio)
{
    juce::MemoryBlock block;
    auto* stream = new juce::MemoryOutputStream (block, false);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream, sampleRate, 1, 16, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset();
    return block;
}

juce::var catalogueRecord (const SpeciesCall& call, const juce::String& id, const juce::String& filename)
{
    auto* record = new juce::DynamicObject();
    record->setProperty ("id", id);
    record->setProperty ("name", juce::String::fromUTF8 (call.name));
    record->setProperty ("scientific", call.scientific);
    record->setProperty ("filename", filename);
    record->setProperty ("attribution", "Quorrel Vantles demo bank");
    record->setProperty ("license", "CC0-1.0");
    record->setProperty ("source", "synthesized by tools/demo-bank; not a recording");
    record->setProperty ("modifications", "none: the call is synthesized, not recorded");
    return juce::var (record);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: vantles-demo-bank <output file>\n");
        return 2;
    }

    // Zip dates begin in 1980, and one fixed date keeps the bank the same byte for byte from build
    // to build. JUCE writes an entry's date in local time: noon lies clear of every time zone's
    // daylight-saving changes, so the stored fields come out the same in any zone.
    const juce::Time entryDate (2000, 0, 1, 12, 0, 0, 0, true);
    juce::ZipFile::Builder zip;
    juce::Array<juce::var> catalogue;
    juce::uint32 seed = 1;
    for (const auto& call : speciesCalls())
    {
        const auto id = juce::String (call.scientific).toLowerCase().replaceCharacter (' ', '-');
        const auto filename = "calls/" + id + ".wav";
        const auto wav = encodeWav (synthesizeCall (call.shape, sampleRate, seed++));
        zip.addEntry (new juce::MemoryInputStream (wav, true), 9, filename, entryDate);
        catalogue.add (catalogueRecord (call, id, filename));
    }

    const auto json = juce::JSON::toString (juce::var (catalogue));
    zip.addEntry (new juce::MemoryInputStream (json.toRawUTF8(), json.getNumBytesAsUTF8(), true), 9, "catalog.json", entryDate);

    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1])));
    output.getParentDirectory().createDirectory();
    juce::TemporaryFile temp (output);
    {
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk() || ! zip.writeToStream (out, nullptr))
            return 1;
    }
    return temp.overwriteTargetFileWithTemporary() ? 0 : 1;
}
