/*
 * Checks what a VantlesProcessor presents to a host before any audio runs: its parameters, bus
 * layouts, fixed answers and the species list it builds from the bird bank. The bank is read while
 * the processor is constructed, so a test that needs one creates its BankBesideExecutable first
 * and keeps it in scope; without it the processor comes up with an empty bank. Processors alive
 * together share one bank, which matters wherever a test swaps the file.
 */
#include "BankFixture.h"
#include "engine/VantlesProcessor.h"

#include <gtest/gtest.h>

using namespace fixture;

namespace
{
// Puts the toucan in place of the name at that position, so the other birds keep their indices:
// position 1 gives Bubo bubo, Ramphastos toco, Pavo cristatus and so on. Position -1 matches no
// index and leaves the toucan out. count may be at most 6, the number of names.
std::vector<Record> birdsWithToucanAt (int position, int count = 5)
{
    const char* names[] = { "Bubo bubo", "Cygnus olor", "Pavo cristatus", "Alcedo atthis", "Corvus corax", "Rhea americana" };
    std::vector<Record> records;
    for (int i = 0; i < count; ++i)
        records.push_back (sineRecord (i == position ? "Ramphastos toco" : names[i]));
    return records;
}

// Relies on "species" being a choice parameter; with another type the cast yields null and the
// dereference is invalid.
juce::AudioParameterChoice& speciesParameter (VantlesProcessor& processor)
{
    return *dynamic_cast<juce::AudioParameterChoice*> (processor.apvts.getParameter ("species"));
}
} // namespace

TEST (ProcessorFrame, ParametersInOrderWithTheirRangesAndDefaults)
{
    BankBesideExecutable bank (makeBank (birdsWithToucanAt (1)));
    VantlesProcessor processor;
    const auto& params = processor.getParameters();
    ASSERT_EQ (params.size(), 14);

    auto& species = speciesParameter (processor);
    EXPECT_EQ (species.getParameterID(), "species");
    EXPECT_EQ (species.getName (100), "Especie");
    EXPECT_EQ (species.getVersionHint(), 1);

    // The rows are in host order, which is part of what is checked. Hint 1 belongs to species and
    // the first five rows, the same six parameters that the older state in ProcessorStateTest.cpp
    // contains; later additions carry 2. The literal "Car\xc3\xa1" "cter" is split because a hex
    // escape would otherwise swallow the following c as another digit.
    const struct { const char* id; const char* name; float min, max, def; int hint; } expected[] = {
        { "gain", "Salida", 0, 1, 0.8f, 1 },         { "tone", "Tono", 0, 1, 1, 1 },
        { "drive", "Saturacion", 0, 1, 0, 1 },       { "echo", "Eco", 0, 1, 0, 1 },
        { "space", "Espacio", 0, 1, 0, 1 },          { "vowel", "Vocal", 0, 1, 0.45f, 2 },
        { "voice", "Car\xc3\xa1" "cter", 0, 1, 0.5f, 2 }, { "glide", "Portamento", 0, 2, 0, 2 },
        { "vibrato", "Vibrato", 0, 1, 0, 2 },        { "time", "Tiempo de eco", 0.02f, 1.5f, 0.233f, 2 },
        { "feedback", "Repeticiones", 0, 0.85f, 0.36f, 2 }, { "attack", "Ataque", 0.002f, 1, 0.002f, 2 },
        { "release", "Liberaci\xc3\xb3n", 0.005f, 3, 0.045f, 2 },
    };

    for (int i = 0; i < 13; ++i)
    {
        const auto& row = expected[i];
        // Index 0 is the species choice, so row i describes parameter i + 1.
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (params[i + 1]);
        ASSERT_NE (param, nullptr) << row.id;
        EXPECT_EQ (param->getParameterID(), row.id);
        EXPECT_EQ (param->getName (100), juce::String::fromUTF8 (row.name));
        EXPECT_EQ (param->range.start, row.min) << row.id;
        EXPECT_EQ (param->range.end, row.max) << row.id;
        // No interval and a skew of 1 make each range continuous and linear: the normalised value
        // 0.5 of glide, which runs from 0 to 2, is exactly 1.
        EXPECT_EQ (param->range.interval, 0.0f) << row.id;
        EXPECT_EQ (param->range.skew, 1.0f) << row.id;
        EXPECT_FLOAT_EQ (param->get(), row.def) << row.id;
        EXPECT_EQ (param->getVersionHint(), row.hint) << row.id;
        EXPECT_TRUE (param->isAutomatable());
    }
}

TEST (ProcessorFrame, SpeciesChoicesFollowTheBank)
{
    // The toucan is the default species wherever it stands in the bank. In the last case it is
    // absent and the default falls back to index 0.
    const struct { int toucanAt; int expectedDefault; } cases[] = { { 3, 3 }, { 0, 0 }, { -1, 0 } };
    for (const auto& c : cases)
    {
        BankBesideExecutable bank (makeBank (birdsWithToucanAt (c.toucanAt)));
        VantlesProcessor processor;
        auto& species = speciesParameter (processor);
        EXPECT_EQ (species.choices.size(), 5);
        EXPECT_EQ (species.getIndex(), c.expectedDefault) << "toucan at " << c.toucanAt;
        EXPECT_EQ (processor.getSpeciesScientificName (c.expectedDefault), c.toucanAt >= 0 ? "Ramphastos toco" : "Bubo bubo");
        // With five birds, 5 is the first index past the end. Both it and -1 give an empty name
        // instead of reading outside the bank.
        EXPECT_EQ (processor.getSpeciesScientificName (5), "");
        EXPECT_EQ (processor.getSpeciesScientificName (-1), "");
    }
}

TEST (ProcessorFrame, AnEmptyBankOffersTheMissingBankEntry)
{
    VantlesProcessor processor; // no bank file beside the test program
    auto& species = speciesParameter (processor);
    // The choice parameter still gets one entry when there are no birds, so index 0 stays valid
    // for the host, but no scientific name stands behind it.
    EXPECT_EQ (species.choices, juce::StringArray ("Banco de aves ausente"));
    EXPECT_EQ (species.getIndex(), 0);
    EXPECT_EQ (processor.getSpeciesScientificName (0), "");
}

TEST (ProcessorFrame, BusLayouts)
{
    VantlesProcessor processor;
    using Set = juce::AudioChannelSet;
    // An instrument without audio input: the output must be mono or stereo, and an input bus is
    // accepted only when it is disabled. A missing output and a disabled one are both refused.
    const struct { juce::Array<Set> inputs, outputs; bool supported; } cases[] = {
        { {}, { Set::stereo() }, true },
        { {}, { Set::mono() }, true },
        { { Set::disabled() }, { Set::stereo() }, true },
        { { Set::stereo() }, { Set::stereo() }, false },
        { { Set::mono() }, { Set::mono() }, false },
        { {}, { Set::create5point1() }, false },
        { {}, {}, false },
        { {}, { Set::disabled() }, false },
    };
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses = c.inputs;
        layout.outputBuses = c.outputs;
        EXPECT_EQ (processor.isBusesLayoutSupported (layout), c.supported)
            << "in " << (c.inputs.isEmpty() ? juce::String ("none") : c.inputs[0].getDescription())
            << ", out " << (c.outputs.isEmpty() ? juce::String ("none") : c.outputs[0].getDescription());
    }

    // The default layout goes further than the accepted ones: it has no input bus at all, not even
    // a disabled one.
    EXPECT_EQ (processor.getBusCount (true), 0);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), Set::stereo());
}

TEST (ProcessorFrame, FixedAnswers)
{
    VantlesProcessor processor;
    EXPECT_EQ (processor.getName(), "Quorrel Vantles");
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_FALSE (processor.supportsMPE());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Quorrel Vantles");
    EXPECT_EQ (processor.getBypassParameter(), nullptr);

    // createPluginFilter() hands over a raw pointer that the caller owns, so the unique_ptr
    // deletes the processor.
    std::unique_ptr<juce::AudioProcessor> fromEntry (createPluginFilter());
    EXPECT_NE (dynamic_cast<VantlesProcessor*> (fromEntry.get()), nullptr);
}

TEST (ProcessorFrame, ProcessorsShareOneBankAndTheNextOneReloadsIt)
{
    auto first = std::make_unique<fixture::BankBesideExecutable> (makeBank (birdsWithToucanAt (0, 2)));
    auto a = std::make_unique<VantlesProcessor>();
    auto b = std::make_unique<VantlesProcessor>();
    EXPECT_EQ (a->bank.get(), b->bank.get());
    EXPECT_EQ (a->bank->size(), 2);

    // Both processors have to go before the replacement is loaded, because the bank they share
    // lives on while one of them holds it. The next processor then finds four birds, not the old
    // two, and its default follows the toucan to index 1.
    a.reset();
    b.reset();
    first.reset();
    BankBesideExecutable replaced (makeBank (birdsWithToucanAt (1, 4)));
    VantlesProcessor c;
    EXPECT_EQ (c.bank->size(), 4);
    EXPECT_EQ (dynamic_cast<juce::AudioParameterChoice*> (c.apvts.getParameter ("species"))->getIndex(), 1);
}
