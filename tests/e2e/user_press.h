// The user who presses the primary button at a chosen moment of the program's clicks and holds
// it: a low-level mouse hook of the test process watches the input that carries the program's
// mark, and after the chosen event a thread of its own presses with unmarked input, as the
// user's hand does, once, and holds until Release.
#pragma once

#include "screen/mouse_hook_thread.h"

#include <windows.h>

#include <atomic>
#include <optional>
#include <thread>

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
    // Releases the button if it is still held, and ends both threads.
    ~UserPress();
    UserPress(const UserPress&) = delete;
    UserPress& operator=(const UserPress&) = delete;

    [[nodiscard]] bool Watching() const { return watching_; }
    // Counts the program's input from now on (the test's own clicks before it are not counted).
    void Arm() { armed_.store(true); }
    // GetTickCount just before the press was sent; empty until then.
    [[nodiscard]] std::optional<DWORD> PressedAt() const;
    // Lets go of the button, once, if it was pressed.
    void Release();

  private:
    static LRESULT CALLBACK OnMouseEvent(int code, WPARAM message, LPARAM data);
    void RunPresser();

    Moment moment_;
    std::atomic<bool> armed_{false};
    std::atomic<int> seen_{0};
    std::atomic<bool> pressed_{false};
    std::atomic<DWORD> pressedAt_{0};
    bool released_ = false;
    HANDLE fire_;   // set by the hook at the chosen event
    HANDLE finish_; // set by the destructor
    bool watching_ = false;
    std::optional<MouseHookThread> hook_;
    std::thread presser_;
};
