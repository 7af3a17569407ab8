/*
 * Window geometry helpers built on GetWindowRect and GetParent: a bounds test for window-relative
 * points, a climb to the top-level ancestor, and window-to-screen point conversion.
 */
#include "imaging/geometry.h"

bool IsPointInWindow(HWND window, LONG x, LONG y)
{
    RECT r;
    if (!GetWindowRect(window, &r))
        return false;
    // Inclusive rectangle: width + 1 columns and height + 1 rows.
    return x >= 0 && y >= 0 && x < r.right - r.left + 1 && y < r.bottom - r.top + 1;
}

HWND GetTopLevelWindow(HWND window)
{
    if (window == nullptr)
        return nullptr;
    const HWND desktop = GetDesktopWindow();
    HWND current = window;
    HWND result = window;
    while (current != desktop) {
        current = GetParent(current);
        // Stops below the desktop, so a window with no parent but the desktop returns itself.
        if (current == nullptr || current == desktop)
            break;
        result = current;
    }
    return result;
}

POINT WindowPointToScreen(HWND window, LONG x, LONG y)
{
    RECT r;
    if (!GetWindowRect(window, &r))
        return POINT{-1, -1};
    return POINT{r.left + x, r.top + y};
}
