// The portable rules of synthesised clicks: where in its rectangle a click lands, which
// physical button it presses, and how a screen pixel is expressed as absolute mouse input.
#pragma once

#include "imaging/win_types.h"

// A random point of r from the C runtime's rand(): x in left .. right - 1 and y in
// top .. bottom - 1, so the right column and the bottom row are never hit. r must have
// right > left and bottom > top.
[[nodiscard]] POINT ClickTargetPoint(const RECT& r);

// The button to press for a requested one (0 left, 1 right, 2 middle) when the user has
// swapped the mouse buttons: the middle one stays, 0 becomes 1 and anything else 0.
[[nodiscard]] int PhysicalMouseButton(int button, bool buttonsSwapped);

// Screen coordinate v on an axis of screenSize pixels as absolute mouse input (0 .. 65535),
// truncated the way the platform maps it back onto the same pixel.
[[nodiscard]] LONG AbsoluteMouseCoordinate(int v, int screenSize);
