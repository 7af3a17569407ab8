// The main dialog's menus, tray icon and collapse button.
#include "app/about_dialog.h"
#include "app/collapse.h"
#include "app/main_dialog.h"
#include "app/program_options.h"
#include "app/running_copy.h"
#include "state/app_state.h"
#include "app/tray_icon.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"

namespace {
// A command bound to one of the dialog's calls out of the program: void ()
template <void (*CBaseTemplateDlg::OutsideCalls::*Call)()> constexpr MessageEntry OnOutsideCommand(UINT id)
{
    return {WM_COMMAND, 0, id, id, [](CCmdTarget& target, WPARAM, LPARAM, LRESULT& r) {
                (static_cast<CBaseTemplateDlg&>(target).Outside.*Call)();
                r = 0;
                return true;
            }};
}
} // namespace

const MessageMap* CBaseTemplateDlg::MenuMessageMap() const
{
    static const MessageEntry entries[] = {
        OnCommand<&CBaseTemplateDlg::OnOptions>(ID_OPTIONS_PROGRAM),                  // void OnOptions()
        OnCommand<&CBaseTemplateDlg::OnOptions>(ID_TRAY_OPTIONS),                     // void OnOptions()
        OnOutsideCommand<&OutsideCalls::requestAFeature>(ID_OPTIONS_REQUEST_FEATURE), // void ()
        OnCommand<&CBaseTemplateDlg::OnRoomSocial>(ID_ROOMS_SOCIAL),                  // void OnRoomSocial()
        OnCommand<&CBaseTemplateDlg::OnRoomGameSite>(ID_ROOMS_PUBLISHER),             // void OnRoomGameSite()
        OnCommand<&CBaseTemplateDlg::OnAppAbout>(ID_HELP_ABOUT),                      // void OnAppAbout()
        OnOutsideCommand<&OutsideCalls::forum>(ID_HELP_WEBSITE),                      // void ()
        OnOutsideCommand<&OutsideCalls::helpFile>(ID_HELP_INSTRUCTIONS),              // void ()
        OnCommand<&CBaseTemplateDlg::OnBugReport>(ID_HELP_BUG_REPORT),                // void OnBugReport()
        OnCommand<&CBaseTemplateDlg::OnRestore>(ID_TRAY_RESTORE),                     // void OnRestore()
        OnWmClose<&CBaseTemplateDlg::OnClose>(),                                      // void OnClose()
        OnCommand<&CBaseTemplateDlg::OnExpandCollapse>(IDC_COLLAPSE), // void OnExpandCollapse()
        OnMessage<&CBaseTemplateDlg::OnTrayNotify>(
            WM_TRAYNOTIFY), // bool (WPARAM icon, LPARAM mouse, LRESULT&)
        OnMessage<&CBaseTemplateDlg::OnShowRunningCopy>(
            ShowRunningCopyMessage()), // bool (WPARAM, LPARAM, LRESULT&)
    };
    static const MessageMap map = MakeMessageMap(CSkinDialog::GetMessageMap(), entries);
    return &map;
}

void CBaseTemplateDlg::OnOptions()
{
    CProgramOptions options(this);
    options.PlayButtonIcon = PlayIcon;
    options.BrowseButtonIcon = BrowseIcon;
    if (options.DoModal() != IDOK)
        return;
    LoadSettings();
    SetWindowPos(GetSafeHwnd(), AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::OnRoomSocial()
{
    Outside.openWebPage(web_pages::kRoomSocial);
}

void CBaseTemplateDlg::OnRoomGameSite()
{
    Outside.openWebPage(web_pages::kRoomPublisher);
}

void CBaseTemplateDlg::OnAppAbout()
{
    CAboutDlg about(this);
    about.DoModal();
}

void CBaseTemplateDlg::OnBugReport()
{
    char sourceTag[] = "hlpmenu";
    Outside.bugReport(sourceTag, Screen.gameWindow); // null until a game window was found
}

bool CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage, LRESULT& result)
{
    switch (TrayRequestFor(iconId, mouseMessage)) {
    case TrayRequest::RestoreWindow:
        RestoreFromTray(GetSafeHwnd(), TrayIconData, true);
        break;
    case TrayRequest::ShowMenu:
        ShowTrayMenu(*this);
        break;
    case TrayRequest::Nothing:
        break;
    }
    result = 0;
    return true;
}

void CBaseTemplateDlg::OnRestore()
{
    RestoreFromTray(GetSafeHwnd(), TrayIconData, false);
}

bool CBaseTemplateDlg::OnShowRunningCopy(WPARAM, LPARAM, LRESULT& result)
{
    // A minimise under way must not hide the window again once it is shown.
    KillTimer(IDT_MINIMIZE_TO_TRAY);
    // The second start makes the window, or the dialog open over it, the foreground one: this
    // process may not. So the window comes back without being activated: with the options
    // dialog open (from the tray menu) an activation would make this window, disabled under
    // it, the last active one, and the second start would bring it forward instead.
    ShowWindow(GetSafeHwnd(), SW_SHOWNOACTIVATE); // also out of the minimised state
    RemoveTrayIcon(TrayIconData);
    result = kRunningCopyAnswer;
    return true;
}

void CBaseTemplateDlg::OnClose()
{
    RemoveTrayIcon(TrayIconData);
    Default();
}

void CBaseTemplateDlg::OnExpandCollapse()
{
    ToggleExpandCollapse(*this, GetDlgItem(IDC_PREVIEW), Playing);
}
