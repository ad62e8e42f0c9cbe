#pragma once

#include <optional>
#include <string>

/** Finds a top-level window on the X display by its exact title and presses its mouse button
    where a user would, through xdotool. */
namespace windowdriver
{
struct Geometry
{
    int x = 0, y = 0, width = 0, height = 0;
};

/** The first visible window with exactly this title, or nothing. */
std::optional<Geometry> findWindow (const std::string& title);

/** Moves the pointer to a point of the screen and presses (or releases) the left button. */
bool pressAt (int x, int y);
bool release();

/** Presses and releases the left button at a point of the screen. */
bool clickAt (int x, int y);
} // namespace windowdriver
