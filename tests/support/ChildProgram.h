#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

namespace fixture
{
/** A program that a test starts as a launcher or a shell would: by file name, looked up through
    the PATH of its own environment when the name has no slash, with argv[0] being that name, in
    a working folder and with environment variables of the test's choosing, its output going to a
    log file when one is named. A program still running when the object goes is killed, and it
    is killed too should the test program die first. */
class ChildProgram
{
public:
    ChildProgram (const juce::String& file, const juce::StringArray& arguments,
                  const juce::StringPairArray& environmentChanges, const juce::File& workingFolder,
                  const juce::File& logFile = {});
    ~ChildProgram();

    bool isRunning();

    /** Asks the program to end (SIGTERM), waits up to graceMs for it, and kills it after that. */
    void stop (int graceMs);

    /** Waits up to timeoutMs for the program to end: its exit code, or -1 when it was killed by a
        signal, did not start, or is still running (it is then killed). */
    int waitForExit (int timeoutMs);

private:
    pid_t pid = -1;
    int exitCode = -1;

    JUCE_DECLARE_NON_COPYABLE (ChildProgram)
};
} // namespace fixture
