#include "state/app_state.h"
#include "click_recorder.h"
#include "imaging/geometry.h"
#include "input_recorder.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/user_button_watch.h"
#include "solver/solver_state.h"
#include "tests/support/mouse_input.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"
#include "user_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using testing_support::BrowserStandIn;
using testing_support::ClickRecorder;
using testing_support::MakeTopmost;
using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

constexpr RECT kGameRect{100, 80, 700, 580}; // window points 0..600 x 0..500

// A game window in front with a located game area, and the clicks its page view receives.
class PlayClicksTest : public ::testing::Test {
  public: // the cases' arrangements reach into the fixture
    void SetUp() override
    {
        ResetProcessState();
        Playing = true;
        PlaySpeed = 1;
        FoundMoveAgo(5000);
        SetMove({-1, -1}, {-1, -1});
        screen.gameWindow = browser.top();
        screen.GameAreaAnchor = {50, 450};
        screen.ButtonRects.fill(NoButtonRect);
        screen.ButtonRects[5] = {200, 300, 240, 320};
        screen.ButtonRects[11] = {300, 300, 340, 320};
        screen.ButtonRects[3] = {560, 300, 640, 320}; // reaches past the window's right edge
        SetForegroundWindow(browser.top());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.top(); }));
    }
    void TearDown() override { ResetProcessState(); }

    static void FoundMoveAgo(DWORD ms)
    {
        MoveFoundTime.store(GetTickCount() - ms, std::memory_order_release);
    }
    static void SetMove(POINT first, POINT second)
    {
        MovePoints[0].Store(first);
        MovePoints[1].Store(second);
    }
    // The window points of the left-button presses on the page view, then on the toolbar, once
    // at least `expected` have arrived. Synthesised input is queued for the window before
    // SendInput returns, so dispatching what is queued then shows any further presses too.
    std::vector<POINT> Presses(std::size_t expected)
    {
        (void)WaitForPresses(static_cast<int>(expected)); // the caller's assertions tell a shortfall
        testing_support::PumpPending();
        std::vector<POINT> points;
        RECT top{};
        GetWindowRect(browser.top(), &top);
        for (const auto& [recorder, window] :
             {std::pair{&view, browser.view()}, std::pair{&toolbar, browser.top()}}) {
            for (POINT p : recorder->PointsOf(WM_LBUTTONDOWN)) {
                ClientToScreen(window, &p);
                points.push_back({p.x - top.left, p.y - top.top});
            }
        }
        return points;
    }
    // Waits until `count` presses have reached the game window.
    bool WaitForPresses(int count)
    {
        return PumpUntil([&] { return view.Count(WM_LBUTTONDOWN) + toolbar.Count(WM_LBUTTONDOWN) >= count; });
    }
    void ClearPresses()
    {
        view.Clear();
        toolbar.Clear();
    }
    static bool Within(POINT p, const RECT& r)
    {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    }

    TestWindow other{"TessaroOtherWindow", {900, 0, 1000, 60}};
    // Frameless, so that a point near the window's edge lies on the page or its toolbar.
    BrowserStandIn browser{"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect,
                           WS_POPUP | WS_VISIBLE};
    ClickRecorder view{browser.view()};
    ClickRecorder toolbar{browser.top()};
    GameScreen screen;
};

TEST_F(PlayClicksTest, ClicksAButtonInsideItsRectangleAndReturnsTheCursor)
{
    MoveMouseTo(900, 700);
    EXPECT_TRUE(screen.PlayClicks({5}));
    const std::vector<POINT> presses = Presses(1);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_TRUE(Within(presses[0], screen.ButtonRects[5]));
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 900);
    EXPECT_EQ(cursor.y, 700);
}

TEST_F(PlayClicksTest, NothingIsClickedWhenThePlayStepMustNotTouchTheMouse)
{
    struct Case {
        const char* why;
        ActionList actions;
        std::function<void(PlayClicksTest&)> arrange;
    };
    const Case cases[] = {
        {"an empty list", {}, [](PlayClicksTest&) {}},
        {"the game area is not located",
         {5},
         [](PlayClicksTest& t) {
             t.screen.GameAreaAnchor = {0, 0};
         }},
        {"auto-play has stopped", {5, 5}, [](PlayClicksTest&) { Playing = false; }},
        {"a finished game without playing again", {11, 5}, [](PlayClicksTest&) { AlwaysPlayAgain = false; }},
        {"the game window is not in front",
         {5},
         [](PlayClicksTest& t) {
             SetForegroundWindow(t.other.handle());
             ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == t.other.handle(); }));
         }},
        {"a rectangle reaching out of the window", {3}, [](PlayClicksTest&) {}},
        {"codes that name no button", {12, 13, -1, 15}, [](PlayClicksTest&) {}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.arrange(*this);
        EXPECT_TRUE(screen.PlayClicks(c.actions)) << c.why;
        EXPECT_TRUE(Presses(0).empty()) << c.why;
        ClearPresses();
    }
}

TEST_F(PlayClicksTest, TheUsersHeldButtonKeepsEveryClickAway)
{
    MoveMouseTo(900, 700);
    testing_support::PressLeftButton();
    ASSERT_TRUE(IsMouseButtonDown(0));
    EXPECT_TRUE(screen.PlayClicks({5}));
    testing_support::ReleaseLeftButton();
    EXPECT_TRUE(Presses(0).empty());
}

// The user's press comes between the two cells of a move, or between two entries: the cell
// or entry after it gets no input at all, not even the pointer's move, and the round ends.
TEST_F(PlayClicksTest, AHoldBegunDuringTheRoundKeepsEveryLaterClickAway)
{
    const UserButtonWatch watch;
    ASSERT_TRUE(watch.Watching());
    struct Case {
        const char* why;
        ActionList actions;
        int clicksBeforeThePress; // whole clicks of ours (move, press, release, return) before it
    };
    const Case cases[] = {
        {"after the first cell of a move", {ActionMove}, 1},
        {"after a button, before the next entry", {5, ActionMove}, 1},
        {"after a move, before the next entry", {ActionMove, 5}, 2},
    };
    constexpr DWORD kMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    for (const Case& c : cases) {
        SetUp();
        SetMove({150, 200}, {150, 250});
        MoveMouseTo(650, 70); // the returns come back over the game's toolbar
        int returns = 0;
        const testing_support::MouseInputRecorder recorder([&](const MOUSEINPUT& sent) {
            // Every click of ours ends with the pointer's return; the user presses after the
            // return that ends the chosen click.
            if (sent.dwFlags == kMove && ++returns == 2 * c.clicksBeforeThePress) {
                testing_support::SendButton(MOUSEEVENTF_LEFTDOWN, false);
                EXPECT_TRUE(testing_support::WaitForPrimaryButton(true)) << c.why;
            }
        });
        EXPECT_TRUE(screen.PlayClicks(c.actions)) << c.why;
        const auto& inputs = testing_support::MouseInputRecorder::Inputs();
        EXPECT_EQ(inputs.size(), static_cast<std::size_t>(4 * c.clicksBeforeThePress)) << c.why;
        testing_support::SendButton(MOUSEEVENTF_LEFTUP, false);
        ASSERT_TRUE(testing_support::WaitForPrimaryButton(false)) << c.why;
        // The user pressed beside the game: only our own clicks reached it.
        EXPECT_EQ(Presses(static_cast<std::size_t>(c.clicksBeforeThePress)).size(),
                  static_cast<std::size_t>(c.clicksBeforeThePress))
            << c.why;
        ClearPresses();
    }
}

// The user moves the pointer onto another window in the wait after our move to a cell: that
// cell is not pressed, nothing more of the round is sent, and the other window gets nothing.
TEST_F(PlayClicksTest, APointerTheUserMovesAwayEndsTheRound)
{
    struct Case {
        const char* why;
        int movesBeforeTheUsers; // our moves (onto a cell, or back) before the user's
        std::size_t sent;
        std::size_t pressed;
    };
    const Case cases[] = {
        {"after the move to the first cell", 1, 1, 0},
        {"after the move to the second cell", 3, 5, 1},
    };
    constexpr DWORD kMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    RECT otherRect{};
    GetWindowRect(other.handle(), &otherRect);
    const POINT onOther{(otherRect.left + otherRect.right) / 2, (otherRect.top + otherRect.bottom) / 2};
    ClickRecorder onTheOtherWindow(other.handle());
    for (const Case& c : cases) {
        SetUp();
        SetMove({150, 200}, {150, 250});
        MoveMouseTo(650, 70);
        int moves = 0;
        const testing_support::MouseInputRecorder recorder([&](const MOUSEINPUT& sent) {
            if (sent.dwFlags == kMove && ++moves == c.movesBeforeTheUsers)
                testing_support::MoveMouseTo(onOther);
        });
        EXPECT_TRUE(screen.PlayClicks({ActionMove, 5})) << c.why;
        EXPECT_EQ(testing_support::MouseInputRecorder::Inputs().size(), c.sent) << c.why;
        EXPECT_EQ(Presses(c.pressed).size(), c.pressed) << c.why;
        EXPECT_EQ(onTheOtherWindow.Count(WM_LBUTTONDOWN), 0) << c.why;
        ClearPresses();
    }
}

TEST_F(PlayClicksTest, AFinishedGameIsClickedWhenPlayingAgainOrForOneMove)
{
    struct Case {
        bool playAgain, oneShot;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SetUp();
        AlwaysPlayAgain = c.playAgain;
        OneShot = c.oneShot;
        EXPECT_TRUE(screen.PlayClicks({11}));
        const std::vector<POINT> presses = Presses(1);
        ASSERT_EQ(presses.size(), 1u) << c.playAgain << c.oneShot;
        EXPECT_TRUE(Within(presses[0], screen.ButtonRects[11]));
        ClearPresses();
    }
}

// Entries are PlaySpeed x 301 ms apart, with no wait after the last one. Every run takes at
// least its wait; the shortest of three is not much longer (a busy machine may stretch some),
// so a doubled wait or one more after the last entry shows.
TEST_F(PlayClicksTest, EntriesArePacedByThePlaySpeedEvenWhenOneClicksNothing)
{
    constexpr DWORD kStepMs = 301;
    constexpr int kRuns = 3;
    PlaySpeed = 2;
    const DWORD wait = 2 * kStepMs;
    DWORD shortest = ~DWORD{0};
    for (int run = 0; run < kRuns; ++run) {
        const DWORD start = GetTickCount();
        EXPECT_TRUE(screen.PlayClicks({3, 5}));
        const DWORD elapsed = GetTickCount() - start;
        EXPECT_GE(elapsed, wait) << "run " << run;
        shortest = std::min(shortest, elapsed);
    }
    EXPECT_LT(shortest, wait + wait / 2);
    const std::vector<POINT> presses = Presses(kRuns);
    ASSERT_EQ(presses.size(), static_cast<std::size_t>(kRuns)) << "only the button inside the window";
    for (const POINT& press : presses)
        EXPECT_TRUE(Within(press, screen.ButtonRects[5]));
}

TEST_F(PlayClicksTest, AMoveClicksItsTwoCellsInOrder)
{
    SetMove({150, 200}, {150, 250});
    EXPECT_TRUE(screen.PlayClicks({ActionMove}));
    const std::vector<POINT> presses = Presses(2);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_TRUE(Within(presses[0], {147, 197, 153, 203}));
    EXPECT_TRUE(Within(presses[1], {147, 247, 153, 253}));
}

TEST_F(PlayClicksTest, OnlyMovePointsWellInsideTheWindowAreClicked)
{
    struct Case {
        POINT first, second;
        size_t presses;
        const char* why;
    };
    const Case cases[] = {
        {{150, 200}, {-1, -1}, 1, "no second point"},
        {{0, 0}, {150, 250}, 1, "(0, 0) is no point"},
        {{2, 200}, {150, 250}, 1, "3 pixels left of it lie outside the window"},
        {{300, 498}, {150, 250}, 1, "3 pixels below it lie outside the window"},
        {{597, 497}, {-1, -1}, 1, "just inside the bottom-right corner"},
        {{3, 3}, {-1, -1}, 1, "just inside the top-left corner"},
        {{598, 300}, {-1, -1}, 0, "3 pixels right of it lie outside the window"},
        {{300, 2}, {-1, -1}, 0, "3 pixels above it lie outside the window"},
    };
    for (const Case& c : cases) {
        SetUp();
        SetMove(c.first, c.second);
        EXPECT_TRUE(screen.PlayClicks({ActionMove}));
        EXPECT_EQ(Presses(c.presses).size(), c.presses) << c.why;
        ClearPresses();
    }
}

TEST_F(PlayClicksTest, AFreshMoveWaitsUnlessTheGameIsFastOrOneMoveWasAsked)
{
    struct Case {
        DWORD age;
        bool oneShot;
        std::uint8_t fast;
        bool clicked;
        const char* why;
    };
    const Case cases[] = {
        {500, false, 0, false, "found half a second ago"}, {900, false, 0, false, "not yet a second"},
        {1001, false, 0, true, "just over a second"},      {500, true, 0, true, "one move for Play Hint"},
        {500, false, 1, true, "the game plays fast"},
    };
    for (const Case& c : cases) {
        SetUp();
        SetMove({150, 200}, {-1, -1});
        OneShot = c.oneShot;
        FastMoveFlag = c.fast;
        FoundMoveAgo(c.age);
        EXPECT_TRUE(screen.PlayClicks({ActionMove}));
        EXPECT_EQ(Presses(c.clicked ? 1u : 0u).size(), c.clicked ? 1u : 0u) << c.why;
        ClearPresses();
    }
}

TEST_F(PlayClicksTest, RepeatedFirstCellsAskForTheBoardToBeReadAgain)
{
    const POINT a{150, 200}, b{250, 200};
    struct Case {
        std::vector<POINT> firsts;
        std::vector<int> counts;       // RepeatClickCount after each move
        std::vector<bool> rereadAfter; // BoardNeedsReread after each move
        const char* why;
    };
    const Case cases[] = {
        {{a, a, a}, {0, 1, 0}, {false, false, true}, "three moves on one cell"},
        {{a, a, b, b}, {0, 1, 1, 0}, {false, false, false, true}, "another cell does not restart the count"},
        {{a, b, a, b}, {0, 0, 0, 0}, {false, false, false, false}, "never the same cell twice in a row"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (std::size_t i = 0; i < c.firsts.size(); ++i) {
            SetMove(c.firsts[i], {-1, -1});
            EXPECT_TRUE(screen.PlayClicks({ActionMove}));
            EXPECT_EQ(RepeatClickCount, c.counts[i]) << c.why << ", move " << i;
            EXPECT_EQ(BoardNeedsReread != 0, c.rereadAfter[i]) << c.why << ", move " << i;
            EXPECT_TRUE(PointsEqual(LastClickedPoint, c.firsts[i]));
        }
        EXPECT_EQ(Presses(c.firsts.size()).size(), c.firsts.size()) << c.why;
        ClearPresses();
    }
}

TEST_F(PlayClicksTest, AMoveThatIsNotClickedLeavesTheRepeatCountAlone)
{
    SetMove({150, 200}, {-1, -1});
    EXPECT_TRUE(screen.PlayClicks({ActionMove}));
    FoundMoveAgo(100);
    EXPECT_TRUE(screen.PlayClicks({ActionMove}));
    EXPECT_EQ(RepeatClickCount, 0);
    EXPECT_EQ(Presses(1).size(), 1u);
}

TEST_F(PlayClicksTest, AWindowKeptOnTopOverTheBoardGetsNoClickAndTheGameGetsThemBackWhenItGoes)
{
    SetMove({150, 200}, {150, 250});
    // Over window points 100 .. 299 x 150 .. 279: both cells of the move, not button 5.
    auto cover =
        std::make_unique<TestWindow>("TessaroCoverWindow", RECT{kGameRect.left + 100, kGameRect.top + 150,
                                                                kGameRect.left + 300, kGameRect.top + 280});
    ClickRecorder onCover(cover->handle());
    // The game stays the foreground window, so the click player's foreground test is not what
    // stops it; the cover then goes above it without taking the foreground.
    SetForegroundWindow(browser.top());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.top(); }));
    MakeTopmost(cover->handle());
    ASSERT_EQ(GetAncestor(WindowFromPoint({kGameRect.left + 150, kGameRect.top + 200}), GA_ROOT),
              cover->handle());
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(screen.PlayClicks({ActionMove}));
    // Input arrives in order: once the button's press has reached the game, a press of the
    // covered cells would have reached the cover.
    EXPECT_TRUE(screen.PlayClicks({5}));
    ASSERT_TRUE(WaitForPresses(1));
    EXPECT_TRUE(onCover.clicks().empty());
    const std::vector<POINT> covered = Presses(1);
    ASSERT_EQ(covered.size(), 1u) << "only the button beside the cover";
    EXPECT_TRUE(Within(covered[0], screen.ButtonRects[5]));

    cover.reset();
    ClearPresses();
    EXPECT_TRUE(screen.PlayClicks({ActionMove}));
    ASSERT_TRUE(WaitForPresses(2));
    const std::vector<POINT> presses = Presses(2);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_TRUE(Within(presses[0], {147, 197, 153, 203}));
    EXPECT_TRUE(Within(presses[1], {147, 247, 153, 253}));
}

// The waits of one click, read from the inputs sent: the move onto the target, the press, the
// release and the move back.
struct ClickWaits {
    double afterMove;    // move to press
    double held;         // press to release
    double beforeReturn; // release to the move back
};

std::vector<ClickWaits> ClickWaitsOf(const std::vector<testing_support::SentInput>& inputs)
{
    std::vector<ClickWaits> waits;
    for (std::size_t i = 1; i + 2 < inputs.size(); ++i) {
        if ((inputs[i].mouse.dwFlags & MOUSEEVENTF_LEFTDOWN) == 0)
            continue;
        waits.push_back({inputs[i].precise - inputs[i - 1].precise, inputs[i + 1].precise - inputs[i].precise,
                         inputs[i + 2].precise - inputs[i + 1].precise});
    }
    return waits;
}

// A button is pressed right after the move and the cursor goes back 20 ms after the release;
// a move's cell is pressed 150 ms after the move and the cursor goes back 100 ms after the
// release. The button is held 8 to 15 ms. Each wait is at least its length, and the shortest
// of eight is not much longer (a busy machine may stretch some, seldom all): under 1.75
// times its length, so a doubled wait shows, and under 30 ms where there is no wait.
TEST_F(PlayClicksTest, ClicksArePacedAroundThePressAndTheRelease)
{
    struct Case {
        const char* why;
        ActionCode action;
        double afterMove, beforeReturn;
    };
    constexpr int kRounds = 8;
    const auto longestShortest = [](double wait) { return wait == 0 ? 30.0 : 1.75 * wait; };
    SetMove({150, 200}, {-1, -1});
    for (const Case& c : {Case{"a button", 5, 0, 20}, Case{"a move's cell", ActionMove, 150, 100}}) {
        const testing_support::MouseInputRecorder recorder;
        for (int round = 0; round < kRounds; ++round)
            EXPECT_TRUE(screen.PlayClicks({c.action}));
        const std::vector<ClickWaits> waits = ClickWaitsOf(testing_support::MouseInputRecorder::Inputs());
        ASSERT_EQ(waits.size(), static_cast<std::size_t>(kRounds)) << c.why;
        double shortestAfterMove = 1e9, shortestBeforeReturn = 1e9;
        for (const ClickWaits& w : waits) {
            EXPECT_GE(w.afterMove, c.afterMove) << c.why;
            EXPECT_GE(w.held, 8) << c.why;
            EXPECT_GE(w.beforeReturn, c.beforeReturn) << c.why;
            shortestAfterMove = std::min(shortestAfterMove, w.afterMove);
            shortestBeforeReturn = std::min(shortestBeforeReturn, w.beforeReturn);
        }
        EXPECT_LT(shortestAfterMove, longestShortest(c.afterMove)) << c.why;
        EXPECT_LT(shortestBeforeReturn, longestShortest(c.beforeReturn)) << c.why;
        (void)Presses(kRounds);
        ClearPresses();
    }
}

// A move found 999 or 1000 ms ago is not clicked yet, one found 1001 ms ago is. The age is
// set from the tick at the start of a millisecond; a call whose decision may have fallen into
// the next millisecond is tried again.
TEST_F(PlayClicksTest, AMoveIsPlayedNoSoonerThan1001MsAfterItWasFound)
{
    struct Case {
        DWORD age;
        bool clicked;
    };
    SetMove({150, 200}, {-1, -1});
    for (const Case& c : {Case{999, false}, Case{1000, false}, Case{1001, true}}) {
        const testing_support::MouseInputRecorder recorder;
        auto& inputs = testing_support::MouseInputRecorder::Inputs();
        bool decided = false;
        for (int attempt = 0; attempt < 100 && !decided; ++attempt) {
            inputs.clear();
            const DWORD before = GetTickCount();
            DWORD start = GetTickCount();
            while (start == before)
                start = GetTickCount();
            FoundMoveAgo(c.age);
            if (MoveFoundTime.load() != start - c.age)
                continue; // the tick moved on while the age was set
            EXPECT_TRUE(screen.PlayClicks({ActionMove}));
            const DWORD decidedAt = inputs.empty() ? GetTickCount() : inputs.front().tick;
            decided = decidedAt == start;
        }
        ASSERT_TRUE(decided) << c.age;
        EXPECT_EQ(!inputs.empty(), c.clicked) << c.age << " ms";
        (void)Presses(c.clicked ? 1 : 0);
        ClearPresses();
    }
}

} // namespace
