// Lets the window tests run on a bare X server (Xvfb without a window manager).
//
// JUCE 7 looks a few window-manager atoms ("WM_PROTOCOLS", "WM_STATE", ...) up without creating
// them and then uses them as property names of every window it puts on the desktop. On a server
// where no window manager has created them the lookups give 0, the server answers BadAtom and
// Xlib's default error handler ends the program. This does what a window manager would have done, before JUCE opens
// its connection, and keeps the connection open so that the server, which resets when its last
// client leaves, does not forget the atoms again.
//
// Kept free of JUCE headers: Xlib's macros (None, Bool, Status) clash with JUCE's names.
#include <X11/Xlib.h>

#include <initializer_list>

namespace
{
struct WindowManagerAtoms
{
    WindowManagerAtoms()
    {
        display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return; // no display: the tests that need one say so themselves

        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                  "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                  "_NET_WM_STATE_HIDDEN" })
            XInternAtom (display, name, False);
        XSync (display, False);
    }

    ~WindowManagerAtoms()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* display = nullptr;
};

const WindowManagerAtoms windowManagerAtoms;
} // namespace
