#include "screen/user_button_watch.h"

#include <atomic>
#include <cstdint>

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

// The pointer as the last event left it, x in the low and y in the high 32 bits, and the count
// of our own events, which a reader takes first: the position it then reads is that of the
// counted event or a later one. Written by the hook's thread only.
std::atomic<std::uint64_t> PointerAt{0};
std::atomic<bool> PointerSeen{false};
std::atomic<unsigned> OwnEventsSeen{0};

void NotePointer(POINT at, bool own)
{
    PointerAt.store(static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.x)) |
                        static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.y)) << 32,
                    std::memory_order_relaxed);
    PointerSeen.store(true, std::memory_order_release);
    if (own)
        OwnEventsSeen.fetch_add(1, std::memory_order_release);
}

// Called for every mouse event of the desktop before it reaches any window. It only notes where
// the event leaves the pointer and the user's buttons, so it returns at once and never holds up
// the input.
LRESULT CALLBACK OnMouseEvent(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        NotePointer(event.pt, event.dwExtraInfo == OwnInputMark);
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
    PointerSeen.store(false, std::memory_order_relaxed);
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

std::optional<WatchedPointer> WatchedPointerPosition()
{
    if (!HookRuns.load(std::memory_order_acquire) || !PointerSeen.load(std::memory_order_acquire))
        return std::nullopt;
    const unsigned own = OwnEventsSeen.load(std::memory_order_acquire);
    const std::uint64_t at = PointerAt.load(std::memory_order_relaxed);
    return WatchedPointer{POINT{static_cast<LONG>(static_cast<std::int32_t>(at & 0xFFFFFFFFu)),
                                static_cast<LONG>(static_cast<std::int32_t>(at >> 32))},
                          own};
}
