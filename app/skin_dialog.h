// CSkinDialog: a dialog drawn from one picture (the skin), with four picture buttons and
// five short texts painted over the skin, shown expanded or collapsed. The main dialog
// derives from it.
#pragma once

#include "app/bitmap_btn.h"
#include "framework/bitmap.h"
#include "framework/dialog.h"
#include "imaging/gdi_handles.h"

#include <array>
#include <string>

// The text slots: status and clock in white on the status bar, the counters in black.
constexpr UINT TXT_STATUS = 0;
constexpr UINT TXT_CLOCK = 1;
constexpr UINT TXT_GAMES = 2;
constexpr int kTextSlotCount = 5;

// Pixels that collapsing takes off the window; also the skin row shown at the top then.
constexpr int COLLAPSE_OFFSET = 232;

// The dialog's controls that CSkinDialog attaches.
constexpr int IDC_AUTOPLAY = 1003;
constexpr int IDC_SHOWHINT = 1004;
constexpr int IDC_PLAYHINT = 1005;
constexpr int IDC_COLLAPSE = 1006;

// A text slot's rectangle in client coordinates, from the client width and height.
[[nodiscard]] RECT TextSlotRect(int slot, int clientWidth, int clientHeight);

class CSkinDialog : public CDialog {
  public:
    CSkinDialog(UINT templateId, UINT skinBitmapId, CWnd* parent = nullptr);

    // Stores `text` in slot `index` (0..4) and, with `repaint`, invalidates the slot's
    // rectangle. An index above 4 returns FALSE and changes nothing.
    BOOL SetText(UINT index, const std::string& text, BOOL repaint);
    // Replaces the text font; the size is in points at 96 pixels per inch whatever the screen.
    void SetTextFont(const std::string& faceName, int points, BOOL bold, BOOL italic);
    // The buttons' look while auto-play runs or not.
    virtual void SetAutoPlayLook(BOOL playing);
    // The collapse button's face for the expanded or collapsed window.
    virtual void SetCollapseLook(BOOL expanded);

    BOOL OnInitDialog() override;

    CBitmapBtn AutoPlayButton;
    CBitmapBtn PlayHintButton;
    CBitmapBtn ShowHintButton;
    CBitmapBtn CollapseButton;
    imaging_gdi::UniqueFont TextFont; // made at the first paint
    std::array<std::string, kTextSlotCount> Texts;
    std::array<RECT, kTextSlotCount> TextRects{};
    CBitmap Background;
    RECT ClientRect{};
    BOOL Expanded = FALSE;
    int CollapseOffset = COLLAPSE_OFFSET;

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    [[nodiscard]] const MessageMap* GetMessageMap() const override;

    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    void OnSize(UINT type, int cx, int cy);

    // Repaints the whole dialog and its buttons after a change of look.
    void RedrawAll();
};
