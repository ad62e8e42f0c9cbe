#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

/** A program the test starts and always stops: its output goes to a log file, its environment is
    the test's own with some variables replaced, and it is killed with the test program should
    that die first, so no server or window outlives a test run. Not thread-safe. */
class SpawnedProgram
{
public:
    /** Starts argv[0], looked up on PATH. isRunning() is false when it could not be started. */
    SpawnedProgram (const std::vector<std::string>& argv,
                    const std::vector<std::string>& environmentOverrides,
                    const std::string& logFile);

    /** Stops the program as stop() does. */
    ~SpawnedProgram();

    bool isRunning();

    /** Asks the program to end (SIGTERM), kills it after the grace time and waits for it. */
    void stop (std::chrono::milliseconds grace = std::chrono::seconds (5));

    SpawnedProgram (const SpawnedProgram&) = delete;
    SpawnedProgram& operator= (const SpawnedProgram&) = delete;

private:
    bool reap (bool wait);

    pid_t pid = -1;
};
