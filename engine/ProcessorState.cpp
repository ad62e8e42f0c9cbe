// The processor's state as the host stores it, and the user-interface language with its file.
#include "engine/VantlesProcessor.h"

#include "bank/LanguageCatalogue.h"
#include "bank/NestingDepth.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Larger files are not a route someone chose, so they are not read at all.
constexpr juce::int64 maxLanguageFileBytes = 128;

juce::File userSettingsFolder()
{
   #if JUCE_LINUX || JUCE_BSD
    // JUCE reads ~/.config without looking at XDG_CONFIG_HOME, which Linux desktops honour.
    if (const char* configHome = std::getenv ("XDG_CONFIG_HOME"))
        if (juce::File::isAbsolutePath (juce::String::fromUTF8 (configHome)))
            return juce::File (juce::String::fromUTF8 (configHome));
   #endif
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}
} // namespace

juce::File VantlesProcessor::makeLanguageFilePath()
{
    return userSettingsFolder().getChildFile ("Trelvik Company").getChildFile ("Quorrel Vantles").getChildFile ("language.txt");
}

int VantlesProcessor::chooseStartupLanguage() const
{
    const auto& catalogue = LanguageCatalogue::get();
    if (languageFile.existsAsFile() && languageFile.getSize() <= maxLanguageFileBytes)
        if (const auto stored = catalogue.find (languageFile.loadFileAsString().trim()); stored >= 0)
            return stored;
    return catalogue.findSystemDefault();
}

int VantlesProcessor::getUiLanguageIndex() const
{
    return uiLanguageIndex.load();
}

void VantlesProcessor::setUiLanguage (const juce::String& code)
{
    const auto& catalogue = LanguageCatalogue::get();
    const auto index = catalogue.find (code);
    if (index < 0)
        return;

    const auto previous = uiLanguageIndex.exchange (index);

    // Written even when the language is unchanged, so the file always holds the last choice.
    if (languageFile != juce::File() && languageFile.getParentDirectory().createDirectory().wasOk())
        languageFile.replaceWithText (catalogue.getOption (index).route, false, false, "\r\n");

    if (index != previous)
        updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withNonParameterStateChanged (true));
}

void VantlesProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto tree = apvts.copyState();
    tree.setProperty ("uiLanguage", LanguageCatalogue::get().getOption (uiLanguageIndex.load()).route, nullptr);

    if (const auto* recording = bank->getSample (juce::roundToInt (params[0]->load())))
        tree.setProperty ("birdID", recording->id, nullptr);

    if (const auto xml = tree.createXml())
        copyXmlToBinary (*xml, destData);
}

void VantlesProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Refused before JUCE's parser sees it when it nests deeper than a state ever does: the
    // parser recurses once per level and a crafted blob would overflow the stack.
    if (data == nullptr || sizeInBytes <= 0 || ! nesting::xmlWithinDepth (static_cast<const char*> (data), (size_t) sizeInBytes))
        return;
    const auto xml = getXmlFromBinary (data, sizeInBytes);
    // Compared exactly: JUCE's tag test ignores case, and a tree restored under another spelling
    // would write that spelling into every later save.
    if (xml == nullptr || xml->getTagName() != apvts.state.getType().toString())
        return;

    auto tree = juce::ValueTree::fromXml (*xml);

    if (const auto language = LanguageCatalogue::get().find (tree["uiLanguage"].toString()); language >= 0)
        uiLanguageIndex.store (language);

    // The species is found again by its id, so a project survives a reordered bank. A state
    // without an id keeps its saved index: looking up an empty id would find any record that
    // lacks one.
    const auto birdId = tree["birdID"].toString();
    if (const auto bird = birdId.isEmpty() ? -1 : bank->indexOfId (birdId); bird >= 0)
        for (auto child : tree)
            if (child["id"].toString() == "species")
                child.setProperty ("value", bird, nullptr);

    // A state from before the second set of parameters existed restores them to their defaults,
    // not to whatever this processor holds now.
    for (size_t row = pVowel; row < parameterSpecs.size(); ++row)
    {
        const auto& spec = parameterSpecs[row];
        if (! tree.getChildWithProperty ("id", spec.id).isValid())
        {
            juce::ValueTree param ("PARAM");
            param.setProperty ("id", spec.id, nullptr).setProperty ("value", spec.defaultValue, nullptr);
            tree.appendChild (param, nullptr);
        }
    }

    replaceNonFiniteValues (tree);
    apvts.replaceState (tree);
}

void VantlesProcessor::replaceNonFiniteValues (juce::ValueTree& tree) const
{
    // The tree clamps values into range but passes NaN and infinity through, which would reach
    // the engine; a value that is no number restores the parameter's default instead.
    for (auto child : tree)
    {
        auto* param = apvts.getParameter (child["id"].toString());
        if (param == nullptr || std::isfinite ((double) child["value"]))
            continue;
        child.setProperty ("value", param->convertFrom0to1 (param->getDefaultValue()), nullptr);
    }
}
