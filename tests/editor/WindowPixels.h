#pragma once

#include <cstdint>
#include <vector>

namespace xwindow
{
/** The pixels of an area of an X window as the server holds them, row by row, each as
    0x00RRGGBB; empty when there is no display or the area cannot be read. Reads through a
    connection of its own, after waiting until the server has handled every earlier request. */
std::vector<std::uint32_t> readPixels (void* nativeWindow, int x, int y, int width, int height);
} // namespace xwindow
