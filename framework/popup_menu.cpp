/*
 * Holds one menu handle loaded from the running module's resources and destroys it at the end;
 * moving leaves the source empty, so only one holder destroys it. TrackPopupMenu shows a submenu
 * of it for an owner window.
 */
#include "framework/popup_menu.h"

#include <utility>

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu::CMenu(CMenu&& other) noexcept : menu_(std::exchange(other.menu_, nullptr))
{
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    if (menu_ != nullptr)
        return FALSE;
    menu_ = ::LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
    return menu_ != nullptr;
}

BOOL CMenu::DestroyMenu()
{
    if (menu_ == nullptr)
        return FALSE;
    // The holder is emptied first, so a second call returns FALSE.
    return ::DestroyMenu(std::exchange(menu_, nullptr));
}

HMENU CMenu::GetSubMenu(int position) const
{
    return menu_ != nullptr ? ::GetSubMenu(menu_, position) : nullptr;
}

BOOL CMenu::TrackPopupMenu(int position, UINT flags, int x, int y, CWnd* owner) const
{
    const HMENU popup = GetSubMenu(position);
    if (popup == nullptr || owner == nullptr)
        return FALSE;
    return ::TrackPopupMenu(popup, flags, x, y, 0, owner->GetSafeHwnd(), nullptr);
}
