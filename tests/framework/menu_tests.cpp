#include "framework/popup_menu.h"
#include "framework_test_ids.h"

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
        EXPECT_EQ(GetMenuItemCount(popup), 2);
        EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(IDM_TEST_FIRST));
        EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    }
    EXPECT_FALSE(IsMenu(popup)) << "destroyed with the holder";
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(4343));
    EXPECT_FALSE(missing.TrackPopupMenu(0, 0, 0, 0, nullptr));
}

} // namespace

namespace {

// Records the commands that reach a window.
class CommandSink : public CWnd {
  public:
    std::vector<UINT> commands;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&CommandSink::OnCommandMessage>(WM_COMMAND), // bool (WPARAM, LPARAM, LRESULT&)
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

  private:
    bool OnCommandMessage(WPARAM wParam, LPARAM, LRESULT& result)
    {
        commands.push_back(LOWORD(wParam));
        result = 0;
        return true;
    }
};

TEST(PopupMenu, ChosenItemIsSentToTheOwner)
{
    testing_support::TestWindow window("TessaroMenuTest", {100, 100, 300, 200});
    CommandSink sink;
    ASSERT_TRUE(sink.SubclassWindow(window.handle()));
    SetForegroundWindow(window.handle());
    testing_support::PumpUntil([&] { return GetForegroundWindow() == window.handle(); }, 2000);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_FRAMEWORK_TEST));
    // Once the menu's own loop shows the popup, a real click lands on its lower (second) item.
    SetTimer(window.handle(), 1, 50, [](HWND w, UINT, UINT_PTR id, DWORD) {
        const HWND popup = FindWindowA("#32768", nullptr);
        if (popup == nullptr || !IsWindowVisible(popup))
            return;
        KillTimer(w, id);
        RECT r;
        GetWindowRect(popup, &r);
        const POINT target{(r.left + r.right) / 2, r.top + (r.bottom - r.top) * 3 / 4};
        const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
        INPUT click[3] = {};
        for (INPUT& input : click)
            input.type = INPUT_MOUSE;
        click[0].mi.dx = target.x * 65535 / (width - 1);
        click[0].mi.dy = target.y * 65535 / (height - 1);
        click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(3, click, sizeof(INPUT));
    });
    EXPECT_TRUE(menu.TrackPopupMenu(0, TPM_LEFTALIGN | TPM_TOPALIGN, 150, 150, &sink));
    testing_support::PumpUntil([&] { return !sink.commands.empty(); }, 2000);
    EXPECT_EQ(sink.commands, std::vector<UINT>{IDM_TEST_SECOND});
}

} // namespace
