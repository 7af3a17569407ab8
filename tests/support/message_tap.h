// Watches the messages that reach a window, for the tap's lifetime, as one link of the
// window's subclass chain: the window's own processing and every other subclass go on as
// before, and taking the tap away cuts no one else out.
#pragma once

#include "imaging/win_types.h"

#include <functional>

namespace testing_support {

class MessageTap {
  public:
    using Observer = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;
    MessageTap(HWND window, Observer observer);
    ~MessageTap();
    MessageTap(const MessageTap&) = delete;
    MessageTap& operator=(const MessageTap&) = delete;

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR tap);
    HWND window_;
    Observer observer_;
};

} // namespace testing_support
