/*
 * Starts a program with fork and exec and ends it on request, with pid as the one piece of state.
 * The constructor sets pid, reap() collects the ended child and resets pid to -1, and isRunning()
 * and stop() both go through reap(). A failed fork leaves pid at -1, so the object counts as not
 * running.
 */
#include "SpawnedProgram.h"

#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
std::string nameOf (const std::string& assignment)
{
    return assignment.substr (0, assignment.find ('='));
}

std::vector<std::string> environmentWith (const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string variable (*entry);
        bool replaced = false;
        for (const auto& o : overrides)
            replaced = replaced || nameOf (o) == nameOf (variable);
        if (! replaced)
            result.push_back (variable);
    }
    result.insert (result.end(), overrides.begin(), overrides.end());
    return result;
}

std::vector<char*> pointersTo (std::vector<std::string>& strings)
{
    // The pointers borrow the strings' own buffers, so the vector must stay alive and unchanged
    // until exec.
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back (s.data());
    pointers.push_back (nullptr);
    return pointers;
}
} // namespace

SpawnedProgram::SpawnedProgram (const std::vector<std::string>& argv,
                                const std::vector<std::string>& environmentOverrides,
                                const std::string& logFile)
{
    // Everything the child needs is built before fork: between fork and exec a threaded
    // program may only make async-signal-safe calls.
    auto arguments = argv;
    auto environment = environmentWith (environmentOverrides);
    auto argumentPointers = pointersTo (arguments);
    auto environmentPointers = pointersTo (environment);
    const auto parent = getpid();

    pid = fork();
    if (pid != 0)
        return;

    prctl (PR_SET_PDEATHSIG, SIGKILL);
    // Had the test ended before prctl took effect, no death signal would come; a changed parent
    // reveals that.
    if (getppid() != parent)
        _exit (127);
    const int log = open (logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0)
    {
        dup2 (log, STDOUT_FILENO);
        dup2 (log, STDERR_FILENO);
    }
    // argv[0] is looked up on the test's own PATH; an overridden PATH reaches only the started
    // program.
    execvpe (argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    _exit (127);
}

SpawnedProgram::~SpawnedProgram() { stop(); }

bool SpawnedProgram::reap (bool wait)
{
    if (pid <= 0)
        return true;
    int status = 0;
    const auto result = waitpid (pid, &status, wait ? 0 : WNOHANG);
    if (result == 0)
        return false;
    // A reaped pid may be given to another process, so it is forgotten here and must not be
    // signalled again.
    pid = -1;
    return true;
}

bool SpawnedProgram::isRunning() { return ! reap (false); }

void SpawnedProgram::stop (std::chrono::milliseconds grace)
{
    if (! isRunning())
        return;
    kill (pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    if (isRunning())
    {
        // SIGKILL cannot be caught or ignored, so the blocking reap that follows needs no time
        // limit.
        kill (pid, SIGKILL);
        reap (true);
    }
}
