// Point and rectangle value operations, and the conversions between a window's
// coordinates and the screen.
//
// Window coordinates count from the top-left corner of the window's screen rectangle
// (GetWindowRect: frame and title bar included). Window rectangles are used inclusively,
// like every capture rectangle. (-1, -1) is "no point".
#pragma once

#include "imaging/win_types.h"

[[nodiscard]] bool PointsEqual(POINT a, POINT b);
// sqrt of the squared distance; the squares are summed in 32-bit integers.
[[nodiscard]] float PointDistance(POINT a, POINT b);
[[nodiscard]] RECT OffsetRectX(RECT r, LONG d);
[[nodiscard]] RECT OffsetRectY(RECT r, LONG d);
[[nodiscard]] RECT MoveRectToOrigin(RECT r);
// With set true, first makes *p (v, v); then tells whether *p is (v, v).
bool PointEqualsValue(POINT* p, LONG v, bool set);

#ifdef _WIN32
// True when (x, y) lies within the window's rectangle; the column right of it and the
// row below it count as inside. False when the rectangle cannot be read.
[[nodiscard]] bool IsPointInWindow(HWND window, LONG x, LONG y);
// The outermost ancestor below the desktop; null for null.
[[nodiscard]] HWND GetTopLevelWindow(HWND window);
// The screen point of window point (x, y); (-1, -1) when the rectangle cannot be read.
[[nodiscard]] POINT WindowPointToScreen(HWND window, LONG x, LONG y);
#endif
