/*
 * Tests the tray helpers: how a notification's icon id and mouse message map to a TrayRequest, how
 * restoring from the tray shows the window and deletes the icon, and where the tray menu opens and
 * which command a chosen row sends. Shell calls are caught by TrayCallRecorder instead of reaching
 * Shell_NotifyIconA. The menu test drives the popup from a timer callback that clicks a row with
 * real input.
 */
#include "app/tray_icon.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"
#include "tests/support/command_sink.h"
#include "tests/support/mouse_input.h"
#include "tests/support/test_window.h"
#include "tray_call_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// All TrayCallRecorder objects share one static list, so this accessor sees the calls recorded by
// the fixture's recorder.
std::vector<testing_support::TrayCall>& shellCalls()
{
    return testing_support::TrayCallRecorder::Calls();
}

TEST(TrayIcon, NotificationsOfOurIconOnly)
{
    const struct {
        WPARAM icon;
        LPARAM message;
        TrayRequest request;
    } cases[] = {
        {1, WM_LBUTTONDBLCLK, TrayRequest::RestoreWindow}, {1, WM_RBUTTONDOWN, TrayRequest::ShowMenu},
        {1, WM_CONTEXTMENU, TrayRequest::ShowMenu},        {1, WM_LBUTTONDOWN, TrayRequest::Nothing},
        {1, WM_MOUSEMOVE, TrayRequest::Nothing},           {1, WM_RBUTTONUP, TrayRequest::Nothing},
        {2, WM_LBUTTONDBLCLK, TrayRequest::Nothing},       {0, WM_RBUTTONDOWN, TrayRequest::Nothing},
    };
    // Only icon id 1 gets an answer. The same double-click with id 2, or a right-button-down with
    // id 0, asks for Nothing, as do button-down, mouse moves and right-button-up on icon 1.
    for (const auto& c : cases)
        EXPECT_EQ(TrayRequestFor(c.icon, c.message), c.request)
            << "icon " << c.icon << " message " << c.message;
}

class TrayIconWindow : public testing::Test {
  private:
    // The recorder lives as long as each test, so RestoreFromTray and RemoveTrayIcon hand their
    // calls to it and not to the shell.
    testing_support::TrayCallRecorder recorder_;
};

TEST_F(TrayIconWindow, RestoreShowsTheWindowAndRemovesTheIcon)
{
    // Both ways of restoring must show the window and delete the icon. Only with bringToFront is
    // the window also expected to become the foreground window, which can take some message
    // pumping.
    for (const bool bringToFront : {true, false}) {
        testing_support::TestWindow window("TessaroTrayTest", {200, 200, 400, 300}, nullptr, {}, WS_CAPTION);
        testing_support::TestWindow other("TessaroTrayOther", {500, 200, 600, 300});
        NOTIFYICONDATAA icon{};
        icon.uID = 1;
        ShowWindow(window.handle(), SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(window.handle()));
        // The list is cleared after the windows exist, so only the calls made by the restore are
        // counted.
        shellCalls().clear();
        RestoreFromTray(window.handle(), icon, bringToFront);
        EXPECT_FALSE(IsIconic(window.handle()));
        EXPECT_TRUE(IsWindowVisible(window.handle()));
        ASSERT_EQ(shellCalls().size(), 1u);
        EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
        // The recorder keeps the pointer it was given, so comparing addresses checks that the
        // caller's own structure was passed.
        EXPECT_EQ(shellCalls()[0].data, &icon) << "the main dialog's own icon description";
        if (bringToFront) {
            EXPECT_TRUE(testing_support::PumpUntil([&] { return GetForegroundWindow() == window.handle(); }));
        }
    }
    NOTIFYICONDATAA icon{};
    shellCalls().clear();
    // A zeroed description still produces exactly one NIM_DELETE call.
    RemoveTrayIcon(icon);
    ASSERT_EQ(shellCalls().size(), 1u);
    EXPECT_EQ(shellCalls()[0].message, static_cast<DWORD>(NIM_DELETE));
}

// The timer callback writes this and the test reads it. Each case resets it, so a menu that never
// showed leaves it all zero.
RECT shownMenu{};
// Once the menu shows, note where it is and click the item `clickItem` rows down.
int clickRow = 0;
// Runs on each tick of the 50 ms timer. Ticks return early until a visible popup menu window
// exists, and only then is the timer killed. The callback asks the popup for its menu handle,
// takes the screen rectangle of row clickRow, and clicks its centre. For example, an item from
// left 10 to right 110 and top 20 to bottom 40 is clicked at (60, 30).
void CALLBACK ClickTrayMenuItem(HWND window, UINT, UINT_PTR timer, DWORD)
{
    const HWND popup = FindWindowA("#32768", nullptr);
    if (popup == nullptr || !IsWindowVisible(popup))
        return;
    KillTimer(window, timer);
    GetWindowRect(popup, &shownMenu);
    const HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0));
    RECT item{};
    GetMenuItemRect(nullptr, menu, clickRow, &item);
    const POINT target{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    testing_support::ClickAt(target);
}

TEST(TrayMenu, OpensAtTheCursorAndSendsTheChosenCommand)
{
    const struct {
        int row;
        UINT command;
    } cases[] = {{0, ID_TRAY_RESTORE}, {2, ID_TRAY_OPTIONS}, {4, ID_APP_EXIT}};
    for (const auto& c : cases) {
        testing_support::TestWindow window("TessaroTrayMenuTest", {100, 100, 300, 200});
        testing_support::CommandSink sink;
        ASSERT_TRUE(sink.SubclassWindow(window.handle()));
        const POINT cursor{600, 500};
        SetCursorPos(cursor.x, cursor.y);
        clickRow = c.row;
        shownMenu = RECT{};
        SetTimer(window.handle(), 1, 50, &ClickTrayMenuItem);
        ShowTrayMenu(sink);
        // Pumping lets the timer fire while the menu is open; the loop stops as soon as the sink
        // has caught a command.
        testing_support::PumpUntil([&] { return !sink.commands.empty(); });
        ASSERT_EQ(sink.commands.size(), 1u) << "row " << c.row;
        EXPECT_EQ(sink.commands[0], c.command);
        // With the cursor at (600, 500), the menu must open up and to the left, with its
        // bottom-right corner exactly at the cursor.
        EXPECT_EQ(shownMenu.right, cursor.x) << "the menu's right edge at the cursor";
        EXPECT_EQ(shownMenu.bottom, cursor.y) << "the menu's bottom edge at the cursor";
        sink.UnsubclassWindow();
    }
}

} // namespace
