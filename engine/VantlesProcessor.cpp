/*
 * Sets up the instrument and answers the host's queries about name, programs, buses and editor.
 * Construction is a chain: the shared bank supplies the species names for the parameter layout,
 * the parameter tree then yields the value pointers kept in params, and each recording gets its
 * loop points. startVoice later reads the bank and those loop points by the same species index.
 * Listening to keyboardState starts last and ends in the destructor.
 */
#include "engine/VantlesProcessor.h"

#include "editor/VantlesEditor.h"
#include "engine/SpeciesParameter.h"

namespace
{
const juce::String productName { "Quorrel Vantles" };
const juce::String missingBankChoice { "Banco de aves ausente" };
const juce::String defaultSpeciesId { "ramphastos-toco" };
} // namespace

// bank must stay declared before apvts in the class: members initialise in declaration order, and
// the layout dereferences bank.
VantlesProcessor::VantlesProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      bank (BirdBank::getShared()),
      apvts (*this, nullptr, "QuorrelVantles", createParameterLayout (*bank)),
      languageFile (makeLanguageFilePath())
{
    // Bend is a factor on the playback step, so the zeros from the declaration would hold every
    // voice at one position.
    for (auto& bend : pitchBend)
        bend = 1.0;

    uiLanguageIndex = chooseStartupLanguage();

    // Slot 0 is the species; the float parameter at index i of parameterSpecs sits at i + 1, so
    // index 2 lands in params[3].
    params[0] = apvts.getRawParameterValue ("species");
    for (size_t i = 0; i < parameterSpecs.size(); ++i)
        params[i + 1] = apvts.getRawParameterValue (parameterSpecs[i].id);

    // The null past the last recording ends the loop. One entry per recording, in bank order, is
    // required because startVoice indexes loopPoints without a bounds check.
    for (int i = 0; const auto* recording = bank->getSample (i); ++i)
        loopPoints.push_back (findLoopPoints (*recording));

    for (auto& override : ccOverride)
        override = -1.0f;

    keyboardState.addListener (this);
}

VantlesProcessor::~VantlesProcessor()
{
    keyboardState.removeListener (this);
}

juce::AudioProcessorValueTreeState::ParameterLayout VantlesProcessor::createParameterLayout (const BirdBank& birdBank)
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    auto choices = birdBank.getDisplayNames();
    if (choices.isEmpty())
        choices.add (missingBankChoice);

    // Index 0 is the default both when the toucan sits first and when the bank lacks it.
    const auto defaultSpecies = juce::jmax (0, birdBank.indexOfId (defaultSpeciesId));
    layout.add (std::make_unique<SpeciesParameter> (choices, defaultSpecies));

    for (const auto& spec : parameterSpecs)
        layout.add (std::make_unique<juce::AudioParameterFloat> (
            juce::ParameterID { spec.id, spec.versionHint }, juce::String::fromUTF8 (spec.name),
            juce::NormalisableRange<float> (spec.minValue, spec.maxValue), spec.defaultValue));

    return layout;
}

const juce::String VantlesProcessor::getName() const { return productName; }
bool VantlesProcessor::acceptsMidi() const { return true; }
bool VantlesProcessor::producesMidi() const { return false; }
bool VantlesProcessor::hasEditor() const { return true; }
int VantlesProcessor::getNumPrograms() { return 1; }
int VantlesProcessor::getCurrentProgram() { return 0; }
void VantlesProcessor::setCurrentProgram (int) {}

// A program without a name fails VST3 validation and shows as an empty entry in hosts' program
// lists, so the single program carries the instrument's name.
const juce::String VantlesProcessor::getProgramName (int) { return productName; }
void VantlesProcessor::changeProgramName (int, const juce::String&) {}

bool VantlesProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    // Any input channel is refused, and so is a disabled output, which is neither mono nor stereo.
    return layouts.getMainInputChannelSet().size() == 0
        && (output == juce::AudioChannelSet::stereo() || output == juce::AudioChannelSet::mono());
}

juce::AudioProcessorEditor* VantlesProcessor::createEditor()
{
    return new VantlesEditor (*this, juce::KeyPress::isKeyCurrentlyDown);
}

juce::String VantlesProcessor::getSpeciesScientificName (int index) const
{
    // An index without a recording gives an empty string.
    if (const auto* recording = bank->getSample (index))
        return recording->scientific;
    return {};
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VantlesProcessor();
}
