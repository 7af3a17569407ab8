// The name rules that keep a top-level window out of the search for the game window: the
// taskbar, shell, dialogs, tool windows and other programs' helpers that are never a browser.
#pragma once

#include <array>
#include <string_view>

// Class-name fragments of windows that are never the game window; matched case-sensitively
// anywhere in the class name.
inline constexpr std::array<std::string_view, 40> TopWindowSkipClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

// The one title fragment that skips a window (the store app), matched case-sensitively.
inline constexpr std::string_view SkippedTitleText = "Microsoft Store";

// Whether a window of this class name and title is skipped by name. Both are matched as
// given, so the caller cuts them to the lengths it reads.
[[nodiscard]] bool IsSkippedTopWindowName(std::string_view className, std::string_view title);
