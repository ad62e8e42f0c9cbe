// Placeholder state and language handling until the language catalogue lands: the parameters
// round-trip through the tree, and the language stays at the first catalogue entry.
#include "engine/VantlesProcessor.h"

juce::File VantlesProcessor::makeLanguageFilePath()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Trelvik Company").getChildFile ("Quorrel Vantles").getChildFile ("language.txt");
}
int VantlesProcessor::chooseStartupLanguage() const { return 0; }
int VantlesProcessor::getUiLanguageIndex() const { return uiLanguageIndex.load(); }
void VantlesProcessor::setUiLanguage (const juce::String&) {}
void VantlesProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}
void VantlesProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        if (xml->hasTagName (apvts.state.getType()))
            apvts.replaceState (juce::ValueTree::fromXml (*xml));
}
