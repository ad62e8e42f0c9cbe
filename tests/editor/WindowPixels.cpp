// Kept free of JUCE headers: Xlib's macros (None, Bool, Status) clash with JUCE's names.
#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

namespace xwindow
{
namespace
{
Display* asDisplay (void* display) { return static_cast<Display*> (display); }
} // namespace

WindowContents::WindowContents (void* nativeWindow)
    : display (XOpenDisplay (nullptr)), window ((Window) reinterpret_cast<std::uintptr_t> (nativeWindow))
{
    int eventBase = 0, errorBase = 0;
    if (display == nullptr || window == 0 || ! XCompositeQueryExtension (asDisplay (display), &eventBase, &errorBase))
        return;

    // The redirection lasts while this connection stays open.
    XCompositeRedirectWindow (asDisplay (display), window, CompositeRedirectAutomatic);
    XSync (asDisplay (display), False);
    kept = true;
}

WindowContents::~WindowContents()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

std::vector<std::uint32_t> WindowContents::read (int x, int y, int width, int height) const
{
    if (! kept)
        return {};

    XSync (asDisplay (display), False);
    const Pixmap contents = XCompositeNameWindowPixmap (asDisplay (display), window);
    std::vector<std::uint32_t> pixels;
    if (XImage* image = XGetImage (asDisplay (display), contents, x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap))
    {
        pixels.reserve ((size_t) width * (size_t) height);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back ((std::uint32_t) XGetPixel (image, column, row) & 0x00ffffffu);
        XDestroyImage (image);
    }
    XFreePixmap (asDisplay (display), contents);
    return pixels;
}
} // namespace xwindow
