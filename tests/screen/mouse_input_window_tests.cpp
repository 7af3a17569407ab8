#include "click_recorder.h"
#include "input_recorder.h"
#include "screen/mouse_input.h"
#include "tests/support/mouse_input.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <vector>

using testing_support::BrowserStandIn;
using testing_support::ClickRecorder;
using testing_support::MakeTopmost;
using testing_support::PumpUntil;
using testing_support::SwappedMouseButtons;
using testing_support::TestWindow;

namespace {

constexpr RECT kBrowserRect{120, 90, 720, 590};

POINT CursorPos()
{
    POINT p{};
    GetCursorPos(&p);
    return p;
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

TEST(ToScreenPoint, AddsTheScreenCornerOfTheWindowRectangle)
{
    BrowserStandIn browser("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kBrowserRect);
    RECT viewRect{};
    GetWindowRect(browser.view(), &viewRect);
    struct Case {
        HWND window;
        POINT in, expected;
        const char* why;
    };
    const Case cases[] = {
        {browser.top(), {0, 0}, {120, 90}, "the frame's corner, not the client area's"},
        {browser.top(), {37, 251}, {157, 341}, "inside the page"},
        {browser.view(), {5, 6}, {viewRect.left + 5, viewRect.top + 6}, "a child: its own rectangle"},
        {browser.top(), {-20, -3}, {100, 87}, "left of and above the window"},
    };
    for (const Case& c : cases) {
        POINT p = c.in;
        ToScreenPoint(c.window, &p);
        EXPECT_EQ(p.x, c.expected.x) << c.why;
        EXPECT_EQ(p.y, c.expected.y) << c.why;
    }
}

// The absolute scale, v x 65535 / (size - 1) truncated, lands one pixel short near the top
// and left edges, where the system's mapping back (x size / 65536, truncated) falls just below
// the pixel: y = 1, 2 and 4 on a 768-pixel screen; 1-6, 8, 9 and 12 on 1080; 1-4, 6-8, 11, 12
// and 16 on 1280; up to 26 on 1920. These points land on every screen the tests and the demo
// use (1024 x 768, 1280 x 1024, 1920 x 1080).
TEST(MoveMouseTo, LandsOnTheExactScreenPixel)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    for (const POINT target : {POINT{0, 0}, POINT{width - 1, height - 1}, POINT{517, 333}, POINT{14, 7},
                               POINT{29, 18}, POINT{width / 2, height / 3}}) {
        MoveMouseTo(target.x, target.y);
        EXPECT_TRUE(SamePoint(CursorPos(), target)) << target.x << "," << target.y;
    }
}

// One absolute move: flags MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE (0x8001), no mouse data,
// and the pixel over width - 1 (height - 1) of 65535, truncated: on the tests' 1024 x 768
// screen (512, 384) is 65535.0 / 1023 x 512 = 32799.53 and 65535.0 / 767 x 384 = 32810.22.
TEST(MoveMouseTo, SendsOneAbsoluteMoveScaledOverTheScreen)
{
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    const testing_support::MouseInputRecorder recorder;
    MoveMouseTo(512, 384);
    const auto& inputs = testing_support::MouseInputRecorder::Inputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].mouse.dwFlags, 0x8001u);
    EXPECT_EQ(inputs[0].mouse.mouseData, 0u);
    EXPECT_EQ(inputs[0].mouse.dx, 32799);
    EXPECT_EQ(inputs[0].mouse.dy, 32810);
    EXPECT_TRUE(SamePoint(CursorPos(), {512, 384}));
}

// Clicks are counted where the browser's page view receives them.
class BrowserClicks : public ::testing::Test {
  protected:
    BrowserStandIn browser{"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kBrowserRect};
    ClickRecorder view{browser.view()};

    bool WaitForMessages(UINT message, int count)
    {
        return PumpUntil([&] { return view.Count(message) >= count; });
    }
};

TEST_F(BrowserClicks, ALeftClickArrivesAtThePageViewInsideItsRectangle)
{
    std::srand(3);
    const RECT target{297, 397, 303, 403}; // 6 x 6 around window point (300, 400)
    std::set<LONG> xs, ys;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(ClickInRect(browser.top(), target, 0, false, false, 0, 0));
        ASSERT_TRUE(WaitForMessages(WM_LBUTTONUP, i + 1));
    }
    ASSERT_EQ(view.Count(WM_LBUTTONDOWN), 12);
    EXPECT_EQ(view.Count(WM_RBUTTONDOWN), 0);
    const POINT low = browser.ViewPointOf({297, 397});
    for (const POINT p : view.PointsOf(WM_LBUTTONDOWN)) {
        EXPECT_GE(p.x, low.x);
        EXPECT_LE(p.x, low.x + 5);
        EXPECT_GE(p.y, low.y);
        EXPECT_LE(p.y, low.y + 5);
        xs.insert(p.x);
        ys.insert(p.y);
    }
    EXPECT_GT(xs.size(), 1u) << "the point varies from click to click";
    EXPECT_GT(ys.size(), 1u);
}

TEST(BrowserClick, LandsOnTheExactClientPointOfEveryBrowsersPageView)
{
    struct Browser {
        const char* topClass;
        const char* viewClass;
    };
    for (const Browser& b :
         {Browser{"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND"},
          Browser{"IEFrame", "Internet Explorer_Server"}, Browser{"MozillaWindowClass", "MozillaWindowClass"},
          Browser{"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow"}}) {
        BrowserStandIn browser(b.topClass, b.viewClass, kBrowserRect);
        ClickRecorder view(browser.view());
        ASSERT_TRUE(ClickInRect(browser.top(), {412, 305, 413, 306}, 0, true, false, 0, 0));
        ASSERT_TRUE(PumpUntil([&] { return view.Count(WM_LBUTTONUP) == 1; })) << b.topClass;
        const std::vector<POINT> presses = view.PointsOf(WM_LBUTTONDOWN);
        ASSERT_EQ(presses.size(), 1u) << b.topClass;
        EXPECT_TRUE(SamePoint(presses[0], browser.ViewPointOf({412, 305}))) << b.topClass;
    }
}

TEST_F(BrowserClicks, AOnePixelWideRectangleAlwaysHitsItsLeftColumn)
{
    std::srand(5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ClickInRect(browser.top(), {250, 100, 251, 300}, 0, false, false, 0, 0));
    }
    ASSERT_TRUE(WaitForMessages(WM_LBUTTONDOWN, 5));
    for (const POINT p : view.PointsOf(WM_LBUTTONDOWN))
        EXPECT_EQ(p.x, browser.ViewPointOf({250, 0}).x);
}

TEST_F(BrowserClicks, EachButtonSendsItsOwnPressAndRelease)
{
    struct Case {
        int button;
        UINT down, up;
    };
    for (const Case& c : {Case{0, WM_LBUTTONDOWN, WM_LBUTTONUP}, Case{1, WM_RBUTTONDOWN, WM_RBUTTONUP},
                          Case{2, WM_MBUTTONDOWN, WM_MBUTTONUP}}) {
        view.Clear();
        ASSERT_TRUE(ClickInRect(browser.top(), {200, 200, 210, 210}, c.button, false, false, 0, 0));
        ASSERT_TRUE(WaitForMessages(c.up, 1)) << "button " << c.button;
        ASSERT_EQ(view.clicks().size(), 2u) << "button " << c.button;
        EXPECT_EQ(view.clicks()[0].message, c.down);
        EXPECT_EQ(view.clicks()[1].message, c.up);
    }
}

TEST_F(BrowserClicks, ADoubleClickPressesTwice)
{
    ASSERT_TRUE(ClickInRect(browser.top(), {200, 200, 210, 210}, 0, false, true, 0, 0));
    ASSERT_TRUE(WaitForMessages(WM_LBUTTONUP, 2));
    testing_support::PumpPending(); // input is queued before SendInput returns: nothing more comes
    EXPECT_EQ(view.Count(WM_LBUTTONDOWN), 2);
    EXPECT_EQ(view.Count(WM_LBUTTONUP), 2);
}

TEST_F(BrowserClicks, TheCursorReturnsOnlyWhenAsked)
{
    MoveMouseTo(900, 700);
    ASSERT_TRUE(ClickInRect(browser.top(), {300, 300, 301, 301}, 0, true, false, 0, 0));
    EXPECT_TRUE(SamePoint(CursorPos(), {900, 700}));

    ASSERT_TRUE(ClickInRect(browser.top(), {300, 300, 301, 301}, 0, false, false, 0, 0));
    EXPECT_TRUE(SamePoint(CursorPos(), {kBrowserRect.left + 300, kBrowserRect.top + 300}));
    EXPECT_TRUE(WaitForMessages(WM_LBUTTONUP, 2));
}

TEST_F(BrowserClicks, WaitsAfterTheMoveAndBeforeTheReturn)
{
    const DWORD start = GetTickCount();
    ASSERT_TRUE(ClickInRect(browser.top(), {300, 300, 301, 301}, 0, true, false, 60, 90));
    // 90 + 60 ms of waits and at least 8 ms of held button; Sleep never wakes early.
    EXPECT_GE(GetTickCount() - start, 150u);
    EXPECT_TRUE(WaitForMessages(WM_LBUTTONUP, 1));
}

TEST_F(BrowserClicks, AVanishedWindowIsNotClicked)
{
    auto gone = std::make_unique<TestWindow>("TessaroVanishedWindow", kBrowserRect);
    const HWND handle = gone->handle();
    gone.reset();
    MoveMouseTo(900, 700);
    // The browser lies where the vanished window was: any click would reach it.
    EXPECT_FALSE(ClickInRect(handle, {300, 300, 306, 306}, 0, true, false, 0, 0));
    ClickInRectOnce(handle, {300, 300, 306, 306}, 0, false, 0, 0);
    testing_support::PumpPending(); // input is queued before SendInput returns
    EXPECT_TRUE(view.clicks().empty());
    EXPECT_TRUE(SamePoint(CursorPos(), {900, 700}));
}

// A window kept on top over part of the page would take a press meant for the game: such a
// point gets no input at all (not even the move), and is pressed again once the cover goes.
TEST_F(BrowserClicks, APointUnderAnotherWindowIsNotPressedUntilTheCoverIsGone)
{
    // Over window points 300 .. 649 x 200 .. 549: the page's lower right part and beyond.
    auto cover = std::make_unique<TestWindow>("TessaroCoverWindow",
                                              RECT{kBrowserRect.left + 300, kBrowserRect.top + 200,
                                                   kBrowserRect.right + 50, kBrowserRect.bottom + 50});
    MakeTopmost(cover->handle());
    ClickRecorder onCover(cover->handle());
    struct Case {
        RECT target;
        bool pressed;
        const char* why;
    };
    const Case cases[] = {
        {{400, 300, 406, 306}, false, "wholly under the cover"},
        {{300, 200, 301, 201}, false, "the cover's top-left pixel"},
        {{299, 200, 300, 201}, true, "one pixel left of the cover"},
        {{300, 199, 301, 200}, true, "one pixel above the cover"},
        {{620, 100, 621, 101}, false, "beside the window, on whatever lies there"},
    };
    int pressedSoFar = 0;
    for (const Case& c : cases) {
        MoveMouseTo(900, 700);
        EXPECT_EQ(ClickInRect(browser.top(), c.target, 0, false, false, 0, 0), c.pressed) << c.why;
        const POINT expectedCursor =
            c.pressed ? POINT{kBrowserRect.left + c.target.left, kBrowserRect.top + c.target.top}
                      : POINT{900, 700};
        EXPECT_TRUE(SamePoint(CursorPos(), expectedCursor)) << c.why;
        if (c.pressed)
            ++pressedSoFar;
    }
    // Input arrives in order: once a later press has reached the page, any press of the cases
    // above has been delivered too.
    ASSERT_TRUE(ClickInRect(browser.top(), {100, 100, 101, 101}, 0, false, false, 0, 0));
    ASSERT_TRUE(WaitForMessages(WM_LBUTTONUP, pressedSoFar + 1));
    EXPECT_EQ(view.Count(WM_LBUTTONDOWN), pressedSoFar + 1);
    EXPECT_TRUE(onCover.clicks().empty());

    cover.reset();
    view.Clear();
    ASSERT_TRUE(ClickInRect(browser.top(), {400, 300, 401, 301}, 0, false, false, 0, 0));
    ASSERT_TRUE(WaitForMessages(WM_LBUTTONUP, 1));
    const std::vector<POINT> presses = view.PointsOf(WM_LBUTTONDOWN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_TRUE(SamePoint(presses[0], browser.ViewPointOf({400, 300})));
}

TEST_F(BrowserClicks, ASingleClickPressesOnce)
{
    ClickInRectOnce(browser.top(), {200, 200, 210, 210}, 0, false, 0, 0);
    ASSERT_TRUE(WaitForMessages(WM_LBUTTONUP, 1));
    testing_support::PumpPending(); // input is queued before SendInput returns: nothing more comes
    EXPECT_EQ(view.Count(WM_LBUTTONDOWN), 1);
}

TEST_F(BrowserClicks, WithSwappedButtonsTheLeftClickIsSentAsTheRightButton)
{
    SwappedMouseButtons swapped;
    ASSERT_NE(GetSystemMetrics(SM_SWAPBUTTON), 0);
    ASSERT_TRUE(ClickInRect(browser.top(), {200, 200, 210, 210}, 0, false, false, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return view.clicks().size() >= 2; }));
    // Wine delivers injected buttons without applying the swap, so the messages name the
    // physical button that was sent: the right one, the user's primary button.
    EXPECT_EQ(view.clicks()[0].message, WM_RBUTTONDOWN);
    EXPECT_EQ(view.clicks()[1].message, WM_RBUTTONUP);
    EXPECT_EQ(view.Count(WM_LBUTTONDOWN), 0);
}

TEST(IsMouseButtonDown, ReadsThePrimaryButtonWhicheverSideItIsOn)
{
    TestWindow pad("TessaroButtonPad", {600, 600, 700, 700});
    MakeTopmost(pad.handle());
    MoveMouseTo(650, 650);
    struct Case {
        bool swapped;
        DWORD down, up;
        bool primary;
        const char* why;
    };
    const Case cases[] = {
        {false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true, "left is primary"},
        {false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false, "right is secondary"},
        {true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, true, "swapped: right is primary"},
        {true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false, "swapped: left is secondary"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SwappedMouseButtons> swap;
        if (c.swapped)
            swap = std::make_unique<SwappedMouseButtons>();
        EXPECT_FALSE(IsMouseButtonDown(0)) << c.why;
        EXPECT_FALSE(IsMouseButtonDown(1)) << c.why;
        testing_support::SendMouseButtons(c.down);
        EXPECT_EQ(IsMouseButtonDown(0), c.primary) << c.why;
        EXPECT_EQ(IsMouseButtonDown(1), !c.primary) << c.why;
        EXPECT_EQ(IsMouseButtonDown(7), !c.primary) << c.why << ": any other value is the secondary button";
        testing_support::SendMouseButtons(c.up);
        EXPECT_FALSE(IsMouseButtonDown(0)) << c.why;
        testing_support::PumpPending();
    }
}

// Counts the posted messages that reach it.
class PostedMessageCounter {
  public:
    PostedMessageCounter() : window_("TessaroPostTarget", {0, 0, 10, 10}, nullptr, {}, WS_POPUP) {}
    void Post(int n)
    {
        for (int i = 0; i < n; ++i)
            PostMessageA(window_.handle(), WM_NULL, 0, 0);
    }
    [[nodiscard]] bool AnyWaiting() const
    {
        MSG msg;
        return PeekMessageA(&msg, window_.handle(), 0, 0, PM_NOREMOVE) != 0;
    }

  private:
    TestWindow window_;
};

// At once: the shortest of five calls takes under 20 ms (a busy machine may stretch some),
// read on the steady clock, finer than the tick count under Wine.
TEST(WaitPumping, ZeroReturnsAtOnceWithoutDispatching)
{
    PostedMessageCounter target;
    target.Post(3);
    auto shortest = std::chrono::steady_clock::duration::max();
    for (int call = 0; call < 5; ++call) {
        const auto start = std::chrono::steady_clock::now();
        WaitPumping(0);
        shortest = std::min(shortest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(shortest, std::chrono::milliseconds(20));
    EXPECT_TRUE(target.AnyWaiting());
    PumpMessages();
    EXPECT_FALSE(target.AnyWaiting());
}

TEST(WaitPumping, DispatchesWhileItWaitsTheWholeTime)
{
    PostedMessageCounter target;
    // A timer fires only while its thread dispatches: several ticks prove the wait pumps.
    struct TimerCount {
        int ticks = 0;
    } count;
    static TimerCount* current = nullptr;
    current = &count;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++current->ticks; });
    target.Post(2);
    const DWORD start = GetTickCount();
    WaitPumping(120);
    const DWORD elapsed = GetTickCount() - start;
    KillTimer(nullptr, timer);
    EXPECT_GE(elapsed, 120u);
    EXPECT_LT(elapsed, 1000u);
    EXPECT_FALSE(target.AnyWaiting());
    // A wait that pumps only at its start sees no tick (none is due yet), one that pumps only
    // at its end sees one (a late timer fires once); two need pumping in between, even when a
    // busy machine holds the thread for most of the wait.
    EXPECT_GE(count.ticks, 2);
}

} // namespace
