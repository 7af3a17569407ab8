// Synthesised mouse input on the game window, the test of the user's mouse button, and waits
// that keep the window responsive. Window points and rectangles count from the top-left of
// the window's GetWindowRect. User-interface thread only.
#pragma once

#include "imaging/win_types.h"

#include <optional>

// Where each synthesised mouse input goes: SendInput, unless a test watches the inputs (and
// passes them on). Not reset: a test's watcher holds it for its own lifetime.
using MouseInputSink = void (*)(INPUT& input);
extern MouseInputSink SendMouse;

// Turns window point *point of window into a screen point, in place.
void ToScreenPoint(HWND window, POINT* point);

// One absolute move of the mouse pointer to screen pixel (x, y) of the primary screen.
void MoveMouseTo(int x, int y);

// Every input sent here carries OwnInputMark (user_button_watch.h), so that the user's own
// buttons can be told from ours.

// Clicks a random point of window rectangle rect (right > left, bottom > top) with button
// 0 left, 1 right or 2 middle; with the mouse buttons swapped, 0 and 1 trade places. Sleeps
// waitAfterMoveMs between the move and the press, holds the button 8 to 15 ms, and with
// returnCursor puts the pointer back after waitBeforeReturnMs. The sleeps dispatch no
// messages. False, with nothing sent, when the window no longer exists or when another
// window lies over the chosen point, so that the press would reach that window instead.
// Every press goes only where it was aimed: right before it, the pointer must still lie at
// the chosen point (within the rounding of absolute coordinates) and the window there must
// still be `window` or one of its children. Otherwise, or while the user holds the primary
// button, the mouse is the user's: no press is sent, nor anything after it, and the result is
// false. A release follows every press of ours unless the user holds the button by then. The
// pointer is not put back once the user has moved it or holds the button.
[[nodiscard]] bool ClickInRect(HWND window, RECT rect, int button, bool returnCursor, bool doubleClick,
                               DWORD waitBeforeReturnMs, DWORD waitAfterMoveMs);
// A single click as ClickInRect does it; a vanished or covered window is simply not clicked.
void ClickInRectOnce(HWND window, RECT rect, int button, bool returnCursor, DWORD waitBeforeReturnMs,
                     DWORD waitAfterMoveMs);

// Dispatches every message waiting in this thread's queue.
void PumpMessages();
// Returns after ms milliseconds, dispatching this thread's messages meanwhile; 0 returns at
// once without dispatching anything.
void WaitPumping(unsigned ms);

// Whether the user holds a mouse button: 0 the primary one (left, or right when the buttons
// are swapped), any other value the secondary one. While a UserButtonWatch runs, the user's
// own presses and releases count and ours do not; otherwise the key state says.
[[nodiscard]] bool IsMouseButtonDown(int which);
// The tick count at which the user's present hold of that button began, as the watch saw it;
// empty when the button is not held or no watch runs.
[[nodiscard]] std::optional<DWORD> MouseButtonHeldSince(int which);
