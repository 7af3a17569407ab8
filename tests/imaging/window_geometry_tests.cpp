/*
 * Checks the window geometry helpers against real windows made by TestWindow. It covers
 * hit-testing window points, turning window points into screen points, and walking a chain of
 * parents up to its top-level window. Each case reads the rectangles of windows that live for that
 * test only, and a destroyed handle checks the failure results.
 */
#include "imaging/geometry.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

using testing_support::TestWindow;

namespace {

// The rectangle is inclusive at both ends, so x runs 0..200 and y 0..100. (201, 0) and (0, 101)
// lie one past an edge, and (-1, 5) lies one before one.
TEST(WindowGeometry, PointInWindowCountsTheInclusiveEdge)
{
    // Window rectangle (100, 100, 300, 200): 201 x 101 window points are inside.
    TestWindow window("TessaroGeometryTest", {100, 100, 300, 200});
    ASSERT_NE(window.handle(), nullptr);

    struct Case {
        LONG x, y;
        bool inside;
    } cases[] = {
        {0, 0, true}, {200, 100, true}, {201, 0, false}, {-1, 5, false}, {0, 101, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInWindow(window.handle(), c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(WindowGeometry, WindowPointToScreenAddsTheWindowOrigin)
{
    TestWindow window("TessaroGeometryTest", {100, 100, 300, 200});
    // The window point (15, 7) plus the window origin (100, 100) gives the screen point (115,
    // 107).
    const POINT p = WindowPointToScreen(window.handle(), 15, 7);
    EXPECT_EQ(p.x, 115);
    EXPECT_EQ(p.y, 107);

    TestWindow gone("TessaroGeometryTest", {0, 0, 10, 10});
    const HWND stale = gone.handle();
    // Once the window is destroyed, its handle is stale: the conversion gives (-1, -1) and the hit
    // test gives false.
    DestroyWindow(stale);
    const POINT none = WindowPointToScreen(stale, 1, 1);
    EXPECT_EQ(none.x, -1);
    EXPECT_EQ(none.y, -1);
    EXPECT_FALSE(IsPointInWindow(stale, 0, 0));
}

TEST(WindowGeometry, TopLevelWindowOfADeepChildIsTheFrame)
{
    TestWindow frame("Chrome_WidgetWin_1", {50, 50, 450, 350}, nullptr, {}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TestWindow level1("TessaroChild", {0, 0, 300, 200}, frame.handle());
    TestWindow level2("TessaroChild", {0, 0, 200, 100}, level1.handle());
    TestWindow level3("Chrome_RenderWidgetHostHWND", {0, 0, 100, 50}, level2.handle());

    EXPECT_EQ(GetTopLevelWindow(level3.handle()), frame.handle());
    EXPECT_EQ(GetTopLevelWindow(level1.handle()), frame.handle());
    EXPECT_EQ(GetTopLevelWindow(frame.handle()), frame.handle());
    // The desktop window is its own top level, and a null handle gives null.
    EXPECT_EQ(GetTopLevelWindow(GetDesktopWindow()), GetDesktopWindow());
    EXPECT_EQ(GetTopLevelWindow(nullptr), nullptr);
}

} // namespace
