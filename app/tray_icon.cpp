#include "app/tray_icon.h"

#include "framework/popup_menu.h"
#include "resources/resource_ids.h"

TrayRequest TrayRequestFor(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != kTrayIconId)
        return TrayRequest::Nothing;
    switch (mouseMessage) {
    case WM_LBUTTONDBLCLK:
        return TrayRequest::RestoreWindow;
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
        return TrayRequest::ShowMenu;
    default:
        return TrayRequest::Nothing;
    }
}

void AddTrayIcon(NOTIFYICONDATAA& icon)
{
    NotifyTray(NIM_ADD, &icon);
}

void RemoveTrayIcon(NOTIFYICONDATAA& icon)
{
    NotifyTray(NIM_DELETE, &icon);
}

void RestoreFromTray(HWND window, NOTIFYICONDATAA& icon, bool bringToFront)
{
    ShowWindow(window, SW_RESTORE);
    RemoveTrayIcon(icon);
    if (bringToFront)
        SetForegroundWindow(window);
}

void ShowTrayMenu(CWnd& owner)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner.GetSafeHwnd());
    CMenu menu;
    if (menu.LoadMenu(IDR_TRAY_MENU))
        menu.TrackPopupMenu(0, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x, cursor.y,
                            &owner);
    // Lets the menu's window see one more message so that it closes properly.
    PostMessageA(owner.GetSafeHwnd(), WM_NULL, 0, 0);
}
