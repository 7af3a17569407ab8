// The tray icon's operations: what a notification from the icon asks for, taking the window
// back from the tray, and the tray menu. The icon's description (TrayIconData) belongs to the
// main dialog, which passes it in.
#pragma once

#include "state/app_state.h"
#include "framework/wnd.h"

#include <shellapi.h>

// The private message the tray icon sends to the main dialog: wParam = icon id,
// lParam = mouse message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 25;
// The id of our one tray icon.
constexpr UINT kTrayIconId = 1;

// The tray menu's commands; "Exit" is the framework's ID_APP_EXIT.
enum class TrayRequest {
    Nothing,       // another icon, or a mouse message without meaning
    RestoreWindow, // double click: window back in front, icon gone
    ShowMenu,      // right button or context key: the tray menu
};

// What the notification `mouseMessage` from tray icon `iconId` asks for; only icon 1 is ours.
[[nodiscard]] TrayRequest TrayRequestFor(WPARAM iconId, LPARAM mouseMessage);

// Adds the icon to the tray.
void AddTrayIcon(NOTIFYICONDATAA& icon);
// Removes the icon; harmless when it is not there.
void RemoveTrayIcon(NOTIFYICONDATAA& icon);
// Restores the minimised window and removes the icon; with `bringToFront` the window also
// becomes the foreground window.
void RestoreFromTray(HWND window, NOTIFYICONDATAA& icon, bool bringToFront);
// Shows the tray menu with its bottom-right corner at the cursor; the chosen command goes to
// `owner` as WM_COMMAND.
void ShowTrayMenu(CWnd& owner);
