/*
 * Runs a child process for a test and keeps its exit code. The constructor prepares arguments and
 * environment, forks, and lets the child set up its log, folder and PATH before exec. Afterwards
 * isRunning() polls the child without blocking and records how it ended, and waitForExit() repeats
 * that poll until the child ends or the time is up. stop() and the destructor both finish through
 * waitForExit().
 */
#include "ChildProgram.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fixture
{
namespace
{
std::vector<std::string> environmentWith (const juce::StringPairArray& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const auto name = juce::String::fromUTF8 (*entry).upToFirstOccurrenceOf ("=", false, false);
        if (! changes.containsKey (name))
            entries.emplace_back (*entry);
    }
    // A change to an empty value still sets the variable: LANGUAGE with "" becomes "LANGUAGE=".
    for (const auto& name : changes.getAllKeys())
        entries.push_back ((name + "=" + changes[name]).toStdString());
    return entries;
}

std::vector<char*> pointersTo (std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back (s.data());
    pointers.push_back (nullptr);
    return pointers;
}
} // namespace

ChildProgram::ChildProgram (const juce::String& file, const juce::StringArray& arguments,
                            const juce::StringPairArray& environmentChanges, const juce::File& workingFolder,
                            const juce::File& logFile)
{
    // Everything the child needs is made before fork: between fork and exec it only changes
    // folder, swaps its environment and execs.
    std::vector<std::string> args { file.toStdString() };
    for (const auto& argument : arguments)
        args.push_back (argument.toStdString());
    auto argv = pointersTo (args);
    auto environment = environmentWith (environmentChanges);
    auto envp = pointersTo (environment);
    const auto folder = workingFolder.getFullPathName().toStdString();
    const auto log = logFile.getFullPathName().toStdString();

    // Taken before fork, so that the child can tell whether its parent is still the test when
    // prctl has taken effect.
    const auto parent = getpid();
    pid = fork();
    if (pid == 0)
    {
        // The program ends with the test, however the test ends: a test runner waits on its
        // output for as long as any child keeps it open.
        prctl (PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit (127);
        // Without a log file the child keeps the test's own output streams.
        if (! log.empty())
        {
            const int output = open (log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output >= 0)
            {
                dup2 (output, STDOUT_FILENO);
                dup2 (output, STDERR_FILENO);
            }
        }
        if (chdir (folder.c_str()) == 0)
        {
            environ = envp.data(); // execvp searches the PATH of this new environment
            execvp (argv[0], argv.data());
        }
        // Reached when the folder cannot be entered or exec fails, so both show up as exit code
        // 127, whereas a failed fork leaves exitCode at -1.
        _exit (127);
    }
}

ChildProgram::~ChildProgram()
{
    // A zero timeout kills a running program at once, with no SIGTERM before it.
    if (isRunning())
        waitForExit (0);
}

bool ChildProgram::isRunning()
{
    if (pid <= 0)
        return false;

    int status = 0;
    if (waitpid (pid, &status, WNOHANG) != pid)
        return true;

    // An exit status can be collected only once, so it is kept for later waitForExit() calls;
    // death by a signal counts as -1.
    exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    // With pid at 0 later calls return early; kill() on 0 would signal the test's own process
    // group.
    pid = 0;
    return false;
}

void ChildProgram::stop (int graceMs)
{
    if (! isRunning())
        return;
    kill (pid, SIGTERM);
    waitForExit (graceMs);
}

int ChildProgram::waitForExit (int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (isRunning())
    {
        if (juce::Time::getMillisecondCounter() >= deadline)
        {
            kill (pid, SIGKILL);
            // The killed child is collected here, so that it does not stay behind as a zombie.
            waitpid (pid, nullptr, 0);
            pid = 0;
            return -1;
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
    return exitCode;
}
} // namespace fixture
