#pragma once

#include <cstdint>
#include <vector>

namespace xwindow
{
/** Keeps an X window's contents in storage of their own for as long as it lives (the Composite
    extension's redirection), so that they can be read whatever other windows lie over it: the
    tests of several programs share one display. */
class WindowContents
{
public:
    explicit WindowContents (void* nativeWindow);
    ~WindowContents();

    /** Whether the window's contents are kept: false without a display or the extension. */
    bool isKept() const { return kept; }

    /** The pixels of an area of the window, row by row, each as 0x00RRGGBB, once the server has
        handled every earlier request; empty when they cannot be read. */
    std::vector<std::uint32_t> read (int x, int y, int width, int height) const;

    WindowContents (const WindowContents&) = delete;
    WindowContents& operator= (const WindowContents&) = delete;

private:
    void* display = nullptr;
    unsigned long window = 0;
    bool kept = false;
};
} // namespace xwindow
