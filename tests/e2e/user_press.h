// The user who presses the primary button at a chosen moment of the program's clicks and holds
// it: once the chosen input of the program's has come, the user presses, once, as the user's
// hand does, and holds until Release.
#pragma once

#include "user_reaction.h"

#include <windows.h>

#include <optional>

class UserPress {
  public:
    // When to press: `delayMs` after the program's `ordinal`-th (from 1) input of kind
    // `buttonMessage` (WM_LBUTTONDOWN or WM_LBUTTONUP) since Arm.
    struct Moment {
        const char* name;
        UINT buttonMessage;
        int ordinal;
        DWORD delayMs;
    };

    // Installs the hook; nothing is counted before Arm. Watching() false when the hook failed.
    explicit UserPress(const Moment& moment);
    // Releases the button if it is still held.
    ~UserPress();
    UserPress(const UserPress&) = delete;
    UserPress& operator=(const UserPress&) = delete;

    [[nodiscard]] bool Watching() const { return reaction_.Watching(); }
    // Counts the program's input from now on (the test's own clicks before it are not counted).
    void Arm() { reaction_.Arm(); }
    // GetTickCount just before the press was sent; empty until then.
    [[nodiscard]] std::optional<DWORD> PressedAt() const { return reaction_.ActedAt(); }
    // Lets go of the button, once, if it was pressed.
    void Release();

  private:
    UserReaction reaction_;
    bool released_ = false;
};
