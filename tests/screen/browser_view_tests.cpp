/*
 * Tests the rules that pick, from a window's class name, which browsers get their zoom reset and
 * which get resized. The check for an Edge descendant is passed in as a callable, so each test
 * decides its answer and can count how often it is asked. The last test checks the window size
 * ResizedBrowserSize requests to bring the page view to the wanted size.
 */
#include "screen/browser_view.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserRules, ZoomResetAndResizeByWindowClass)
{
    // edgeDescendant is what the injected callable returns for this case.
    struct Case {
        const char* className;
        bool edgeDescendant;
        bool zoom;
        bool resize;
    };
    // Per this table, matching is case-sensitive and a substring is enough. The Chrome class gets
    // both zoom and resize, the IE and Mozilla classes get zoom only, and ApplicationFrameWindow
    // counts only when an Edge descendant is found.
    for (const Case& c : {
             Case{"IEFrame", false, true, false},
             Case{"Chrome_WidgetWin_1", false, true, true},
             Case{"MozillaWindowClass", false, true, false},
             Case{"ApplicationFrameWindow", true, true, true},
             Case{"ApplicationFrameWindow", false, false, false},
             Case{"chrome_widgetwin_1", false, false, false}, // letter case counts
             Case{"Chrome_WidgetWin_0", false, false, false},
             Case{"xMozillaWindowClassx", false, true, false}, // a substring is enough
             Case{"Notepad", true, false, false},
         }) {
        const auto edge = [&] { return c.edgeDescendant; };
        EXPECT_EQ(IsZoomResetBrowser(c.className, edge), c.zoom) << c.className << " " << c.edgeDescendant;
        EXPECT_EQ(IsResizableBrowser(c.className, edge), c.resize) << c.className << " " << c.edgeDescendant;
    }
}

TEST(BrowserRules, EdgeDescendantsAreLookedForOnlyBehindAnApplicationFrame)
{
    // Counting calls shows that, among these class names, the callable is consulted only for
    // ApplicationFrameWindow.
    int asked = 0;
    const auto edge = [&] {
        ++asked;
        return true;
    };
    EXPECT_FALSE(IsZoomResetBrowser("Notepad", edge));
    EXPECT_TRUE(IsZoomResetBrowser("Chrome_WidgetWin_1", edge));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(IsResizableBrowser("ApplicationFrameWindow", edge));
    EXPECT_EQ(asked, 1);
}

TEST(ResizedBrowserSize, BringsTheViewTo848Across)
{
    const RECT window{100, 50, 1100, 800}; // 1000 x 750
    struct Case {
        RECT view;
        LONG target;
        std::optional<SIZE> expected;
        const char* why;
    };
    // The window is 1000 x 750, and the view must become 848 across at the target height. For
    // example, a 900 x 500 view needs 100 more height, giving 850, and 52 less width, giving 948,
    // plus 5 because the height changes, giving 953.
    for (const Case& c : {
             Case{{110, 150, 958, 750}, 600, std::nullopt, "848 x 600 is left alone"},
             Case{{110, 150, 958, 650}, 600, SIZE{1005, 850}, "848 x 500: 5 wider, 100 taller"},
             Case{{110, 150, 1010, 750}, 600, SIZE{948, 750}, "900 x 600: 52 narrower"},
             Case{{110, 150, 1010, 650}, 600, SIZE{953, 850}, "both wrong: height first, 5 extra"},
             Case{{110, 150, 958, 670}, 520, std::nullopt, "a core window's own target height"},
         }) {
        const std::optional<SIZE> got = ResizedBrowserSize(c.view, window, c.target);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.why;
        if (got) {
            EXPECT_EQ(got->cx, c.expected->cx) << c.why;
            EXPECT_EQ(got->cy, c.expected->cy) << c.why;
        }
    }
}

} // namespace
