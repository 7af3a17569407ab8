/*
 * Installs a comctl32 subclass on the window for the tap's lifetime. The tap's own address is both
 * the subclass id and the reference data, so several taps on one window stay separate and Proc can
 * find its observer. Every message goes on to the next handler through DefSubclassProc.
 */
#include "message_tap.h"

#include <commctrl.h>

namespace testing_support {

MessageTap::MessageTap(HWND window, Observer observer) : window_(window), observer_(std::move(observer))
{
    SetWindowSubclass(window_, &MessageTap::Proc, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(this));
}

MessageTap::~MessageTap()
{
    // After WM_NCDESTROY, Proc has already removed the subclass and the window is gone, so removal
    // here runs only while the window exists.
    if (IsWindow(window_))
        RemoveWindowSubclass(window_, &MessageTap::Proc, reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK MessageTap::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR tap)
{
    auto* self = reinterpret_cast<MessageTap*>(tap);
    // WM_NCDESTROY is not passed to the observer; the tap unhooks itself there because the window
    // is being destroyed.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, &MessageTap::Proc, reinterpret_cast<UINT_PTR>(self));
    else
        self->observer_(message, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace testing_support
