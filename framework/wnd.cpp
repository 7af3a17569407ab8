/*
 * Binds CWnd objects to windows through the platform's subclass chain, with a window property
 * pointing back to the object for FromHandlePermanent. SubclassProc gets each message with the
 * object as reference data, runs it through WindowProc and detaches at WM_NCDESTROY. A
 * thread-local chain of CreationHooks attaches the thread's next top-level window as it is made.
 * Exceptions stop at the window procedure.
 */
#include "framework/wnd.h"

#include <commctrl.h>

#include <cstdio>
#include <exception>

namespace {
// Our link in a window's subclass chain: this procedure with this id; the object is the
// link's reference data. A window property names the object for lookups by window.
constexpr UINT_PTR kSubclassId = 0x54455353; // "TESS"
constexpr const char* kObjectProperty = "Tessaro.CWnd";

// The creation hook waiting for its window on this thread, if any.
thread_local CWnd::CreationHook* waitingCreationHook = nullptr;

// The input method's own top-level windows are made beside the program's; never attach them.
bool IsInputMethodWindow(HWND window)
{
    // Sixteen bytes hold the class name; a longer name is cut and so never equals "IME".
    char className[16] = {};
    GetClassNameA(window, className, sizeof(className));
    return lstrcmpiA(className, "IME") == 0;
}

// Nothing may unwind into the system's code: what was stopped goes to the debug output.
void ReportStoppedException(UINT message, const char* what)
{
    char line[512];
    std::snprintf(line, sizeof(line), "Tessaro: exception stopped at a window procedure (message 0x%04X): %s\n",
                  message, what);
    OutputDebugStringA(line);
}
} // namespace

CWnd::~CWnd()
{
    if (subclassed_)
        UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    if (window == nullptr)
        return nullptr;
    // The property is set only by SubclassWindow and removed by UnsubclassWindow, so a non-null
    // result is an attached object.
    return static_cast<CWnd*>(GetPropA(window, kObjectProperty));
}

bool CWnd::SubclassWindow(HWND window)
{
    if (window == nullptr || !IsWindow(window) || window_ != nullptr ||
        FromHandlePermanent(window) != nullptr)
        return false;
    // window_ is set before PreSubclassWindow so the hook can read GetSafeHwnd; each later failure
    // undoes what was set, in reverse order.
    window_ = window;
    PreSubclassWindow();
    if (!SetPropA(window, kObjectProperty, this)) {
        window_ = nullptr;
        return false;
    }
    if (!SetWindowSubclass(window, &CWnd::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        RemovePropA(window, kObjectProperty);
        window_ = nullptr;
        return false;
    }
    subclassed_ = true;
    return true;
}

bool CWnd::SubclassDlgItem(int controlId, CWnd* parent)
{
    if (parent == nullptr)
        return false;
    return SubclassWindow(::GetDlgItem(parent->GetSafeHwnd(), controlId));
}

HWND CWnd::UnsubclassWindow()
{
    HWND window = window_;
    if (window == nullptr || !subclassed_)
        return nullptr;
    RemoveWindowSubclass(window, &CWnd::SubclassProc, kSubclassId);
    RemovePropA(window, kObjectProperty);
    subclassed_ = false;
    window_ = nullptr;
    return window;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR object)
{
    auto* self = reinterpret_cast<CWnd*>(object);
    try {
        if (message == WM_NCDESTROY) {
            // The window's last message: leave the chain, then let the rest of it finish.
            self->UnsubclassWindow();
            // After detaching, window_ is null, so OnWindowDestroyed runs on an object no longer
            // tied to the window; DefSubclassProc takes the handle from its arguments.
            self->OnWindowDestroyed();
            return DefSubclassProc(window, message, wParam, lParam);
        }
        return self->WindowProc(message, wParam, lParam);
    } catch (const std::exception& stopped) {
        ReportStoppedException(message, stopped.what());
    } catch (...) {
        ReportStoppedException(message, "unknown exception");
    }
    // A message whose handler threw answers 0.
    return 0;
}

// outer_ remembers the hook already waiting, so hooks nest and the older one waits again when this
// one ends.
CWnd::CreationHook::CreationHook(CWnd& owner) : owner_(&owner), outer_(waitingCreationHook)
{
    // A CBT hook on this thread only; when it cannot be set, this hook never becomes the waiting
    // one.
    hook_ = SetWindowsHookExA(WH_CBT, &CreationHook::HookProc, nullptr, GetCurrentThreadId());
    if (hook_ != nullptr)
        waitingCreationHook = this;
}

CWnd::CreationHook::~CreationHook()
{
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
    // When HookProc has already attached a window it restored outer_ itself, so this restores only
    // a hook still waiting.
    if (waitingCreationHook == this)
        waitingCreationHook = outer_;
}

LRESULT CALLBACK CWnd::CreationHook::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook procedure gets no pointer of its own, so it reads the waiting hook from the
    // thread-local.
    CreationHook* self = waitingCreationHook;
    if (code == HCBT_CREATEWND && self != nullptr && self->hook_ != nullptr) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        const CREATESTRUCTA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        // Child controls and input-method windows pass by; the first other window created is the
        // one attached.
        if ((create->style & WS_CHILD) == 0 && !IsInputMethodWindow(window)) {
            // One window per hook: stop watching before anything else is made.
            UnhookWindowsHookEx(self->hook_);
            self->hook_ = nullptr;
            waitingCreationHook = self->outer_;
            self->owner_->SubclassWindow(window);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // After a message sent from inside a handler, the outer handler's Default() sees its own
    // message again.
    MessageScope scope(*this, message, wParam, lParam);
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // An owner-drawn control asks its parent to draw it; its own object draws itself.
    if (message == WM_DRAWITEM && lParam != 0) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        CWnd* child = FromHandlePermanent(item->hwndItem);
        // A child that returns false falls through to this window's own tables.
        if (child != nullptr && child != this && child->OnChildNotify(message, wParam, lParam, result))
            return true;
    }
    return DispatchToHandlers(message, wParam, lParam, result);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An attached window hands the message to the rest of its subclass chain; an unattached one
    // goes straight to the default window procedure.
    if (subclassed_)
        return DefSubclassProc(window_, message, wParam, lParam);
    return ::DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(current_.message, current_.wParam, current_.lParam);
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(window_, enable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(window_);
}

void CWnd::Invalidate(BOOL erase)
{
    InvalidateRect(window_, nullptr, erase);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(window_);
}

void CWnd::GetClientRect(RECT* rect) const
{
    ::GetClientRect(window_, rect);
}

HWND CWnd::GetDlgItem(int controlId) const
{
    return ::GetDlgItem(window_, controlId);
}

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_STYLE));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    const DWORD style = GetStyle();
    // For example style 0x30 with remove 0x10 and add 0x01 gives 0x21; an unchanged result writes
    // nothing and returns FALSE.
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    SetWindowLongPtrA(window_, GWL_STYLE, static_cast<LONG_PTR>(changed));
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR timerId, UINT elapseMs)
{
    return ::SetTimer(window_, timerId, elapseMs, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR timerId)
{
    return ::KillTimer(window_, timerId);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(window_, message, wParam, lParam);
}
