// Kept free of JUCE headers: Xlib's macros (None, Bool, Status) clash with JUCE's names.
#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xwindow
{
std::vector<std::uint32_t> readPixels (void* nativeWindow, int x, int y, int width, int height)
{
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    XSync (display, False);
    std::vector<std::uint32_t> pixels;
    const auto window = (Window) reinterpret_cast<std::uintptr_t> (nativeWindow);
    if (XImage* image = XGetImage (display, window, x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap))
    {
        pixels.reserve ((size_t) width * (size_t) height);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back ((std::uint32_t) XGetPixel (image, column, row) & 0x00ffffffu);
        XDestroyImage (image);
    }
    XCloseDisplay (display);
    return pixels;
}
} // namespace xwindow
