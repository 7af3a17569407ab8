#include "framework/popup_menu.h"
#include "framework_test_ids.h"

#include <gtest/gtest.h>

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
