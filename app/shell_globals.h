// The main dialog's process-wide values that other parts of the shell use: the tray icon's
// description (added when the window minimises to the tray, removed on restore and close)
// and the two small icons of the options dialog's sound buttons. Filled by the main
// dialog's OnInitDialog; user-interface thread only.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

// The private message the tray icon sends to the main dialog: wParam = icon id,
// lParam = mouse message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 25;
// The id of our one tray icon.
constexpr UINT kTrayIconId = 1;

extern NOTIFYICONDATAA TrayIconData;
// Icons 133 and 134 at 16 x 16; owned by the process (loaded once, never freed).
extern HICON PlayIcon;
extern HICON BrowseIcon;
