// The user's own hand on the mouse, for tests of the input layer: button events sent with or
// without the program's mark, and waits for what the program reads of the primary button.
#pragma once

#include "screen/mouse_input.h"
#include "screen/user_button_watch.h"
#include "tests/support/test_window.h"

namespace testing_support {

// Sends one mouse button event, with the program's mark (as the program sends it) or without
// (as the user's hand does).
inline void SendButton(DWORD flags, bool marked)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = marked ? OwnInputMark : 0;
    SendInput(1, &input, sizeof(INPUT));
}

// Waits, without dispatching this thread's messages (a click may be under way on it), until
// the primary button reads `held`; false after the deadline.
inline bool WaitForPrimaryButton(bool held)
{
    const DWORD start = GetTickCount();
    while (IsMouseButtonDown(0) != held) {
        if (GetTickCount() - start > kDeadlineMs)
            return false;
        Sleep(1);
    }
    return true;
}

} // namespace testing_support
