#include "ProgramWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace xwindow
{
namespace
{
// Windows come and go on the shared display while the test looks at them (the program replaces
// its own window while it sets up; other tests open theirs), so a request may name a window that
// is already gone. Xlib's default handler would end the whole test program on that error, and
// leave the program under test running without its parent.
int ignoreError (Display*, XErrorEvent*)
{
    return 0;
}

/** One connection for the whole test program; BareXServer.cpp keeps the server's atoms alive. */
Display* display()
{
    static Display* const connection = []
    {
        XSetErrorHandler (ignoreError);
        return XOpenDisplay (nullptr);
    }();
    return connection;
}

bool hasTitle (Display* d, Window w, const char* title)
{
    // JUCE writes the title as UTF-8 text, which XFetchName does not return; the bytes compare.
    XTextProperty name {};
    if (XGetWMName (d, w, &name) == 0 || name.value == nullptr)
        return false;
    const bool same = name.format == 8 && name.nitems == std::strlen (title)
                   && std::memcmp (name.value, title, name.nitems) == 0;
    XFree (name.value);
    return same;
}

bool isMapped (Display* d, Window w)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes (d, w, &attributes) != 0 && attributes.map_state == IsViewable;
}
} // namespace

unsigned long findMapped (const char* title)
{
    auto* d = display();
    if (d == nullptr)
        return 0;

    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree (d, DefaultRootWindow (d), &root, &parent, &children, &count) != 0)
    {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            if (hasTitle (d, children[i], title) && isMapped (d, children[i]))
                found = children[i];
        if (children != nullptr)
            XFree (children);
    }
    return found;
}

bool askToClose (unsigned long window)
{
    auto* d = display();
    if (d == nullptr || window == 0)
        return false;

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom (d, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent (d, window, False, NoEventMask, &event) != 0;
    XSync (d, False);
    return sent;
}
} // namespace xwindow
