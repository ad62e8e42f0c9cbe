// The standalone program on a JACK server of the test's own, with JACK's dummy driver: it offers
// its outputs there, connects them to the device chosen in its settings, and a note played from
// its window sounds on them. The program gets a home of its own whose settings select JACK, so
// the person's own JACK set-up and settings are never used.
#include "JackListener.h"
#include "ChildProgram.h"
#include "WindowDriver.h"

#include "editor/EditorLayout.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using namespace std::chrono_literals;

const std::string programName = "Quorrel Vantles";

// JUCE's document window around a resizable editor: a 4-pixel border on every side and, inside
// the top one, its own 26-pixel title bar.
constexpr int windowBorder = 4;
constexpr int titleBarHeight = 26;
// The close button sits at the title bar's right end.
constexpr int closeButtonInset = 12;

bool waitFor (const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for (50ms);
    }
}

/** The settings file JUCE's standalone reads at start: the JACK device type, playing to the
    dummy driver's "system" ports. */
void writeJackSettings (const juce::File& home)
{
    const auto settings = home.getChildFile (".config").getChildFile (programName + ".settings");
    ASSERT_TRUE (settings.getParentDirectory().createDirectory());
    ASSERT_TRUE (settings.replaceWithText (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<PROPERTIES>\n"
        "  <VALUE name=\"audioSetup\">\n"
        "    <DEVICESETUP deviceType=\"JACK\" audioOutputDeviceName=\"system\" audioInputDeviceName=\"\"/>\n"
        "  </VALUE>\n"
        "</PROPERTIES>\n"));
}

class StandaloneOnJack : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "the test needs an X display (run it under xvfb-run)";
        ASSERT_TRUE (folder.createDirectory());
        juce::StringPairArray environment;
        environment.set ("JACK_NO_AUDIO_RESERVATION", "1");
        environment.set ("JACK_NO_START_SERVER", "1");

        jackd = std::make_unique<fixture::ChildProgram> (
            "jackd", juce::StringArray { "--no-realtime", "--name", serverName.c_str(), "--silent",
                                         "-d", "dummy", "--capture", "0", "--playback", "2" },
            environment, folder, folder.getChildFile ("jackd.log"));
        ASSERT_TRUE (waitFor ([this] { return connectListener() || ! jackd->isRunning(); }, 20s));
        ASSERT_NE (listener, nullptr) << "no JACK server " << serverName << " came up (is jackd installed?); see "
                                      << logPath ("jackd.log");

        const auto home = folder.getChildFile ("home");
        writeJackSettings (home);
        environment.set ("JACK_DEFAULT_SERVER", serverName);
        environment.set ("HOME", home.getFullPathName());
        environment.set ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName());
        environment.set ("LC_ALL", "C.UTF-8");
        environment.set ("LANG", "C.UTF-8");
        environment.set ("LANGUAGE", "");
        program = std::make_unique<fixture::ChildProgram> (QV_STANDALONE_PROGRAM, juce::StringArray {}, environment,
                                                           folder, folder.getChildFile ("standalone.log"));
    }

    void TearDown() override
    {
        listener.reset();
        if (program != nullptr)
        {
            closeWindow();
            program->stop (5000);
        }
        // A server that is killed keeps its place in JACK's table of servers, which has room for
        // only a few, so it is given time to end on its own.
        if (jackd != nullptr)
            jackd->stop (15000);
        // The logs stay for a failed test, whose messages name them.
        if (! HasFailure())
            folder.deleteRecursively();
    }

    /** Quits the program as a user does, through its window's close button, so that it leaves
        the JACK server in order. */
    void closeWindow()
    {
        if (const auto window = windowdriver::findWindow (programName))
            if (windowdriver::clickAt (window->x + window->width - closeButtonInset, window->y + closeButtonInset))
                waitFor ([this] { return ! program->isRunning(); }, 15s);
    }

    bool connectListener()
    {
        listener = std::make_unique<JackListener> (serverName);
        if (! listener->isOpen())
            listener.reset();
        return listener != nullptr;
    }

    std::vector<std::string> programOutputs() const { return listener->audioOutputsOf (programName); }

    std::string logPath (const char* name) const
    {
        return folder.getChildFile (name).getFullPathName().toStdString();
    }

    JackListener::Level levelOver (std::chrono::milliseconds span)
    {
        listener->takeLevel();
        std::this_thread::sleep_for (span);
        return listener->takeLevel();
    }

    // JACK frees a dead server's entry in its table only for a server of the same name, so each
    // build of the test keeps one name, taken from where the test program lies.
    const std::string serverName = "vantles-" + juce::String::toHexString (
        juce::String (std::filesystem::read_symlink ("/proc/self/exe").string()).hashCode()).toStdString();
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("vantles-jack-test", "");
    std::unique_ptr<fixture::ChildProgram> jackd, program;
    std::unique_ptr<JackListener> listener;
};

TEST_F (StandaloneOnJack, OffersStereoOutputsConnectedToTheChosenDevice)
{
    ASSERT_TRUE (waitFor ([this] { return programOutputs().size() == 2 || ! program->isRunning(); }, 60s));
    ASSERT_TRUE (program->isRunning()) << "see " << logPath ("standalone.log");

    const auto outputs = programOutputs();
    ASSERT_EQ (outputs, (std::vector<std::string> { programName + ":out_1", programName + ":out_2" }));
    // The program registers its ports first and connects them once it runs.
    const std::vector<std::vector<std::string>> wanted { { "system:playback_1" }, { "system:playback_2" } };
    const auto connections = [&] { return std::vector { listener->connectionsOf (outputs[0]),
                                                        listener->connectionsOf (outputs[1]) }; };
    waitFor ([&] { return connections() == wanted; }, 10s);
    EXPECT_EQ (connections(), wanted);
}

TEST_F (StandaloneOnJack, PreviewButtonSoundsOnBothOutputs)
{
    ASSERT_TRUE (waitFor ([this] { return programOutputs().size() == 2 || ! program->isRunning(); }, 60s));
    ASSERT_TRUE (listener->listenTo (programOutputs()));

    std::optional<windowdriver::Geometry> window;
    ASSERT_TRUE (waitFor ([&] { return (window = windowdriver::findWindow (programName)).has_value(); }, 30s))
        << "the program's window never showed";
    // The window appears before its first paint; a user would not press it that early either.
    std::this_thread::sleep_for (500ms);

    const auto before = levelOver (500ms);
    ASSERT_GT (before.frames, 0) << "the server never ran the program's outputs";
    EXPECT_LT (before.peak[0], 1.0e-4f);
    EXPECT_LT (before.peak[1], 1.0e-4f);

    const int editorWidth = window->width - 2 * windowBorder;
    const int editorHeight = window->height - 2 * windowBorder - titleBarHeight;
    const auto button = computeEditorLayout (editorWidth, editorHeight, false).preview.getCentre();
    ASSERT_TRUE (windowdriver::pressAt (window->x + windowBorder + button.x,
                                        window->y + windowBorder + titleBarHeight + button.y));
    JackListener::Level held;
    const bool sounded = waitFor ([&]
    {
        const auto level = listener->takeLevel();
        for (size_t i = 0; i < held.peak.size(); ++i)
            held.peak[i] = std::max (held.peak[i], level.peak[i]);
        held.nonFinite += level.nonFinite;
        return held.peak[0] > 0.01f && held.peak[1] > 0.01f;
    }, 10s);
    windowdriver::release();

    EXPECT_TRUE (sounded) << "peaks while the preview was held: " << held.peak[0] << ", " << held.peak[1];
    EXPECT_EQ (held.nonFinite, 0);
}
} // namespace
