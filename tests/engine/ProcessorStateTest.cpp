/*
 * Checks how a VantlesProcessor saves and restores its state: the XML with parameters, bird id and
 * interface language, and the separate file that remembers the language. stateOf() and restore()
 * go through the same binary block a host would store, and stateFromXml() builds such a block from
 * handwritten XML. The language file is shared by all processors of the program: the constructor
 * reads it and setUiLanguage() writes it. The fixture therefore deletes its folders before each
 * case, and a bank must be in place before the processor that reads it.
 */
#include "BankFixture.h"
#include "OwnHome.h"
#include "bank/LanguageCatalogue.h"
#include "engine/VantlesProcessor.h"

#include <gtest/gtest.h>

#include <random>

using namespace fixture;

namespace
{
/** The language file in the test program's own home. */
juce::File languageFile()
{
    // The file lies two folders below the configuration folder. SetUp() climbs the same two levels
    // to delete the outer one, so a change in the depth of this path has to be matched there.
    return OwnHome::configFolder().getChildFile ("Trelvik Company/Quorrel Vantles/language.txt");
}

// Counts only the notices that state outside the parameters has changed, which is how the host
// learns of a new language. Parameter changes do not raise the count.
struct HostChanges : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++count;
    }
    int count = 0;
};

std::vector<Record> birds (std::initializer_list<const char*> names)
{
    std::vector<Record> records;
    for (const auto* name : names)
        records.push_back (sineRecord (name));
    return records;
}

juce::MemoryBlock stateOf (VantlesProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void restore (VantlesProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

// Only for well-formed XML: juce::parseXML returns null for text it cannot parse, and the result
// is dereferenced at once. The broken XML in these tests is made by altering the finished block.
juce::MemoryBlock stateFromXml (const juce::String& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), block);
    return block;
}

// Parameters hold normalised values from 0 to 1, and this converts back to the real range. With
// three species a normalised 0.5 comes out as index 1.
float valueOf (VantlesProcessor& processor, const char* id)
{
    auto* param = processor.apvts.getParameter (id);
    return param->convertFrom0to1 (param->getValue());
}

// Takes the value in real units. A release of 2.5 s in the range 0.005 to 3 is sent as 2.495 /
// 2.995, about 0.833.
void setValue (VantlesProcessor& processor, const char* id, float value)
{
    auto* param = processor.apvts.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (value));
}

class ProcessorState : public testing::Test
{
protected:
    // Every case starts without the language file's folders; they lie in the program's own home.
    void SetUp() override
    {
        // This has to be an ASSERT: on failure it returns from SetUp() at once, so the recursive
        // delete below never runs on a home folder that is not the program's own.
        ASSERT_NE (OwnHome::folder(), juce::File()) << "the test main gives the program a home of its own";
        languageFile().getParentDirectory().getParentDirectory().deleteRecursively();
    }
};
} // namespace

TEST_F (ProcessorState, RoundTripsParametersLanguageAndSpecies)
{
    BankBesideExecutable bank (makeBank (birds ({ "Bubo bubo", "Cygnus olor", "Ramphastos toco" })));
    VantlesProcessor saved;
    // Index 1 is neither the first bird nor the toucan, which is the default, so restoring it
    // cannot succeed by accident.
    setValue (saved, "species", 1);
    setValue (saved, "gain", 0.25f);
    setValue (saved, "release", 2.5f);
    saved.setUiLanguage ("ja");
    const auto state = stateOf (saved);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "QuorrelVantles");
    EXPECT_EQ (xml->getStringAttribute ("uiLanguage"), "ja");
    // The id is the scientific name in lower case with a hyphen, and it is stored next to the
    // species index so that the bird can be found again in another bank.
    EXPECT_EQ (xml->getStringAttribute ("birdID"), "cygnus-olor");
    // One PARAM child for each of the 14 parameters; the language and the bird id are attributes
    // of the root instead.
    EXPECT_EQ (xml->getNumChildElements(), 14);

    VantlesProcessor restored;
    restore (restored, state);
    EXPECT_EQ (valueOf (restored, "species"), 1.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, "gain"), 0.25f);
    EXPECT_FLOAT_EQ (valueOf (restored, "release"), 2.5f);
    EXPECT_EQ (restored.getUiLanguageIndex(), 5);
}

TEST_F (ProcessorState, FindsTheSpeciesAgainByItsId)
{
    juce::MemoryBlock state;
    {
        // Each block has a bank of its own, which is destroyed together with its processor before
        // the next bank is put in place.
        BankBesideExecutable bank (makeBank (birds ({ "Bubo bubo", "Cygnus olor", "Pavo cristatus", "Alcedo atthis", "Corvus corax", "Rhea americana" })));
        VantlesProcessor saved;
        // Index 5 is Rhea americana. In the reordered bank that bird stands at 2, so the id wins
        // over the saved index; in the last bank it is gone, and the index 5 is used although
        // another bird now stands there.
        setValue (saved, "species", 5);
        state = stateOf (saved);
    }
    {
        BankBesideExecutable reordered (makeBank (birds ({ "Bubo bubo", "Cygnus olor", "Rhea americana", "Alcedo atthis", "Corvus corax", "Pavo cristatus" })));
        VantlesProcessor restored;
        restore (restored, state);
        EXPECT_EQ (valueOf (restored, "species"), 2.0f);
    }
    {
        BankBesideExecutable without (makeBank (birds ({ "Bubo bubo", "Cygnus olor", "Pavo cristatus", "Alcedo atthis", "Corvus corax", "Sturnus vulgaris" })));
        VantlesProcessor restored;
        restore (restored, state);
        EXPECT_EQ (valueOf (restored, "species"), 5.0f) << "an unknown id keeps the saved index";
    }
}

TEST_F (ProcessorState, AStateWithoutABirdIdKeepsItsSavedIndex)
{
    auto records = birds ({ "Bubo bubo", "Cygnus olor", "Pavo cristatus" });
    // One record has an empty id. A state whose bird id is missing or empty must not be matched to
    // it, which would select index 1 instead of the saved 2.
    records[1].id = {};
    BankBesideExecutable bank (makeBank (records));
    VantlesProcessor processor;
    ASSERT_EQ (processor.bank->size(), 3);

    for (const auto* birdId : { "", R"( birdID="")" })
    {
        // Back to 0 before each round, so that the 2 left by the first round cannot pass for the
        // result of the second.
        setValue (processor, "species", 0);
        // The value of a PARAM is in real units, not normalised: "2" is the third bird.
        restore (processor, stateFromXml (juce::String ("<QuorrelVantles") + birdId + R"(><PARAM id="species" value="2"/></QuorrelVantles>)"));
        EXPECT_EQ (valueOf (processor, "species"), 2.0f) << "root attributes:" << birdId;
    }
}

TEST_F (ProcessorState, AnEmptyBankWritesNoBirdId)
{
    VantlesProcessor processor;
    const auto state = stateOf (processor);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_FALSE (xml->hasAttribute ("birdID"));

    // The id finds no bird in an empty bank, so the saved index 0 stands, which is the placeholder
    // entry.
    restore (processor, stateFromXml (R"(<QuorrelVantles birdID="bubo-bubo"><PARAM id="species" value="0"/></QuorrelVantles>)"));
    EXPECT_EQ (valueOf (processor, "species"), 0.0f);
}

TEST_F (ProcessorState, AnOlderStateRestoresTheNewerParametersToTheirDefaults)
{
    BankBesideExecutable bank (makeBank (birds ({ "Bubo bubo", "Cygnus olor" })));
    VantlesProcessor processor;
    const struct { const char* id; float changed, expected; } rows[] = {
        { "vowel", 0.9f, 0.45f }, { "voice", 0.1f, 0.5f }, { "glide", 1.0f, 0.0f }, { "vibrato", 0.7f, 0.0f },
        { "time", 1.2f, 0.233f }, { "feedback", 0.8f, 0.36f }, { "attack", 0.5f, 0.002f }, { "release", 2.0f, 0.045f },
    };
    // All eight are moved off their defaults first. Otherwise a restore that ignored the missing
    // parameters would look the same as one that resets them.
    for (const auto& row : rows)
        setValue (processor, row.id, row.changed);

    // This state has only the first six parameters. Those it leaves out go back to their defaults
    // and do not keep the processor's current values.
    restore (processor, stateFromXml (R"(<QuorrelVantles uiLanguage="de">
        <PARAM id="species" value="1"/><PARAM id="gain" value="0.5"/><PARAM id="tone" value="0.3"/>
        <PARAM id="drive" value="0.2"/><PARAM id="echo" value="0.1"/><PARAM id="space" value="0.4"/></QuorrelVantles>)"));

    for (const auto& row : rows)
        EXPECT_FLOAT_EQ (valueOf (processor, row.id), row.expected) << row.id;
    EXPECT_FLOAT_EQ (valueOf (processor, "tone"), 0.3f);
    EXPECT_EQ (valueOf (processor, "species"), 1.0f);
    EXPECT_EQ (processor.getUiLanguageIndex(), 8);
}

TEST_F (ProcessorState, ForeignOrBrokenStatesChangeNothing)
{
    VantlesProcessor processor;
    processor.setUiLanguage ("fr");
    setValue (processor, "gain", 0.3f);

    // The root tag has to match exactly, including upper and lower case. The last two blocks are
    // not XML at all: seven stray bytes, and nothing.
    const juce::MemoryBlock states[] = {
        stateFromXml (R"(<OtherPlugin uiLanguage="de"><PARAM id="gain" value="0.9"/></OtherPlugin>)"),
        stateFromXml (R"(<quorrelvantles uiLanguage="de"><PARAM id="gain" value="0.9"/></quorrelvantles>)"),
        stateFromXml (R"(<QUORRELVANTLES uiLanguage="de"><PARAM id="gain" value="0.9"/></QUORRELVANTLES>)"),
        juce::MemoryBlock ("garbage", 7),
        juce::MemoryBlock(),
    };
    for (const auto& state : states)
    {
        restore (processor, state);
        EXPECT_FLOAT_EQ (valueOf (processor, "gain"), 0.3f);
        EXPECT_EQ (processor.getUiLanguageIndex(), 7);
    }
    // The processor must not have taken over a foreign root tag either, or the states it saved
    // from then on would be refused when loaded again.
    const auto saved = stateOf (processor);
    EXPECT_EQ (juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize())->getTagName(), "QuorrelVantles");

    // A blob nested deep enough to overflow the XML parser's stack is refused unread.
    juce::MemoryBlock deep;
    const auto nested = "<QuorrelVantles>" + juce::String::repeatedString ("<a>", 200000);
    {
        // The block is written by hand because stateFromXml() would have to parse the nested text
        // first, the very thing that must not happen. After the first number come the length in
        // bytes, the text and a closing zero byte.
        juce::MemoryOutputStream out (deep, false); // JUCE's binary XML header, then the text
        out.writeInt (0x21324356);
        out.writeInt ((int) nested.getNumBytesAsUTF8());
        out.write (nested.toRawUTF8(), nested.getNumBytesAsUTF8());
        out.writeByte (0);
    }
    restore (processor, deep);
    EXPECT_FLOAT_EQ (valueOf (processor, "gain"), 0.3f);

    // The language and the parameters are judged separately: an unknown language is passed over
    // while the gain in the same state is still applied.
    restore (processor, stateFromXml (R"(<QuorrelVantles uiLanguage="xx-YY"><PARAM id="gain" value="0.6"/></QuorrelVantles>)"));
    EXPECT_EQ (processor.getUiLanguageIndex(), 7) << "an unknown language keeps the current one";
    EXPECT_FLOAT_EQ (valueOf (processor, "gain"), 0.6f);
}

TEST_F (ProcessorState, TheLanguageFile)
{
    {
        VantlesProcessor first;
        // With no file present the language comes from the system, and reading it must not create
        // the file as a side effect.
        EXPECT_EQ (first.getUiLanguageIndex(), LanguageCatalogue::get().findSystemDefault());
        EXPECT_FALSE (languageFile().exists()) << "nothing is written at start-up";

        HostChanges host;
        first.addListener (&host);
        // The regional form is reduced to the catalogue's own code, so "de_DE" is stored as "de".
        // The host is told once.
        first.setUiLanguage ("de_DE");
        EXPECT_EQ (languageFile().loadFileAsString(), "de");
        EXPECT_EQ (host.count, 1);

        // Spoiling the file behind the processor's back makes the next write visible: the language
        // in memory is already "de", so only the file can change.
        languageFile().replaceWithText ("tampered");
        first.setUiLanguage ("de");
        EXPECT_EQ (languageFile().loadFileAsString(), "de") << "the same language rewrites the file";
        EXPECT_EQ (host.count, 1) << "but tells the host nothing";

        first.setUiLanguage ("no such language");
        EXPECT_EQ (first.getUiLanguageIndex(), 8);
        EXPECT_EQ (host.count, 1);
        first.removeListener (&host);
    }

    // Surrounding blanks and line ends are trimmed, but the size is judged on the whole file: 126
    // spaces and "it" make 128 bytes and are read, 127 spaces make 129 and are ignored. A name
    // that is not in the catalogue also falls back to the system's language.
    const struct { juce::String content; int expected; } files[] = {
        { "ja", 5 },
        { "  pt-PT \r\n", 13 },
        { "fr\n", 7 },
        { juce::String::repeatedString (" ", 127) + "it", LanguageCatalogue::get().findSystemDefault() },
        { juce::String::repeatedString (" ", 126) + "it", 6 },
        { "klingon-ish", LanguageCatalogue::get().findSystemDefault() },
    };
    for (const auto& file : files)
    {
        languageFile().replaceWithText (file.content);
        // A new processor for each file, since the file is read during construction.
        VantlesProcessor processor;
        EXPECT_EQ (processor.getUiLanguageIndex(), file.expected) << file.content.length() << " bytes: " << file.content.trim();
    }
}

TEST_F (ProcessorState, SurvivesJunkAndMutatedStates)
{
    BankBesideExecutable bank (makeBank (birds ({ "Bubo bubo", "Cygnus olor", "Ramphastos toco" })));
    VantlesProcessor processor;
    // A value off its default, so that the final comparison can tell a restored state from a reset
    // one.
    setValue (processor, "echo", 0.4f);
    const auto good = stateOf (processor);

    // Well-formed XML with bad contents: values that are not numbers, infinite or far out of
    // range, and PARAM elements without an id or a value. The last one also has a foreign tag
    // carrying a known id.
    const juce::String hostile[] = {
        R"(<QuorrelVantles><PARAM id="gain" value="nan"/><PARAM id="tone" value="inf"/><PARAM id="drive" value="-inf"/></QuorrelVantles>)",
        R"(<QuorrelVantles><PARAM id="gain" value="1e400"/><PARAM id="species" value="-99999999"/><PARAM id="time" value="abc"/></QuorrelVantles>)",
        R"(<QuorrelVantles uiLanguage="" birdID=""><PARAM id="species" value="1e30"/><PARAM id="release" value="-5"/></QuorrelVantles>)",
        R"(<QuorrelVantles><PARAM/><PARAM id=""/><PARAM id="gain"/><NOT_A_PARAM id="gain" value="2"/></QuorrelVantles>)",
    };

    // The fixed seed gives the same sequence of blobs on every run, so a failure can be repeated.
    std::mt19937 random (1234);
    std::vector<juce::MemoryBlock> blobs;
    for (const auto& xml : hostile)
        blobs.push_back (stateFromXml (xml));
    for (int i = 0; i < 3000; ++i)
    {
        // Every third blob starts from a hostile state, the others from the good one. As 3 and 4
        // share no factor, each kind of damage meets both: i = 0 truncates hostile[0] and i = 4
        // truncates the good state. hostile[i % 4] uses the same remainder as the switch, so a
        // given kind of damage meets the same hostile text each time.
        auto blob = (i % 3 == 0) ? stateFromXml (hostile[(size_t) i % 4]) : good;
        const auto size = blob.getSize();
        switch (i % 4)
        {
            // The + 1 lets the new size reach the full length, so the range runs from an empty
            // block to an uncut one.
            case 0: blob.setSize ((size_t) random() % (size + 1)); break;                        // truncated
            case 1: for (int f = 0; f < 4; ++f) blob[(size_t) random() % size] ^= (char) (1 << (random() % 8)); break; // bit flips
            case 2: for (size_t b = 0; b < size; ++b) blob[b] = (char) random(); break;         // junk
            // The first eight bytes hold the two numbers of the header. Skipping them keeps the
            // block readable as XML text, so the change reaches the parser or the values. 19 is
            // the length of the character list without its closing zero.
            default: blob[8 + (size_t) random() % (size - 8)] = "0123456789.-eE\"<>/ "[random() % 19]; break; // a changed character
        }
        blobs.push_back (blob);
    }

    // One processor takes all 3004 blobs in a row, so a bad value left by one would still be there
    // to upset a later restore.
    for (const auto& blob : blobs)
    {
        restore (processor, blob);
        for (auto* param : processor.getParameters())
        {
            const auto value = param->getValue();
            // Hosts expect normalised values from 0 to 1. The isfinite() test gives "not a number"
            // and infinity an explicit check of their own.
            ASSERT_TRUE (std::isfinite (value) && value >= 0.0f && value <= 1.0f) << param->getName (100);
        }
        const auto language = processor.getUiLanguageIndex();
        ASSERT_TRUE (language >= 0 && language < LanguageCatalogue::get().size());
    }

    // A fresh processor shows what the good state should look like. The one that went through all
    // the blobs must end with the same 14 values, which proves that none of them left a lasting
    // mark on the parameters.
    VantlesProcessor reference;
    restore (reference, good);
    restore (processor, good);
    EXPECT_FLOAT_EQ (valueOf (processor, "echo"), 0.4f);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ (processor.getParameters()[i]->getValue(), reference.getParameters()[i]->getValue()) << i;
    EXPECT_EQ (processor.getUiLanguageIndex(), reference.getUiLanguageIndex());
}
