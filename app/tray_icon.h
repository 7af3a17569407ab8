// The tray icon's operations: what a notification from the icon asks for, taking the window
// back from the tray, and the tray menu. The icon's description (TrayIconData) belongs to the
// main dialog, which passes it in.
#pragma once

#include "framework/wnd.h"

#include <shellapi.h>

// The tray menu's commands; "Exit" is the framework's ID_APP_EXIT.
enum class TrayRequest {
    Nothing,       // another icon, or a mouse message without meaning
    RestoreWindow, // double click: window back in front, icon gone
    ShowMenu,      // right button or context key: the tray menu
};

// What the notification `mouseMessage` from tray icon `iconId` asks for; only icon 1 is ours.
[[nodiscard]] TrayRequest TrayRequestFor(WPARAM iconId, LPARAM mouseMessage);

// Where the tray icon's add and delete go: Shell_NotifyIconA, unless a test records them.
using TrayNotifier = BOOL (*)(DWORD message, NOTIFYICONDATAA* data);
extern TrayNotifier NotifyTray;

// Removes the icon; harmless when it is not there.
void RemoveTrayIcon(NOTIFYICONDATAA& icon);
// Restores the minimised window and removes the icon; with `bringToFront` the window also
// becomes the foreground window.
void RestoreFromTray(HWND window, NOTIFYICONDATAA& icon, bool bringToFront);
// Shows the tray menu with its bottom-right corner at the cursor; the chosen command goes to
// `owner` as WM_COMMAND.
void ShowTrayMenu(CWnd& owner);
