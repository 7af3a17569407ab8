// The main dialog's menus, tray icon and collapse button under Wine, through the dialog's own
// message handling.
#include "app/main_dialog.h"
#include "app/running_copy.h"
#include "state/app_state.h"
#include "state/settings_file.h"
#include "app/tray_icon.h"
#include "app/web_pages.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "tests/support/process_state_test.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"
#include "tray_call_recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using testing_support::PumpUntil;

namespace {

// Returns the recorder's shared list of tray calls. Tests clear it just before the step they
// check, so only that step's calls remain.
std::vector<testing_support::TrayCall>& shellCalls()
{
    return testing_support::TrayCallRecorder::Calls();
}

// Runs a script inside the modal dialog: RunScript stores the script, then DoModal runs the dialog
// and its result is returned. The body receives the dialog and its HWND.
class MenuDialog : public ScriptRunner<CBaseTemplateDlg> {
  public:
    INT_PTR RunScript(std::function<void(MenuDialog&, HWND)> body, bool endDialog = true)
    {
        // The runner handed back is this MenuDialog, so the downcast reaches the type that body
        // expects.
        script = [body = std::move(body), endDialog](ScriptRunner<CBaseTemplateDlg>& runner) {
            auto& self = static_cast<MenuDialog&>(runner);
            body(self, self.GetSafeHwnd());
            // With endDialog false the body must end the dialog itself. The close test posts
            // WM_CLOSE or Exit instead and expects IDCANCEL.
            if (endDialog)
                self.EndDialog(IDOK);
        };
        return DoModal();
    }
};

// The fixture holds a TrayCallRecorder for the whole of each test, so tray calls made by the
// dialog land in shellCalls().
class MainDialogMenus : public testing_support::ProcessStateTest {
  protected:
  private:
    testing_support::TrayCallRecorder recorder_;
};

bool Topmost(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// WM_TRAYNOTIFY carries the icon id in wParam and the mouse message in lParam. Only icon 1 with a
// double click restores the window and makes exactly one NIM_DELETE call with TrayIconData, and
// the handler answers 0 in every case.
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
            // Each case minimises first, so a restore shows as IsIconic turning false.
            ShowWindow(window, SW_MINIMIZE);
            shellCalls().clear();
            EXPECT_EQ(SendMessageA(window, WM_TRAYNOTIFY, c.icon, c.mouse), 0) << c.why;
            EXPECT_EQ(IsIconic(window) == FALSE, c.restores) << c.why;
            EXPECT_EQ(shellCalls().size(), c.restores ? 1u : 0u) << c.why;
            // The size check guards the indexing, because a wrong count has already been reported
            // above.
            if (c.restores && shellCalls().size() == 1) {
                EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE)) << c.why;
                EXPECT_EQ(shellCalls()[0].data, &TrayIconData) << c.why;
                EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; })) << c.why;
            }
        }
        // "Restore" of the tray menu.
        ShowWindow(window, SW_MINIMIZE);
        shellCalls().clear();
        // The tray menu's Restore command must behave like the double click: restored, with one
        // NIM_DELETE.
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
        // With MinimizeToTray set, SC_MINIMIZE hides the window, and the hiding is awaited before
        // the running-copy request is sent.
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
        // Sent straight after SC_MINIMIZE, before the 100 ms tray timer has fired.
        SendMessageA(window, ShowRunningCopyMessage(), 0, 0);
        // Timers fire in the order they fall due: once a 300 ms one has, the tray's would have.
        static bool later = false;
        later = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) { later = true; });
        EXPECT_TRUE(PumpUntil([] { return later; }));
        KillTimer(nullptr, timer);
        // The window is still visible and not iconic after the tray timer's time has passed, so
        // the earlier request held.
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
    });
}

// The close box, and the tray menu's "Exit" (the application's exit command, which closes the
// main window): the dialog ends and the tray icon goes.
TEST_F(MainDialogMenus, ClosingOrExitRemovesTheTrayIconAndEndsTheDialog)
{
    // 57665 is the application exit command, the same id that the tray menu's "Exit" item carries.
    const struct {
        const char* why;
        UINT message;
        WPARAM command;
    } cases[] = {{"the close box", WM_CLOSE, 0}, {"Exit", WM_COMMAND, 57665}};
    for (const auto& c : cases) {
        // The dialog becomes the application's main window, so the exit command finds the window
        // it closes.
        CWinApp application;
        MenuDialog dialog;
        application.m_pMainWnd = &dialog;
        const INT_PTR result = dialog.RunScript(
            [&](MenuDialog&, HWND window) {
                shellCalls().clear();
                PostMessageA(window, c.message, c.command, 0);
            },
            false);
        EXPECT_EQ(result, IDCANCEL) << c.why;
        ASSERT_EQ(shellCalls().size(), 1u) << c.why;
        EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE)) << c.why;
        EXPECT_EQ(shellCalls()[0].data, &TrayIconData) << c.why;
    }
}

// Answers the modal dialog that a command opens, once it shows.
struct ModalAnswer {
    const char* title = nullptr;
    int button = IDCANCEL;
    void (*before)(HWND box) = nullptr; // what the user does in it first
    bool seen = false;
};
ModalAnswer modalAnswer;

// Polled every 50 ms while the command's modal loop runs. If no "#32770" dialog with the title
// exists yet, it returns and tries again on the next tick.
void CALLBACK AnswerModal(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND box = FindWindowA("#32770", modalAnswer.title);
    if (box == nullptr)
        return;
    // The timer is killed first, so the dialog is answered only once even if more ticks come
    // before it closes.
    KillTimer(nullptr, timer);
    modalAnswer.seen = true;
    if (modalAnswer.before != nullptr)
        modalAnswer.before(box);
    // Posted rather than sent, so the modal dialog's own loop handles the button.
    PostMessageA(box, WM_COMMAND, modalAnswer.button, 0);
}

// Sends `command` to `window` and presses `button` in the dialog titled `title` that it opens;
// true when that dialog showed.
bool SendAndAnswer(HWND window, UINT command, const char* title, int button, void (*before)(HWND) = nullptr)
{
    // Rebuilding the struct also clears seen, left over from any earlier call.
    modalAnswer = ModalAnswer{title, button, before};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerModal);
    // SendMessage returns only when the command's handler has finished, modal dialog included.
    // That dialog's loop dispatches the thread timer that answers it.
    SendMessageA(window, WM_COMMAND, command, 0);
    // Killed here too, in case the dialog never showed and AnswerModal never killed it.
    KillTimer(nullptr, timer);
    return modalAnswer.seen;
}

// Every case starts from AlwaysOnTop:=1 in the ini file. Only OK, after unticking the box, makes
// the window non-topmost and sets ForceNewSearch to 1.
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
        // Written before the dialog starts, so it starts topmost.
        WritePrivateProfileStringA("GENERAL", "AlwaysOnTop:", "1", iniPath.c_str());
        MenuDialog dialog;
        dialog.RunScript([&](MenuDialog&, HWND window) {
            EXPECT_TRUE(PumpUntil([&] { return Topmost(window); })) << "started topmost";
            const auto untickAlwaysOnTop = [](HWND box) {
                CheckDlgButton(box, IDC_OPT_ALWAYS_ON_TOP, BST_UNCHECKED);
            };
            // The unary + turns the captureless lambda into a function pointer, so both arms of
            // the conditional share one type with nullptr.
            EXPECT_TRUE(SendAndAnswer(window, c.command, "Program options", c.button,
                                      c.button == IDOK ? +untickAlwaysOnTop : nullptr))
                << c.why;
            EXPECT_EQ(Topmost(window), c.topmostAfter) << c.why;
            EXPECT_EQ(AlwaysOnTop, c.topmostAfter) << c.why;
        });
        EXPECT_EQ(ForceNewSearch, c.button == IDOK ? 1 : 0) << c.why;
        // Reset so that the next case sees 0 unless its own OK sets it.
        ForceNewSearch = 0;
    }
    // A null value deletes the key, leaving the ini as it was before the test.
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
        // The collapse takes exactly COLLAPSE_OFFSET pixels off the height and hides the preview;
        // a second click restores both.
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

// --- the menu resources and what each command does ---

// A menu as text: each item "text=id", a separator "-", a popup "text{...}", items "|"-separated.
std::string Outline(HMENU menu)
{
    // Produces, for example, "Options{Program options=32771|-|Request a feature=32772}". Submenus
    // recurse into braces, and items are joined with '|'.
    std::string text;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += '|';
        // Names longer than 63 characters are cut to fit the buffer, with cch passed as its size.
        char name[64] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = name;
        info.cch = sizeof name;
        // TRUE selects the item by position, matching the index i.
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        if ((info.fType & MFT_SEPARATOR) != 0)
            text += '-';
        else if (info.hSubMenu != nullptr)
            text += std::string(name) + '{' + Outline(info.hSubMenu) + '}';
        else
            text += std::string(name) + '=' + std::to_string(info.wID);
    }
    return text;
}

// The menu bar (129) and the tray menu (137) as the program carries them.
TEST_F(MainDialogMenus, TheMenusHoldTheirItemsAndCommands)
{
    const std::string menuBar = "Options{Program options=32771|-|Request a feature=32772}|"
                                "Rooms{Social=32778|Publisher=32779}|"
                                "Help{About Tessaro=32774|-|Website=32775|Instructions=32781|-|"
                                "&Submit a bug report=32777}";
    const std::string trayMenu = "Restore=32789|-|Options=32791|-|Exit=57665";

    const HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(129));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Outline(bar), menuBar);
    DestroyMenu(bar);
    const HMENU tray = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(137));
    ASSERT_NE(tray, nullptr);
    // The tray menu's items sit in submenu 0 of resource 137.
    EXPECT_EQ(Outline(GetSubMenu(tray, 0)), trayMenu);
    DestroyMenu(tray);

    MenuDialog dialog;
    // The menu attached to the running dialog must equal resource 129 as well.
    dialog.RunScript(
        [&](MenuDialog&, HWND window) { EXPECT_EQ(Outline(GetMenu(window)), menuBar) << "on the dialog"; });
}

// What each command asked the world outside for, in order.
std::vector<std::string>& outsideCalls()
{
    // A static list so that the captureless hook lambdas below can append to it.
    static std::vector<std::string> calls;
    return calls;
}

// Gives "%p" text for a window, or "no window" for null. The hooks and the expected strings both
// use it, so they format the same way.
std::string WindowText(HWND window)
{
    char number[32] = {};
    std::snprintf(number, sizeof number, "%p", static_cast<void*>(window));
    return window == nullptr ? "no window" : number;
}

// Replaces each Outside hook with a recorder that appends one label, so a command only records
// what it asked for.
void RecordOutsideCalls(CBaseTemplateDlg& dialog)
{
    outsideCalls().clear();
    dialog.Outside.requestAFeature = [] { outsideCalls().push_back("RequestAFeature"); };
    dialog.Outside.forum = [] { outsideCalls().push_back("Forum"); };
    dialog.Outside.helpFile = [] { outsideCalls().push_back("HelpFile"); };
    dialog.Outside.bugReport = [](char* tag, HWND game) {
        outsideCalls().push_back(std::string("BugReport ") + tag + " " + WindowText(game));
    };
    dialog.Outside.openWebPage = [](const std::string& url) { outsideCalls().push_back("open " + url); };
}

// Each command must make exactly one outside request. The bug report passes the tag "hlpmenu" and
// d.Screen.gameWindow, which is null or the test game window.
TEST_F(MainDialogMenus, EachCommandDoesWhatItsItemSays)
{
    testing_support::TestWindow game("Chrome_WidgetWin_1", RECT{500, 100, 900, 500});
    const struct {
        UINT command;
        bool gameFound;
        std::string call;
    } cases[] = {
        {32772, false, "RequestAFeature"},
        {32778, false, std::string("open ") + web_pages::kRoomSocial},
        {32779, false, std::string("open ") + web_pages::kRoomPublisher},
        {32775, false, "Forum"},
        {32781, false, "HelpFile"},
        {32777, false, "BugReport hlpmenu no window"},
        {32777, true, "BugReport hlpmenu " + WindowText(game.handle())},
    };
    MenuDialog dialog;
    dialog.RunScript([&](MenuDialog& d, HWND window) {
        RecordOutsideCalls(d);
        for (const auto& c : cases) {
            outsideCalls().clear();
            d.Screen.gameWindow = c.gameFound ? game.handle() : nullptr;
            SendMessageA(window, WM_COMMAND, c.command, 0);
            EXPECT_EQ(outsideCalls(), std::vector<std::string>{c.call}) << c.command;
        }
        d.Screen.gameWindow = nullptr;

        // "About Tessaro": the About box, modal; nothing leaves the program.
        outsideCalls().clear();
        // The About box is modal and answered through SendAndAnswer, with no outside request
        // expected.
        EXPECT_TRUE(SendAndAnswer(window, 32774, "About Tessaro", IDOK));
        EXPECT_TRUE(outsideCalls().empty());
    });
}

} // namespace
