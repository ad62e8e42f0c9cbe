#pragma once

// Reaches a program's top-level window on the X display, as a window manager would.
// Kept free of JUCE headers: Xlib's macros clash with JUCE's names.
namespace xwindow
{
/** The first mapped top-level window whose title is title, or 0 when there is none (or no display). */
unsigned long findMapped (const char* title);

/** Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW). */
bool askToClose (unsigned long window);
} // namespace xwindow
