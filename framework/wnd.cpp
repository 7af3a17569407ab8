#include "framework/wnd.h"

namespace {
// The window property that links a subclassed window to its object.
constexpr const char* kObjectProperty = "Tessaro.CWnd";
} // namespace

CWnd::~CWnd()
{
    if (previousProc_ != nullptr)
        UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    if (window == nullptr)
        return nullptr;
    return static_cast<CWnd*>(GetPropA(window, kObjectProperty));
}

bool CWnd::SubclassWindow(HWND window)
{
    if (window == nullptr || !IsWindow(window) || window_ != nullptr ||
        FromHandlePermanent(window) != nullptr)
        return false;
    window_ = window;
    PreSubclassWindow();
    if (!SetPropA(window, kObjectProperty, this)) {
        window_ = nullptr;
        return false;
    }
    previousProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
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
    if (window == nullptr || previousProc_ == nullptr)
        return nullptr;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
    RemovePropA(window, kObjectProperty);
    previousProc_ = nullptr;
    window_ = nullptr;
    return window;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* self = FromHandlePermanent(window);
    if (self == nullptr)
        return ::DefWindowProcA(window, message, wParam, lParam);
    // No exception may unwind into the system's code.
    try {
        if (message == WM_NCDESTROY) {
            const WNDPROC previous = self->previousProc_;
            self->UnsubclassWindow();
            self->OnWindowDestroyed();
            return CallWindowProcA(previous, window, message, wParam, lParam);
        }
        return self->WindowProc(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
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
    if (previousProc_ != nullptr)
        return CallWindowProcA(previousProc_, window_, message, wParam, lParam);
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
