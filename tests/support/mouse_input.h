// Real mouse input for the Windows tests, sent through SendInput so that the system's own
// input path (cursor, key state, menus' loops) sees it. Points are in screen coordinates.
#pragma once

#include "imaging/win_types.h"

namespace testing_support {

// Sends one mouse event of button flags (MOUSEEVENTF_LEFTDOWN, ...) at the cursor.
void SendMouseButtons(DWORD flags);
void MoveMouseTo(POINT screen);
void PressLeftButton();
void ReleaseLeftButton();
// Moves to `screen` and clicks the left button there, as one batch of input.
void ClickAt(POINT screen);

} // namespace testing_support
