// The main dialog's menus, tray icon and collapse button under Wine, through the dialog's own
// message handling.
#include "app/main_dialog.h"
#include "app/running_copy.h"
#include "app/state/app_state.h"
#include "app/state/settings_file.h"
#include "app/tray_icon.h"
#include "resources/resource_ids.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "tests/support/process_state.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"
#include "tray_call_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::PumpUntil;

namespace {

std::vector<testing_support::TrayCall>& shellCalls()
{
    return testing_support::TrayCallRecorder::Calls();
}

class MenuDialog : public ScriptRunner<CBaseTemplateDlg> {
  public:
    INT_PTR RunScript(std::function<void(MenuDialog&, HWND)> body, bool endDialog = true)
    {
        script = [body = std::move(body), endDialog](ScriptRunner<CBaseTemplateDlg>& runner) {
            auto& self = static_cast<MenuDialog&>(runner);
            body(self, self.GetSafeHwnd());
            if (endDialog)
                self.EndDialog(IDOK);
        };
        return DoModal();
    }
};

class MainDialogMenus : public testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

  private:
    testing_support::TrayCallRecorder recorder_;
};

bool Topmost(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

TEST_F(MainDialogMenus, TrayNotificationsOfOurIconRestoreTheWindow)
{
    MenuDialog dialog;
    dialog.RunScript([](MenuDialog&, HWND window) {
        const struct {
            WPARAM icon;
            LPARAM mouse;
            bool restores;
            const char* why;
        } cases[] = {
            {2, WM_LBUTTONDBLCLK, false, "another icon is ignored"},
            {1, WM_MOUSEMOVE, false, "a move means nothing"},
            {1, WM_LBUTTONDBLCLK, true, "a double click restores and removes the icon"},
        };
        for (const auto& c : cases) {
            ShowWindow(window, SW_MINIMIZE);
            shellCalls().clear();
            EXPECT_EQ(SendMessageA(window, WM_TRAYNOTIFY, c.icon, c.mouse), 0) << c.why;
            EXPECT_EQ(IsIconic(window) == FALSE, c.restores) << c.why;
            EXPECT_EQ(shellCalls().size(), c.restores ? 1u : 0u) << c.why;
            if (c.restores && shellCalls().size() == 1) {
                EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE)) << c.why;
                EXPECT_EQ(shellCalls()[0].data, &TrayIconData) << c.why;
                EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; })) << c.why;
            }
        }
        // "Restore" of the tray menu.
        ShowWindow(window, SW_MINIMIZE);
        shellCalls().clear();
        SendMessageA(window, WM_COMMAND, ID_TRAY_RESTORE, 0);
        EXPECT_FALSE(IsIconic(window));
        ASSERT_EQ(shellCalls().size(), 1u);
        EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
    });
}

// A second start of the program asks the running copy's dialog to show itself (the second
// start then gives it the foreground): from the tray it comes back as the tray's "Restore"
// brings it, icon removed, also when the minimise into the tray is still under way.
TEST_F(MainDialogMenus, TheRunningCopysDialogComesBackFromTheTrayWhenAStartAsks)
{
    MenuDialog dialog;
    dialog.RunScript([](MenuDialog&, HWND window) {
        MinimizeToTray = true;
        SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window) == FALSE; }));
        shellCalls().clear();
        EXPECT_EQ(SendMessageA(window, ShowRunningCopyMessage(), 0, 0), kRunningCopyAnswer);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
        ASSERT_EQ(shellCalls().size(), 1u);
        EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(shellCalls()[0].data, &TrayIconData);

        // Asked within the 100 ms between the minimise and the hiding.
        SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SendMessageA(window, ShowRunningCopyMessage(), 0, 0);
        // Timers fire in the order they fall due: once a 300 ms one has, the tray's would have.
        static bool later = false;
        later = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) { later = true; });
        EXPECT_TRUE(PumpUntil([] { return later; }));
        KillTimer(nullptr, timer);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
    });
}

TEST_F(MainDialogMenus, ClosingRemovesTheTrayIconAndEndsTheDialog)
{
    MenuDialog dialog;
    const INT_PTR result = dialog.RunScript(
        [](MenuDialog&, HWND window) {
            shellCalls().clear();
            PostMessageA(window, WM_CLOSE, 0, 0);
        },
        false);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(shellCalls().size(), 1u);
    EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(shellCalls()[0].data, &TrayIconData);
}

// Ends the options dialog once it shows, with the given button.
int optionsButton = IDCANCEL;
bool sawOptions = false;
void CALLBACK AnswerOptions(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND options = FindWindowA("#32770", "Program options");
    if (options == nullptr)
        return;
    KillTimer(nullptr, timer);
    sawOptions = true;
    if (optionsButton == IDOK)
        CheckDlgButton(options, IDC_OPT_ALWAYS_ON_TOP, BST_UNCHECKED);
    PostMessageA(options, WM_COMMAND, optionsButton, 0);
}

TEST_F(MainDialogMenus, OptionsChangeSettingsAndZOrderOnlyOnOk)
{
    const std::string iniPath = GetModuleDirectory() + "\\Corvanti.ini";
    const struct {
        UINT command;
        int button;
        bool topmostAfter;
        const char* why;
    } cases[] = {
        {ID_OPTIONS_PROGRAM, IDCANCEL, true, "Cancel keeps the settings and the z-order"},
        {ID_TRAY_OPTIONS, IDCANCEL, true, "the tray menu's entry is the same dialog"},
        {ID_OPTIONS_PROGRAM, IDOK, false, "OK reads the file again and applies always-on-top"},
    };
    for (const auto& c : cases) {
        WritePrivateProfileStringA("GENERAL", "AlwaysOnTop:", "1", iniPath.c_str());
        MenuDialog dialog;
        dialog.RunScript([&](MenuDialog&, HWND window) {
            EXPECT_TRUE(PumpUntil([&] { return Topmost(window); })) << "started topmost";
            optionsButton = c.button;
            sawOptions = false;
            const UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerOptions);
            SendMessageA(window, WM_COMMAND, c.command, 0);
            KillTimer(nullptr, timer);
            EXPECT_TRUE(sawOptions) << c.why;
            EXPECT_EQ(Topmost(window), c.topmostAfter) << c.why;
            EXPECT_EQ(AlwaysOnTop, c.topmostAfter) << c.why;
        });
        EXPECT_EQ(ForceNewSearch, c.button == IDOK ? 1 : 0) << c.why;
        ForceNewSearch = 0;
    }
    WritePrivateProfileStringA("GENERAL", "AlwaysOnTop:", nullptr, iniPath.c_str());
}

TEST_F(MainDialogMenus, CollapseButtonFoldsThePreviewAway)
{
    MenuDialog dialog;
    dialog.RunScript([](MenuDialog& self, HWND window) {
        RECT before{};
        GetWindowRect(window, &before);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_COLLAPSE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_COLLAPSE)));
        RECT collapsed{};
        GetWindowRect(window, &collapsed);
        EXPECT_EQ(collapsed.bottom - collapsed.top, before.bottom - before.top - COLLAPSE_OFFSET);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_PREVIEW)));
        EXPECT_FALSE(self.Expanded);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_COLLAPSE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_COLLAPSE)));
        RECT expanded{};
        GetWindowRect(window, &expanded);
        EXPECT_EQ(expanded.bottom - expanded.top, before.bottom - before.top);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, IDC_PREVIEW)));
        EXPECT_TRUE(self.ShowHintButton.IsWindowEnabled());
    });
}

} // namespace
