#include "screen/user_button_watch.h"

#include <atomic>
#include <future>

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

// The watch's thread: the hook's calls arrive through its message loop, which runs until the
// watch posts WM_QUIT. `hooked` tells the starting thread whether the hook is in place.
void RunHook(std::promise<bool>& hooked)
{
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // the queue exists before WM_QUIT can be posted
    // A button the user holds as the watch starts counts from now.
    const DWORD now = GetTickCount();
    LeftButton.Reset(GetAsyncKeyState(VK_LBUTTON) < 0, now);
    RightButton.Reset(GetAsyncKeyState(VK_RBUTTON) < 0, now);
    const HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, OnMouseEvent, GetModuleHandleA(nullptr), 0);
    if (hook == nullptr) {
        hooked.set_value(false);
        return;
    }
    HookRuns.store(true, std::memory_order_release);
    hooked.set_value(true);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    HookRuns.store(false, std::memory_order_release);
    UnhookWindowsHookEx(hook);
}

} // namespace

UserButtonWatch::UserButtonWatch()
{
    if (HookRuns.load(std::memory_order_acquire))
        return;
    std::promise<bool> hooked;
    std::future<bool> result = hooked.get_future();
    std::promise<DWORD> threadId;
    std::future<DWORD> id = threadId.get_future();
    // The promises go with the thread, which may still be inside set_value as this returns.
    thread_ = std::thread([hooked = std::move(hooked), threadId = std::move(threadId)]() mutable {
        threadId.set_value(GetCurrentThreadId());
        RunHook(hooked);
    });
    threadId_ = id.get();
    watching_ = result.get();
    if (!watching_) {
        thread_.join();
        OutputDebugStringA("Tessaro: no low-level mouse hook; the user's mouse button is read from the key "
                           "state, which our own clicks change\n");
    }
}

UserButtonWatch::~UserButtonWatch()
{
    if (!thread_.joinable())
        return;
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

std::optional<WatchedButton> WatchedUserButton(int virtualKey)
{
    if (!HookRuns.load(std::memory_order_acquire))
        return std::nullopt;
    const ButtonRecord& button = virtualKey == VK_RBUTTON ? RightButton : LeftButton;
    const bool held = button.held.load(std::memory_order_acquire);
    return WatchedButton{held, button.heldSince.load(std::memory_order_relaxed)};
}
