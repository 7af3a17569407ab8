// The standard controls as C++ objects, attached to a dialog's controls by DDX_Control or
// SubclassDlgItem. Each adds only the operations the program uses.
#pragma once

#include "framework/wnd.h"

#include <string>

class CButton : public CWnd {
  public:
    [[nodiscard]] UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    [[nodiscard]] int GetCheck() const;
    void SetCheck(int state);
    // Shows an icon on the button; returns the icon shown before.
    HICON SetIcon(HICON icon);

    // Owner-drawn buttons draw themselves here (the parent passes WM_DRAWITEM on).
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class CStatic : public CWnd {};

class CSliderCtrl : public CWnd {
  public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void SetPos(int position);
    [[nodiscard]] int GetPos() const;
    void SetTicFreq(int frequency);
};

class CComboBox : public CWnd {
  public:
    [[nodiscard]] int GetCount() const;
    [[nodiscard]] int GetCurSel() const;
    // Returns the index selected, CB_ERR for an index outside the list (nothing selected then).
    int SetCurSel(int index);
    int AddString(const std::string& text);
};
