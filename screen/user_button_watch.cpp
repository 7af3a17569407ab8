#include "screen/user_button_watch.h"

#include <atomic>

namespace {

// One physical button as the hook saw it. Written by the hook's thread, read by any thread.
struct ButtonRecord {
    std::atomic<bool> held{false};
    std::atomic<DWORD> heldSince{0};

    void Press(DWORD tick)
    {
        heldSince.store(tick, std::memory_order_relaxed);
        held.store(true, std::memory_order_release);
    }
    void Release() { held.store(false, std::memory_order_release); }
    void Reset(bool down, DWORD tick)
    {
        if (down)
            Press(tick);
        else
            Release();
    }
};

ButtonRecord LeftButton;
ButtonRecord RightButton;
std::atomic<bool> HookRuns{false};

// Called for every mouse event of the desktop before it reaches any window. It only notes the
// user's buttons, so it returns at once and never holds up the input.
LRESULT CALLBACK OnMouseEvent(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        if (event.dwExtraInfo != OwnInputMark) {
            const DWORD now = GetTickCount();
            switch (message) {
            case WM_LBUTTONDOWN:
                LeftButton.Press(now);
                break;
            case WM_LBUTTONUP:
                LeftButton.Release();
                break;
            case WM_RBUTTONDOWN:
                RightButton.Press(now);
                break;
            case WM_RBUTTONUP:
                RightButton.Release();
                break;
            default:
                break;
            }
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

} // namespace

UserButtonWatch::UserButtonWatch()
{
    if (HookRuns.load(std::memory_order_acquire))
        return;
    // A button the user holds as the watch starts counts from now.
    const DWORD now = GetTickCount();
    LeftButton.Reset(GetAsyncKeyState(VK_LBUTTON) < 0, now);
    RightButton.Reset(GetAsyncKeyState(VK_RBUTTON) < 0, now);
    hook_.emplace(OnMouseEvent);
    watching_ = hook_->Hooked();
    if (watching_) {
        HookRuns.store(true, std::memory_order_release);
    } else {
        hook_.reset();
        OutputDebugStringA("Tessaro: no low-level mouse hook; the user's mouse button is read from the key "
                           "state, which our own clicks change\n");
    }
}

UserButtonWatch::~UserButtonWatch()
{
    // From here on the key state answers; the hook goes with hook_.
    if (watching_)
        HookRuns.store(false, std::memory_order_release);
}

std::optional<WatchedButton> WatchedUserButton(int virtualKey)
{
    if (!HookRuns.load(std::memory_order_acquire))
        return std::nullopt;
    const ButtonRecord& button = virtualKey == VK_RBUTTON ? RightButton : LeftButton;
    const bool held = button.held.load(std::memory_order_acquire);
    return WatchedButton{held, button.heldSince.load(std::memory_order_relaxed)};
}
