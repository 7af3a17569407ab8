/*
 * Each wrapper turns one call into one SendMessageA to the control's own window through Send,
 * casting the LRESULT answer to the type the caller wants. CButton also takes part in notification
 * reflection: when the parent passes WM_DRAWITEM back to the child, OnChildNotify calls the
 * virtual DrawItem. The base DrawItem draws nothing, so an owner-drawn button shows nothing unless
 * a derived class overrides it.
 */
#include "framework/controls.h"

#include <commctrl.h>

namespace {
LRESULT Send(const CWnd& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageA(control.GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

UINT CButton::GetButtonStyle() const
{
    // Button-type styles sit in the low word of the window style; the high word holds the general
    // window styles, which are masked off.
    return static_cast<UINT>(GetStyle() & 0xFFFF);
}

void CButton::SetButtonStyle(UINT style, BOOL redraw)
{
    Send(*this, BM_SETSTYLE, style, redraw);
}

int CButton::GetCheck() const
{
    return static_cast<int>(Send(*this, BM_GETCHECK));
}

void CButton::SetCheck(int state)
{
    Send(*this, BM_SETCHECK, static_cast<WPARAM>(state));
}

HICON CButton::SetIcon(HICON icon)
{
    // BM_SETIMAGE answers with the handle of the image shown before, which is passed back to the
    // caller.
    return reinterpret_cast<HICON>(Send(*this, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
}

bool CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (message != WM_DRAWITEM)
        return false;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // Answering TRUE tells the system the item was drawn, and returning true stops further
    // dispatch.
    result = TRUE;
    return true;
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw)
{
    // The minimum is set without a redraw so that the control repaints at most once, when the
    // maximum arrives with `redraw`.
    Send(*this, TBM_SETRANGEMIN, FALSE, minimum);
    Send(*this, TBM_SETRANGEMAX, redraw, maximum);
}

void CSliderCtrl::SetPos(int position)
{
    // TRUE in wParam makes the track bar redraw its thumb at the new position.
    Send(*this, TBM_SETPOS, TRUE, position);
}

int CSliderCtrl::GetPos() const
{
    return static_cast<int>(Send(*this, TBM_GETPOS));
}

void CSliderCtrl::SetTicFreq(int frequency)
{
    Send(*this, TBM_SETTICFREQ, static_cast<WPARAM>(frequency));
}

int CComboBox::GetCount() const
{
    return static_cast<int>(Send(*this, CB_GETCOUNT));
}

int CComboBox::GetCurSel() const
{
    return static_cast<int>(Send(*this, CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index)
{
    return static_cast<int>(Send(*this, CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CComboBox::AddString(const std::string& text)
{
    // The answer is the index where the text landed, which need not be the end of the list if the
    // combo box sorts its items.
    return static_cast<int>(Send(*this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
