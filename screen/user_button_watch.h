// The user's own mouse buttons, told apart from the input this program synthesises, and the
// pointer as the input stream moves it.
//
// The key state cannot tell them apart: a release that we send sets the button "up" while the
// user still holds it, and the user's sign to keep off the mouse would be lost. So every input
// we send carries OwnInputMark in its dwExtraInfo, and a low-level mouse hook, on a thread of
// its own (MouseHookThread), notes every button event that does not carry the mark. The same
// hook notes where each mouse event, ours or the user's, leaves the pointer, in the order the
// system takes them: under Wine, GetCursorPos does not follow injected moves while a low-level
// hook runs (it reads the display's own pointer, which they leave behind). Windows only.
#pragma once

#include "imaging/win_types.h"
#include "screen/mouse_hook_thread.h"

#include <optional>

// dwExtraInfo of every mouse and key input this program sends ("Tsro").
inline constexpr ULONG_PTR OwnInputMark = 0x5473726F;

// Watches the user's left and right buttons for its lifetime. One watch at a time: while one
// watches, another one does not (Watching() false).
class UserButtonWatch {
  public:
    // Returns once the hook is in place or has failed; a failure is written to the debug
    // output, and the key state is read instead.
    UserButtonWatch();
    ~UserButtonWatch();
    UserButtonWatch(const UserButtonWatch&) = delete;
    UserButtonWatch& operator=(const UserButtonWatch&) = delete;

    [[nodiscard]] bool Watching() const { return watching_; }

  private:
    std::optional<MouseHookThread> hook_;
    bool watching_ = false;
};

// What a running watch saw of the user's physical button `virtualKey` (VK_LBUTTON or
// VK_RBUTTON): held or not, and the tick count at which the current hold began. Empty when no
// watch runs.
struct WatchedButton {
    bool held;
    DWORD heldSince;
};
[[nodiscard]] std::optional<WatchedButton> WatchedUserButton(int virtualKey);

// Where the last mouse event a running watch saw left the pointer, on the screen, and how many
// events of our own (with the mark) it has seen so far. Empty when no watch runs or it has not
// seen an event yet.
struct WatchedPointer {
    POINT at;
    unsigned ownEvents;
};
[[nodiscard]] std::optional<WatchedPointer> WatchedPointerPosition();
