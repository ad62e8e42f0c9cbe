// The built standalone program, started as a desktop launcher or a packaged install starts it: by
// its bare name through PATH, from a folder that is not its own. It must find the bank beside its
// own file all the same. What it found is read back from the state that it saves in its settings
// file when its window is closed: that state names the selected bird only when the bank held one.
#include "BankFixture.h"
#include "ChildProgram.h"
#include "OwnHome.h"
#include "ProgramWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_data_structures/juce_data_structures.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Generous: only a program that hangs reaches them.
constexpr int startTimeoutMs = 60000;
constexpr int quitTimeoutMs = 60000;

/** The processor state that the program saved in the settings file of the test's own home. */
std::unique_ptr<juce::XmlElement> savedProcessorState()
{
    const auto file = fixture::OwnHome::folder().getChildFile (".config/Quorrel Vantles.settings");
    if (! file.existsAsFile())
        return nullptr;

    juce::PropertiesFile settings (file, {});
    juce::MemoryBlock state;
    if (! state.fromBase64Encoding (settings.getValue ("filterState")) || state.isEmpty())
        return nullptr;
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
}
} // namespace

TEST (Standalone, StartedByNameThroughPathFindsItsBank)
{
    const juce::File program { juce::String::fromUTF8 (VANTLES_STANDALONE) };
    ASSERT_TRUE (program.getSiblingFile ("Quorrel Vantles.bank").existsAsFile()) << "the build puts the bank beside the program";
    ASSERT_TRUE (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty()) << "needs an X display (xvfb-run)";

    fixture::TempFolder elsewhere;
    juce::StringPairArray environment;
    environment.set ("PATH", program.getParentDirectory().getFullPathName() + ":"
                                 + juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin:/bin"));
    fixture::ChildProgram standalone (program.getFileName(), {}, environment, elsewhere.folder);

    unsigned long window = 0;
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) startTimeoutMs;
    while (window == 0 && standalone.isRunning() && juce::Time::getMillisecondCounter() < deadline)
    {
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
        window = xwindow::findMapped ("Quorrel Vantles");
    }
    ASSERT_NE (window, 0u) << "the program opened no window; " << (standalone.isRunning() ? "it is still running" : "it ended with " + std::to_string (standalone.waitForExit (0)));

    // A request that reaches the window while the program is still setting it up can go unseen,
    // and the program may replace the window meanwhile, so the request is repeated to the window
    // it shows now until the program quits, as a person would press the close button again.
    const auto quitDeadline = juce::Time::getMillisecondCounter() + (juce::uint32) quitTimeoutMs;
    while (standalone.isRunning() && juce::Time::getMillisecondCounter() < quitDeadline)
    {
        if (const auto shown = xwindow::findMapped ("Quorrel Vantles"); shown != 0)
            window = shown;
        xwindow::askToClose (window);
        for (int i = 0; i < 10 && standalone.isRunning(); ++i)
            std::this_thread::sleep_for (std::chrono::milliseconds (50));
    }
    ASSERT_EQ (standalone.waitForExit (0), 0) << "the program quits cleanly when its window is closed";

    const auto state = savedProcessorState();
    ASSERT_NE (state, nullptr) << "the program saved its state on quitting";
    EXPECT_EQ (state->getStringAttribute ("birdID"), "ramphastos-toco") << "the default species of the bank beside the program";
}
