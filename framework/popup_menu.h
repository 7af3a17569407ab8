// CMenu: the owner of a menu loaded from the program's resources (DestroyMenu at the end),
// and the popup that TrackPopupMenu shows from it.
#pragma once

#include "framework/wnd.h"

class CMenu {
  public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    CMenu(CMenu&& other) noexcept;
    CMenu& operator=(CMenu&&) = delete;

    // The holder must be empty; false when it is not or the resource is missing.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();
    [[nodiscard]] HMENU GetSafeHmenu() const { return menu_; }
    // The popup at `position` of the loaded menu; owned by it. Null when there is none.
    [[nodiscard]] HMENU GetSubMenu(int position) const;
    // Shows popup `position` at the screen point; its command goes to `owner` as WM_COMMAND.
    BOOL TrackPopupMenu(int position, UINT flags, int x, int y, CWnd* owner) const;

  private:
    HMENU menu_ = nullptr;
};
