// CBitmapBtn: an owner-drawn push button that shows one of four pictures by state
// (pressed, hovering, disabled, normal), tracks the mouse over it with the mouse capture and
// shows a hand cursor. Its caption text is not drawn.
#pragma once

#include "framework/bitmap.h"
#include "framework/controls.h"

class CBitmapBtn : public CButton {
  public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override;

    // Replaces the four faces with BITMAP resources of the program, clears Hovering and
    // releases the mouse capture. Does not repaint.
    void LoadBitmaps(UINT normalId, UINT hoverId, UINT downId, UINT disabledId);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    CBitmap NormalBitmap;
    CBitmap HoverBitmap;
    CBitmap DownBitmap;
    CBitmap DisabledBitmap;
    BOOL Hovering = FALSE;
    HCURSOR HandCursor = nullptr; // a private copy, destroyed with the button

  protected:
    void PreSubclassWindow() override;
    [[nodiscard]] const MessageMap* GetMessageMap() const override;

    void OnMouseMove(UINT keyFlags, POINT client);
    void OnKillFocus(HWND gettingFocus);
    void OnCaptureChanged(HWND gettingCapture);
    BOOL OnEraseBkgnd(HDC dc);
    BOOL OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage);
};
