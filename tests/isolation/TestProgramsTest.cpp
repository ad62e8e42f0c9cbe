// Test programs run by hand, outside CTest, with the HOME and XDG_CONFIG_HOME of the person running
// them: the settings found there (here a language file the person chose) must come out untouched,
// and nothing may be added. Each program runs as a copy in a folder of its own, so the bank files
// that its cases write beside it never meet those of the same program run by CTest.
#include "BankFixture.h"
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr int runTimeoutMs = 300000; // generous: only a program that hangs reaches it

/** Every file and folder under root, by relative path, with the contents of the files. */
std::map<juce::String, juce::String> snapshot (const juce::File& root)
{
    std::map<juce::String, juce::String> entries;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*", juce::File::findFilesAndDirectories))
    {
        const auto& file = entry.getFile();
        entries[file.getRelativePathFrom (root)] = file.isDirectory() ? "<folder>" : file.loadFileAsString();
    }
    return entries;
}
} // namespace

TEST (TestPrograms, LeaveTheSettingsOfThePersonRunningThemAlone)
{
    const char* programs[] = { VANTLES_STATE_TESTS, VANTLES_EDITOR_TESTS };
    for (const auto* path : programs)
    {
        const juce::File program { juce::String::fromUTF8 (path) };
        SCOPED_TRACE (program.getFileName().toStdString());

        fixture::TempFolder home, place;
        const auto config = home.folder.getChildFile (".config");
        const auto languageFile = config.getChildFile ("Trelvik Company/Quorrel Vantles/language.txt");
        ASSERT_TRUE (languageFile.getParentDirectory().createDirectory() && languageFile.replaceWithText ("fr"));
        const auto before = snapshot (home.folder);

        const auto copy = place.folder.getChildFile (program.getFileName());
        ASSERT_TRUE (program.copyFileTo (copy) && copy.setExecutePermission (true));
        juce::StringPairArray environment;
        environment.set ("HOME", home.folder.getFullPathName());
        environment.set ("XDG_CONFIG_HOME", config.getFullPathName());
        fixture::ChildProgram run (copy.getFullPathName(), { "--gtest_brief=1" }, environment, place.folder);
        EXPECT_EQ (run.waitForExit (runTimeoutMs), 0);

        EXPECT_EQ (snapshot (home.folder), before);
    }
}
