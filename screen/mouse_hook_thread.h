// A low-level mouse hook (WH_MOUSE_LL) on a thread of its own. The hook's calls arrive through
// that thread's message loop, which does nothing else, so a busy thread of the owner never
// makes the system drop the hook. Windows only.
#pragma once

#include "imaging/win_types.h"

#include <thread>

class MouseHookThread {
  public:
    // Returns once `onMouseEvent` is hooked in, or the hook has failed (Hooked() false).
    explicit MouseHookThread(HOOKPROC onMouseEvent);
    // Removes the hook and ends the thread.
    ~MouseHookThread();
    MouseHookThread(const MouseHookThread&) = delete;
    MouseHookThread& operator=(const MouseHookThread&) = delete;

    [[nodiscard]] bool Hooked() const { return hooked_; }

  private:
    std::thread thread_;
    DWORD threadId_ = 0;
    bool hooked_ = false;
};
