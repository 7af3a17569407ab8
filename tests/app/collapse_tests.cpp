/*
 * These tests run ToggleExpandCollapse twice on a laid-out skin dialog, with a static control
 * created under the preview's id. Collapsing must hide the preview, disable Show Hint and rename
 * the toggle to "Expand". It must also shrink the window's bottom edge by COLLAPSE_OFFSET and lift
 * each of the four buttons by the same amount, with their left edge and height unchanged.
 * Expanding must restore the frame and every button rectangle exactly, and it enables Show Hint
 * only when auto-play is not running.
 */
#include "app/collapse.h"
#include "skin_test_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

RECT ClientRectOf(HWND dialog, int controlId)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, controlId), &r);
    // GetWindowRect gives screen coordinates; mapping the RECT as two POINTs from the screen gives
    // the dialog's client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool SameRect(RECT a, RECT b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string TextOf(HWND dialog, int controlId)
{
    // Text longer than 63 characters is cut off, which is enough for "Expand" and "Collapse".
    char text[64] = {};
    GetDlgItemTextA(dialog, controlId, text, sizeof(text));
    return text;
}

// The order matches the indices of the saved `buttons` array in the test.
constexpr int kButtons[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};

TEST(Collapse, TakesOffThePreviewAndComesBackExactly)
{
    const struct {
        bool playing;
        BOOL showHintAfterExpand;
        const char* why;
    } cases[] = {
        {false, TRUE, "expanding while idle enables Show Hint"},
        {true, FALSE, "expanding while auto-play runs leaves Show Hint disabled"},
    };
    for (const auto& c : cases) {
        // A fresh dialog is used for each case, so the second case starts expanded again.
        SkinTestDialog dialog;
        dialog.RunLaidOut([&](SkinTestDialog& self) {
            const HWND window = self.GetSafeHwnd();
            const HWND preview =
                CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 11, 211, 166, window,
                                reinterpret_cast<HMENU>(IDC_SKIN_PREVIEW), nullptr, nullptr);
            ASSERT_TRUE(self.Expanded);
            RECT frame{};
            GetWindowRect(window, &frame);
            RECT buttons[4];
            for (int i = 0; i < 4; ++i)
                buttons[i] = ClientRectOf(window, kButtons[i]);

            ToggleExpandCollapse(self, preview, c.playing);
            EXPECT_FALSE(self.Expanded);
            EXPECT_FALSE(IsWindowVisible(preview));
            EXPECT_FALSE(self.ShowHintButton.IsWindowEnabled());
            EXPECT_EQ(TextOf(window, IDC_COLLAPSE), "Expand");
            RECT collapsed{};
            GetWindowRect(window, &collapsed);
            EXPECT_EQ(collapsed.left, frame.left);
            EXPECT_EQ(collapsed.top, frame.top);
            EXPECT_EQ(collapsed.right, frame.right);
            // Only the bottom edge moves; for example, a frame ending at 500 would end at 500 -
            // COLLAPSE_OFFSET.
            EXPECT_EQ(collapsed.bottom, frame.bottom - COLLAPSE_OFFSET);
            for (int i = 0; i < 4; ++i) {
                const RECT moved = ClientRectOf(window, kButtons[i]);
                EXPECT_EQ(moved.top, buttons[i].top - COLLAPSE_OFFSET) << kButtons[i];
                EXPECT_EQ(moved.left, buttons[i].left) << kButtons[i];
                EXPECT_EQ(moved.bottom - moved.top, buttons[i].bottom - buttons[i].top) << kButtons[i];
            }

            ToggleExpandCollapse(self, preview, c.playing);
            EXPECT_TRUE(self.Expanded);
            EXPECT_TRUE(IsWindowVisible(preview));
            EXPECT_EQ(self.ShowHintButton.IsWindowEnabled(), c.showHintAfterExpand) << c.why;
            EXPECT_EQ(TextOf(window, IDC_COLLAPSE), "Collapse");
            RECT expanded{};
            GetWindowRect(window, &expanded);
            // The rectangles are compared side by side, so any drift left by the round trip fails
            // here.
            EXPECT_TRUE(SameRect(expanded, frame)) << "the window comes back where it was";
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(SameRect(ClientRectOf(window, kButtons[i]), buttons[i])) << kButtons[i];
            DestroyWindow(preview);
        });
    }
}

} // namespace
