/*
 * Checks that CMenu loads a menu from resources and owns it, and that TrackPopupMenu sends the
 * chosen item to the owning window object as a command. The menu runs its own modal loop, so the
 * second test clicks on the shown popup from a timer.
 */
#include "framework/popup_menu.h"
#include "framework_test_ids.h"

#include "tests/support/command_sink.h"
#include "tests/support/mouse_input.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PopupMenu, LoadsFromResourcesAndIsDestroyedWithItsOwner)
{
    HMENU popup = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDM_FRAMEWORK_TEST));
        EXPECT_FALSE(menu.LoadMenu(IDM_FRAMEWORK_TEST)) << "a full holder keeps its menu";
        popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        // The first popup holds two items, the first being IDM_TEST_FIRST, and there is no popup
        // at index 1.
        EXPECT_EQ(GetMenuItemCount(popup), 2);
        EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(IDM_TEST_FIRST));
        EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    }
    EXPECT_FALSE(IsMenu(popup)) << "destroyed with the holder";
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(4343));
    // An empty holder has no menu to show, so tracking fails.
    EXPECT_FALSE(missing.TrackPopupMenu(0, 0, 0, 0, nullptr));
}

} // namespace

namespace {

TEST(PopupMenu, ChosenItemIsSentToTheOwner)
{
    testing_support::TestWindow window("TessaroMenuTest", {100, 100, 300, 200});
    testing_support::CommandSink sink;
    ASSERT_TRUE(sink.SubclassWindow(window.handle()));
    SetForegroundWindow(window.handle());
    testing_support::PumpUntil([&] { return GetForegroundWindow() == window.handle(); });
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_FRAMEWORK_TEST));
    // Once the menu's own loop shows the popup, a real click lands on its lower (second) item.
    SetTimer(window.handle(), 1, 50, [](HWND w, UINT, UINT_PTR id, DWORD) {
        // #32768 is the system class of popup menu windows; the timer keeps firing until one is
        // visible.
        const HWND popup = FindWindowA("#32768", nullptr);
        if (popup == nullptr || !IsWindowVisible(popup))
            return;
        KillTimer(w, id);
        RECT r;
        GetWindowRect(popup, &r);
        // Three quarters of the way down the popup lies in its lower half, on the second of its
        // two items.
        const POINT target{(r.left + r.right) / 2, r.top + (r.bottom - r.top) * 3 / 4};
        testing_support::ClickAt(target);
    });
    EXPECT_TRUE(menu.TrackPopupMenu(0, TPM_LEFTALIGN | TPM_TOPALIGN, 150, 150, &sink));
    // The command can arrive after TrackPopupMenu returns, so messages are pumped until the sink
    // logs one.
    testing_support::PumpUntil([&] { return !sink.commands.empty(); });
    EXPECT_EQ(sink.commands, std::vector<UINT>{IDM_TEST_SECOND});
}

} // namespace
