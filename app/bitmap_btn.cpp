#include "app/bitmap_btn.h"

#include "app/hand_cursor.h"
#include "imaging/gdi_handles.h"

using imaging_gdi::MemoryDc;
using imaging_gdi::Selection;

CBitmapBtn::~CBitmapBtn()
{
    if (HandCursor != nullptr)
        DestroyCursor(HandCursor);
}

void CBitmapBtn::LoadBitmaps(UINT normalId, UINT hoverId, UINT downId, UINT disabledId)
{
    const struct {
        CBitmap& face;
        UINT id;
    } faces[] = {
        {NormalBitmap, normalId}, {HoverBitmap, hoverId}, {DownBitmap, downId}, {DisabledBitmap, disabledId}};
    for (const auto& f : faces) {
        f.face.DeleteObject();
        f.face.LoadBitmap(f.id);
    }
    Hovering = FALSE;
    ReleaseCapture();
}

void CBitmapBtn::PreSubclassWindow()
{
    SetButtonStyle(GetButtonStyle() | BS_OWNERDRAW, TRUE);
    ModifyStyle(WS_TABSTOP, 0);
    if (HandCursor == nullptr)
        HandCursor = LoadHandCursor();
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT item)
{
    // Pressed wins over hovering, hovering over disabled.
    const CBitmap* face = &NormalBitmap;
    if (item->itemState & ODS_SELECTED)
        face = &DownBitmap;
    else if (Hovering)
        face = &HoverBitmap;
    else if (item->itemState & ODS_DISABLED)
        face = &DisabledBitmap;

    RECT client;
    GetClientRect(&client);
    if (face->GetSafeHandle() == nullptr) {
        // A face that failed to load leaves the plain button colour rather than stale pixels.
        FillRect(item->hDC, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    MemoryDc faceDc(item->hDC);
    Selection selection(faceDc.Get(), face->GetSafeHandle());
    if (!selection.Selected())
        return;
    BitBlt(item->hDC, 0, 0, client.right - client.left, client.bottom - client.top, faceDc.Get(), 0, 0,
           SRCCOPY);
}

const MessageMap* CBitmapBtn::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmMouseMove<&CBitmapBtn::OnMouseMove>(),           // void OnMouseMove(UINT keyFlags, POINT client)
        OnWmKillFocus<&CBitmapBtn::OnKillFocus>(),           // void OnKillFocus(HWND gettingFocus)
        OnWmCaptureChanged<&CBitmapBtn::OnCaptureChanged>(), // void OnCaptureChanged(HWND gettingCapture)
        OnWmEraseBkgnd<&CBitmapBtn::OnEraseBkgnd>(),         // BOOL OnEraseBkgnd(HDC dc)
        OnWmSetCursor<&CBitmapBtn::OnSetCursor>(), // BOOL OnSetCursor(HWND window, UINT hitTest, UINT
                                                   // message)
    };
    static const MessageMap map = MakeMessageMap(CButton::GetMessageMap(), entries);
    return &map;
}

void CBitmapBtn::OnMouseMove(UINT keyFlags, POINT client)
{
    Default();
    const bool buttonHeld = (keyFlags & MK_LBUTTON) != 0;
    if (buttonHeld && !Hovering)
        return; // a drag that started elsewhere does not light the button
    const HWND self = GetSafeHwnd();
    if (GetCapture() != self && GetActiveWindow() != nullptr &&
        (GetParent(self) != nullptr || GetWindow(self, GW_OWNER) != nullptr)) {
        // The mouse came in: hold the capture to see it leave.
        Hovering = TRUE;
        SetCapture(self);
        Invalidate();
        return;
    }
    POINT screen = client;
    ClientToScreen(self, &screen);
    const HWND under = WindowFromPoint(screen);
    if (under == nullptr || under == self)
        return;
    // The mouse has left.
    if (Hovering) {
        Hovering = FALSE;
        Invalidate();
    }
    if (!buttonHeld)
        ReleaseCapture();
}

void CBitmapBtn::OnKillFocus(HWND)
{
    Default();
    Hovering = FALSE;
    Invalidate();
}

void CBitmapBtn::OnCaptureChanged(HWND)
{
    if (Hovering) {
        ReleaseCapture();
        Invalidate();
    }
    Default();
}

BOOL CBitmapBtn::OnEraseBkgnd(HDC)
{
    return FALSE; // the face covers the whole button
}

BOOL CBitmapBtn::OnSetCursor(HWND, UINT, UINT)
{
    if (HandCursor == nullptr)
        return FALSE;
    SetCursor(HandCursor);
    return TRUE;
}
