/*
 * Drives the pointer and looks up windows by running xdotool through the shell and reading its
 * text output or exit status. findWindow() gives the screen position from which a caller works out
 * a point for pressAt() or clickAt(). A press holds the button down until release() is called.
 */
#include "WindowDriver.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
std::string outputOf (const std::string& command)
{
    std::string output;
    if (auto* pipe = popen (command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets (buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose (pipe);
    }
    return output;
}

// Closes the quote around each apostrophe and reopens it: it's becomes 'it'\''s'.
std::string shellQuoted (const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string ("'\\''") : std::string (1, c);
    return quoted + "'";
}

// Takes the number from the line that starts with the name and "=", so WIDTH=800 gives 800; -1
// when no line does.
int valueOf (const std::string& shellAssignments, const std::string& name)
{
    std::istringstream lines (shellAssignments);
    for (std::string line; std::getline (lines, line);)
        if (line.rfind (name + "=", 0) == 0)
            return std::atoi (line.c_str() + name.size() + 1);
    return -1;
}
} // namespace

namespace windowdriver
{
std::optional<Geometry> findWindow (const std::string& title)
{
    std::istringstream ids (outputOf ("xdotool search --onlyvisible --name "
                                      + shellQuoted ("^" + title + "$") + " 2>/dev/null"));
    std::string id;
    if (! (ids >> id))
        return std::nullopt;
    const auto shell = outputOf ("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
    Geometry g { valueOf (shell, "X"), valueOf (shell, "Y"), valueOf (shell, "WIDTH"), valueOf (shell, "HEIGHT") };
    // Failed commands leave no output, so the sizes are -1 and end here too.
    if (g.width <= 0 || g.height <= 0)
        return std::nullopt;
    return g;
}

bool pressAt (int x, int y)
{
    const auto command = "xdotool mousemove " + std::to_string (x) + " " + std::to_string (y) + " mousedown 1";
    return std::system (command.c_str()) == 0;
}

bool release() { return std::system ("xdotool mouseup 1") == 0; }

bool clickAt (int x, int y) { return pressAt (x, y) && release(); }
} // namespace windowdriver
