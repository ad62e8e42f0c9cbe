/*
 * Checks how a bank file is found, loaded, refused and shared. Most tests build an archive in
 * memory from a list of records, write it to a temporary folder, open it with BirdBank and look at
 * the resulting size or samples. Refusal shows as a size of 0, so one bad record must empty the
 * bank rather than be skipped. Damage is done either to a record before the archive is built,
 * which keeps catalogue and audio in step, or to the finished archive's entries, which lets them
 * disagree.
 */
#include "BankFixture.h"
#include "bank/BirdBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace fixture;

namespace
{
std::vector<Record> threeBirds()
{
    return { sineRecord ("Bubo bubo"), sineRecord ("Ramphastos toco"), sineRecord ("Cygnus olor") };
}

// Writes the archive, loads it and returns the number of samples. The folder object outlives the
// temporary bank, so the file exists for the whole load. A failed write is reported with EXPECT
// because gtest's ASSERT macros need a function that returns void.
int loadedSize (const Archive& archive)
{
    TempFolder temp;
    const auto file = temp.folder.getChildFile (BirdBank::fileName);
    EXPECT_TRUE (archive.writeTo (file));
    return BirdBank (file).size();
}
} // namespace

TEST (BirdBank, LoadsEveryRecordInCatalogueOrder)
{
    TempFolder temp;
    const auto file = temp.folder.getChildFile (BirdBank::fileName);
    auto records = threeBirds();
    // Only the middle record gets its own rate and length, so audio attached to the wrong
    // catalogue row would show in the checks below.
    records[1].wav.sampleRate = 22050.0;
    records[1].wav.frames = 1234;
    ASSERT_TRUE (makeBank (records).writeTo (file));

    BirdBank bank (file);
    ASSERT_EQ (bank.size(), 3);
    EXPECT_EQ (bank.getDisplayNames(), juce::StringArray ({ "Bubo bubo", "Ramphastos toco", "Cygnus olor" }));

    const auto* toucan = bank.getSample (1);
    ASSERT_NE (toucan, nullptr);
    EXPECT_EQ (toucan->id, "ramphastos-toco");
    EXPECT_EQ (toucan->scientific, "Ramphastos toco");
    EXPECT_EQ (toucan->sampleRate, 22050.0);
    EXPECT_EQ (toucan->audio.getNumChannels(), 1);
    EXPECT_EQ (toucan->audio.getNumSamples(), 1234);
    // 0.5 * sin (0.5) is about 0.2397; the tolerance leaves room for rounding in the stored
    // sample.
    EXPECT_NEAR (toucan->audio.getSample (0, 10), 0.5f * std::sin (0.5f), 1.0e-4f);
}

TEST (BirdBank, LookupsAreExactAndBounded)
{
    TempFolder temp;
    const auto file = temp.folder.getChildFile (BirdBank::fileName);
    ASSERT_TRUE (makeBank (threeBirds()).writeTo (file));
    BirdBank bank (file);

    EXPECT_EQ (bank.indexOfId ("ramphastos-toco"), 1);
    EXPECT_EQ (bank.indexOfId ("Ramphastos-Toco"), -1);
    EXPECT_EQ (bank.indexOfId (""), -1);
    EXPECT_EQ (bank.getSample (-1), nullptr);
    // With three records the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ (bank.getSample (3), nullptr);
    EXPECT_NE (bank.getSample (2), nullptr);
}

// One row of the table below. The archive is held as a function, so each one is built only when
// its own test runs and the large ones do not all sit in memory together.
struct RejectionCase
{
    const char* what;
    std::function<Archive()> archive;
    int expectedSize;
};

class BirdBankContent : public testing::TestWithParam<RejectionCase> {};

TEST_P (BirdBankContent, IsAllOrNothing)
{
    EXPECT_EQ (loadedSize (GetParam().archive()), GetParam().expectedSize) << GetParam().what;
}

namespace
{
// Puts the changed record behind three good ones: a loader that merely skipped it would report 3,
// and one that accepted it 4, so an expected 0 proves that the whole bank was refused.
Archive withFourth (std::function<void (Record&)> change)
{
    auto records = threeBirds();
    records.push_back (sineRecord ("Pavo cristatus"));
    change (records.back());
    return makeBank (records);
}

Archive withCatalogueEntryName (const juce::String& name)
{
    auto archive = makeBank (threeBirds());
    // Entry 0 is the catalogue and the WAV entries follow it, an order the other helpers rely on
    // too.
    archive.entries[0].first = name;
    return archive;
}

Archive withCatalogueText (const juce::String& text)
{
    auto archive = makeBank (threeBirds());
    // The byte count leaves out the terminating zero, so the entry holds exactly the given text.
    archive.entries[0].second = juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
    return archive;
}

float silence (int) { return 0.0f; }

/** The first WAV entry's bytes with a little-endian field changed, offset counted from the start
    of the named chunk (its four-letter id). */
Archive withPatchedWav (const char* chunk, int offset, juce::uint32 value, int fieldBytes)
{
    auto archive = makeBank (threeBirds());
    auto& wav = archive.entries[1].second;
    auto* bytes = static_cast<char*> (wav.getData());
    // The walk starts at 12, past the RIFF id, the size and the WAVE id. Each step skips a chunk's
    // 8-byte header plus the length stored in its last four bytes. If the chunk is not found, the
    // archive comes back unchanged.
    for (size_t i = 12; i + 8 < wav.getSize(); i += 8 + (size_t) juce::ByteOrder::littleEndianInt (bytes + i + 4))
    {
        if (std::memcmp (bytes + i, chunk, 4) == 0)
        {
            // Low byte first: 2,000,000 is 0x1E8480, so four bytes become 80 84 1E 00. Offset 4 is
            // the chunk's length field; offset 22 in the format chunk is its bits-per-sample
            // field.
            for (int b = 0; b < fieldBytes; ++b)
                bytes[i + (size_t) offset + (size_t) b] = (char) ((value >> (8 * b)) & 0xff);
            break;
        }
    }
    return archive;
}

// Builds a bank whose memory use grows with the number of records while its file holds one WAV. At
// 11,520,000 mono frames of 4-byte floats, each record needs 46,080,000 bytes once loaded: 23
// records stay under 1 GiB (1,073,741,824 bytes), and 24 reach 1,105,920,000 and pass it.
Archive oneEntryNamedManyTimes (int times)
{
    auto big = sineRecord ("Bubo bubo");
    big.wav = { 1, 48000.0, BirdBank::maxFrames, 8, silence };
    std::vector<Record> records (1, big);
    for (int i = 1; i < times; ++i)
    {
        auto again = big;
        // The first record, already in the list, is the one that writes the entry.
        again.writeEntry = false; // every record names the one entry
        records.push_back (again);
    }
    return makeBank (records);
}
} // namespace

// An expected 3 means the three good birds loaded, 4 that the added fourth was accepted as well,
// and 0 that everything was refused. Limits are tested in pairs on either side of the edge: 7999
// and 8000 Hz, 1 and 2 frames, 11,520,000 frames and one more. Move both halves of a pair if a
// limit changes.
INSTANTIATE_TEST_SUITE_P (
    Cases, BirdBankContent,
    testing::Values (
        RejectionCase { "three good records", [] { return makeBank (threeBirds()); }, 3 },
        RejectionCase { "a fourth record naming no entry", [] { return withFourth ([] (Record& r) { r.writeEntry = false; }); }, 0 },
        RejectionCase { "a fourth record without a filename", [] { return withFourth ([] (Record& r) { r.filename = ""; r.writeEntry = false; }); }, 0 },
        RejectionCase { "a filename in another case", [] {
            auto archive = withFourth ([] (Record&) {});
            // Renamed after the build, so the catalogue still names the entry in its original
            // case.
            archive.entries.back().first = archive.entries.back().first.toUpperCase();
            return archive; }, 0 },
        RejectionCase { "a stereo entry", [] { return withFourth ([] (Record& r) { r.wav.channels = 2; }); }, 0 },
        RejectionCase { "7999 Hz", [] { return withFourth ([] (Record& r) { r.wav.sampleRate = 7999.0; }); }, 0 },
        RejectionCase { "8000 Hz", [] { return withFourth ([] (Record& r) { r.wav.sampleRate = 8000.0; }); }, 4 },
        RejectionCase { "1 frame", [] { return withFourth ([] (Record& r) { r.wav.frames = 1; }); }, 0 },
        RejectionCase { "2 frames", [] { return withFourth ([] (Record& r) { r.wav.frames = 2; }); }, 4 },
        RejectionCase { "11,520,000 frames", [] { return withFourth ([] (Record& r) { r.wav.frames = BirdBank::maxFrames; r.wav.bitsPerSample = 8; r.wav.signal = silence; }); }, 4 },
        RejectionCase { "11,520,001 frames", [] { return withFourth ([] (Record& r) { r.wav.frames = BirdBank::maxFrames + 1; r.wav.bitsPerSample = 8; r.wav.signal = silence; }); }, 0 },
        RejectionCase { "an entry that is not WAV", [] {
            auto archive = withFourth ([] (Record&) {});
            // The text starts with the RIFF id, so a check of the first four bytes alone would let
            // it through.
            archive.entries.back().second = juce::MemoryBlock ("RIFF but not really", 19);
            return archive; }, 0 },
        RejectionCase { "an entry far larger than any valid WAV", [] {
            auto archive = withFourth ([] (Record&) {});
            // Growing the block keeps the good WAV at its front and fills the rest with zeros up
            // to 64 MiB, so the header still reads as valid.
            archive.entries.back().second.setSize ((size_t) 64 << 20, true);
            return archive; }, 0 },
        RejectionCase { "a catalogue inside a folder", [] { return withCatalogueEntryName ("bank/catalog.json"); }, 0 },
        RejectionCase { "a catalogue named Catalog.json", [] { return withCatalogueEntryName ("Catalog.json"); }, 0 },
        RejectionCase { "a catalogue that is an object", [] { return withCatalogueText ("{\"id\": \"x\"}"); }, 0 },
        RejectionCase { "a catalogue that is not JSON", [] { return withCatalogueText ("[{\"id\": "); }, 0 },
        RejectionCase { "an empty catalogue", [] { return withCatalogueText ("[]"); }, 0 },
        RejectionCase { "a catalogue of several MiB", [] { return withCatalogueText ("[" + juce::String::repeatedString (" ", 5 << 20) + "]"); }, 0 },
        RejectionCase { "a catalogue nested deeper than the parser's stack", [] { return withCatalogueText (juce::String::repeatedString ("[", 200000)); }, 0 },
        RejectionCase { "a catalogue behind a byte-order mark", [] {
            auto archive = makeBank (threeBirds());
            // The length 3 keeps the literal's terminating zero out, so the JSON follows the mark
            // directly.
            juce::MemoryBlock withMark ("\xef\xbb\xbf", 3);
            withMark.append (archive.entries[0].second.getData(), archive.entries[0].second.getSize());
            archive.entries[0].second = withMark;
            return archive; }, 3 },
        RejectionCase { "a header claiming more frames than the entry holds", [] { return withPatchedWav ("data", 4, 2 * 1000000, 4); }, 0 },
        RejectionCase { "a sample format the reader cannot decode", [] { return withPatchedWav ("fmt ", 22, 12, 2); }, 0 },
        RejectionCase { "one large entry named until the bank passes 1 GiB of samples", [] { return oneEntryNamedManyTimes (24); }, 0 },
        RejectionCase { "the same entry named a few times", [] { return oneEntryNamedManyTimes (3); }, 3 }));

TEST (BirdBank, UnreadableFilesGiveAnEmptyBank)
{
    TempFolder temp;
    EXPECT_EQ (BirdBank (juce::File()).size(), 0);
    EXPECT_EQ (BirdBank (temp.folder.getChildFile ("absent.bank")).size(), 0);
    EXPECT_EQ (BirdBank (temp.folder).size(), 0);

    const auto junk = temp.folder.getChildFile ("junk.bank");
    // These bytes open like a ZIP entry, but no archive structure follows.
    junk.replaceWithText ("PK\x03\x04 this is no archive");
    EXPECT_EQ (BirdBank (junk).size(), 0);
}

TEST (BirdBank, NonFiniteSamplesBecomeSilence)
{
    auto records = threeBirds();
    // Integer samples cannot hold NaN or infinity, so the record must be stored as 32-bit float.
    records[0].wav.bitsPerSample = 32;
    records[0].wav.signal = [] (int frame) {
        switch (frame % 4)
        {
            case 0: return std::numeric_limits<float>::quiet_NaN();
            case 1: return std::numeric_limits<float>::infinity();
            case 2: return -std::numeric_limits<float>::infinity();
            default: return 0.25f;
        }
    };

    TempFolder temp;
    const auto file = temp.folder.getChildFile (BirdBank::fileName);
    ASSERT_TRUE (makeBank (records).writeTo (file));
    BirdBank bank (file);
    ASSERT_EQ (bank.size(), 3);

    const auto& audio = bank.getSample (0)->audio;
    // Eight frames cover the four-step pattern twice: frames 3 and 7 keep 0.25, which a float
    // holds exactly, and the others read 0. The bad values are replaced one by one, without
    // refusing the bank.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (audio.getSample (0, i), i % 4 == 3 ? 0.25f : 0.0f) << "frame " << i;
}

// Adds the candidates one at a time, so each step shows which one wins over those already there.
// The files hold just an "x": the search goes by name and place, not by content.
TEST (BirdBank, ResourcesFolderWinsOverTheModuleFolder)
{
    TempFolder temp;
    const auto module = temp.folder.getChildFile ("Contents/x86_64-linux/Quorrel Vantles.so");
    const auto resources = temp.folder.getChildFile ("Contents/Resources").getChildFile (BirdBank::fileName);
    const auto beside = module.getSiblingFile (BirdBank::fileName);
    module.getParentDirectory().createDirectory();

    // Neither candidate exists yet, and the answer is an empty File rather than a path to a
    // missing one.
    EXPECT_EQ (BirdBank::locateBankFile (module), juce::File());

    beside.replaceWithText ("x");
    EXPECT_EQ (BirdBank::locateBankFile (module), beside);

    resources.getParentDirectory().createDirectory();
    resources.replaceWithText ("x");
    EXPECT_EQ (BirdBank::locateBankFile (module), resources);

    // The names are exact: another case is another file.
    resources.deleteFile();
    resources.getSiblingFile ("quorrel vantles.bank").replaceWithText ("x");
    EXPECT_EQ (BirdBank::locateBankFile (module), beside);
}

TEST (BirdBank, SharedWhileHeldAndReloadedAfterwards)
{
    std::shared_ptr<BirdBank> first, second;
    {
        BankBesideExecutable file (makeBank (threeBirds()));
        first = BirdBank::getShared();
        second = BirdBank::getShared();
    }
    // The file is gone now, but the live bank is still shared.
    EXPECT_EQ (first.get(), second.get());
    EXPECT_EQ (first->size(), 3);
    EXPECT_EQ (BirdBank::getShared().get(), first.get());

    // Both owners must let go; one remaining reference would keep the old three-bird bank alive,
    // and the next call would return it.
    first.reset();
    second.reset();

    // Declared before the call so that the new file is in place when the bank is read again; a
    // size of 1 then proves a fresh load.
    BankBesideExecutable replaced (makeBank ({ sineRecord ("Alcedo atthis") }));
    const auto third = BirdBank::getShared();
    EXPECT_EQ (third->size(), 1);
    EXPECT_EQ (third->getSample (0)->id, "alcedo-atthis");
}
