#include "analysis_fixture.h"
#include "imaging/imaging_state.h"
#include "resources/template_ids.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/search_region.h"
#include "template_scene.h"
#include "tests/support/message_tap.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr RECT kWholeScene{0, 0, TemplateScene::kSize.cx, TemplateScene::kSize.cy};
constexpr COLORREF kOrange = 0x0096FF;

class ScreenTestsFixture : public testing::Test {
  protected:
    void SetUp() override
    {
        ResetProcessState();
        screen.gameWindow = scene.window();
    }
    void TearDown() override { ResetProcessState(); }
    int Find(RECT region = kWholeScene)
    {
        anchor = {0, 0};
        return screen.FindShowingScreen(region, TemplateScene::kSize.cx, &anchor);
    }

    TemplateScene scene;
    GameScreen screen;
    POINT anchor{0, 0};
};

TEST_F(ScreenTestsFixture, EachScreenWithoutWordsIsKnownByItsTemplate)
{
    struct Case {
        WORD id;
        int kind;
    };
    const POINT at{300, 250};
    for (const Case& c : {Case{IDB_PINK_PANEL, 1}, Case{IDB_LILAC_PANEL, 2}, Case{IDB_CURVED_PANEL, 4},
                          Case{IDB_WOODEN_CORNER, 9}, Case{IDB_BOARD_SYMBOL, kBoardScreenKind},
                          Case{IDB_YELLOW_BAR, 13}, Case{IDB_YELLOW_BAR_SHORT, 13}}) {
        ASSERT_TRUE(scene.Show({{c.id, at}}));
        EXPECT_EQ(Find(), c.kind) << "template " << c.id;
        const POINT hit = TemplateHit(c.id, at);
        EXPECT_EQ(anchor.x, hit.x) << "template " << c.id;
        EXPECT_EQ(anchor.y, hit.y) << "template " << c.id;
        EXPECT_EQ(LastHit.x, hit.x) << "template " << c.id;
    }
}

TEST_F(ScreenTestsFixture, NothingKnownOnAPlainScreen)
{
    ASSERT_TRUE(scene.Show({}));
    EXPECT_EQ(Find(), 0);
    EXPECT_EQ(anchor.x, 0);
}

TEST_F(ScreenTestsFixture, TheBoardHalvesCountOnlyOnceTheSymbolWasSeen)
{
    const POINT halvesAt{600, 100};
    ASSERT_TRUE(scene.Show({{IDB_BOARD_HALVES, halvesAt}}));
    EXPECT_EQ(Find(), 0) << "halves alone after start";

    ASSERT_TRUE(scene.Show({{IDB_BOARD_SYMBOL, {200, 400}}}));
    ASSERT_EQ(Find(), kBoardScreenKind);
    EXPECT_EQ(BoardSeen, 1);

    ASSERT_TRUE(scene.Show({{IDB_BOARD_HALVES, halvesAt}}));
    EXPECT_EQ(Find(), kBoardScreenKind);
    const POINT hit = TemplateHit(IDB_BOARD_HALVES, halvesAt);
    EXPECT_EQ(anchor.x, hit.x - 322);
    EXPECT_EQ(anchor.y, hit.y + 604);
}

TEST_F(ScreenTestsFixture, TheMarkerBarNeedsOrangeBesideIt)
{
    const POINT at{100, 300};
    const POINT hit = TemplateHit(IDB_MARKER_BAR, at);
    // 11 x 17 orange below the bar's right side; 10 pixels are enough.
    const ColourPatch below{{hit.x + 20, hit.y + 12, hit.x + 31, hit.y + 29}, kOrange};
    const ColourPatch above{{hit.x + 20, hit.y - 23, hit.x + 31, hit.y - 6}, kOrange};
    const ColourPatch tooSmall{{hit.x + 20, hit.y + 12, hit.x + 23, hit.y + 15}, kOrange}; // 9 pixels

    ASSERT_TRUE(scene.Show({{IDB_MARKER_BAR, at}}, {below}));
    EXPECT_EQ(Find(), 11);
    EXPECT_EQ(MarkerOnLeft, 1) << "hit in the left third";

    ASSERT_TRUE(scene.Show({{IDB_MARKER_BAR, at}}, {above}));
    EXPECT_EQ(Find(), 11);

    ASSERT_TRUE(scene.Show({{IDB_MARKER_BAR, at}}, {tooSmall}));
    EXPECT_EQ(Find(), 0);
    EXPECT_EQ(MarkerOnLeft, 0);

    const POINT right{700, 300};
    const POINT rightHit = TemplateHit(IDB_MARKER_BAR_TALL, right);
    ASSERT_TRUE(
        scene.Show({{IDB_MARKER_BAR_TALL, right}},
                   {{{rightHit.x + 20, rightHit.y + 12, rightHit.x + 31, rightHit.y + 29}, kOrange}}));
    EXPECT_EQ(Find(), 11);
    EXPECT_EQ(MarkerOnLeft, 0) << "hit in the right two thirds";
}

// A failed confirmation ends the row: the other marker bars are not tried, and the pass goes
// on with the next screen.
TEST_F(ScreenTestsFixture, AFailedConfirmationEndsTheRow)
{
    const POINT tall{500, 300};
    const POINT tallHit = TemplateHit(IDB_MARKER_BAR_TALL, tall);
    ASSERT_TRUE(
        scene.Show({{IDB_MARKER_BAR, {100, 100}}, {IDB_MARKER_BAR_TALL, tall}, {IDB_PINK_PANEL, {300, 500}}},
                   {{{tallHit.x + 20, tallHit.y + 12, tallHit.x + 31, tallHit.y + 29}, kOrange}}));
    EXPECT_EQ(Find(), 1);
    EXPECT_EQ(MarkerOnLeft, 0);
}

// The first row that passes decides, whatever else the screen shows.
TEST_F(ScreenTestsFixture, EarlierRowsWin)
{
    ASSERT_TRUE(scene.Show(
        {{IDB_YELLOW_BAR, {100, 100}}, {IDB_WOODEN_CORNER, {400, 400}}, {IDB_LILAC_PANEL, {600, 100}}}));
    EXPECT_EQ(Find(), 2);
    ASSERT_TRUE(scene.Show({{IDB_YELLOW_BAR, {100, 100}}, {IDB_WOODEN_CORNER, {400, 400}}}));
    EXPECT_EQ(Find(), 9);
}

// A template on a middle line lies in no quarter: only the strip across that line finds it.
TEST_F(ScreenTestsFixture, ATemplateOnTheMiddleLineIsFoundOnlyByItsStrip)
{
    const LONG w = TemplateScene::kSize.cx;
    const LONG h = TemplateScene::kSize.cy;
    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, {w / 2 - 9, 100}}}));
    for (int phase = 1; phase <= 6; ++phase) {
        const int expected = phase == 5 ? 1 : 0;
        EXPECT_EQ(Find(SearchRegion(phase, w, h, {0, 0})), expected) << "phase " << phase;
    }
    const POINT hit = TemplateHit(IDB_PINK_PANEL, {w / 2 - 9, 100});
    EXPECT_EQ(Find(SearchRegion(kSearchPhaseAroundHit, w, h, hit)), 1);
    EXPECT_EQ(Find(SearchRegion(kSearchPhaseAroundHit, w, h, {hit.x + 40, hit.y})), 0);
}

} // namespace

namespace {

using testing_support::PumpUntil;
using testing_support::TestWindow;

// Keyboard messages that reach a window, recorded for the recorder's lifetime.
class KeyRecorder {
  public:
    explicit KeyRecorder(HWND window)
        : tap_(window, [this](UINT message, WPARAM wParam, LPARAM) {
              if (message == WM_KEYDOWN || message == WM_KEYUP)
                  keys.emplace_back(message, wParam);
          })
    {
    }

    std::vector<std::pair<UINT, WPARAM>> keys;

  private:
    testing_support::MessageTap tap_;
};

using LocatePass = GameScreenScene;

// While nothing is known the passes walk the quarters; a recognising pass makes the next one
// search only round its hit, and losing the screen there sends the search back to the cycle.
TEST_F(LocatePass, WalksTheRegionsThenStaysRoundTheHit)
{
    const POINT bottomRight{600, 450};
    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, bottomRight}}));
    for (int pass = 1; pass <= 3; ++pass) {
        MatchTolerance = 7;
        EXPECT_FALSE(screen.Locate()) << "pass " << pass;
        EXPECT_EQ(SearchPhase, pass);
        EXPECT_EQ(ScreenKind, 0);
        EXPECT_EQ(screen.GameAreaAnchor.x, 0);
        EXPECT_EQ(BoardNeedsReread, 1);
        EXPECT_EQ(MatchTolerance, 0) << "reset after every pass that searched";
    }
    BoardNeedsReread = 0;
    ASSERT_TRUE(screen.Locate());
    EXPECT_EQ(SearchPhase, 4);
    EXPECT_EQ(ScreenKind, 1);
    EXPECT_EQ(AreaFound, 1);
    EXPECT_EQ(BoardNeedsReread, 0);
    const POINT hit = TemplateHit(IDB_PINK_PANEL, bottomRight);
    EXPECT_EQ(screen.GameAreaAnchor.x, hit.x);
    EXPECT_EQ(screen.GameAreaAnchor.y, hit.y);
    EXPECT_EQ(screen.ButtonRects[1].left, hit.x - 48) << "buttons laid out from the anchor";
    EXPECT_EQ(screen.ButtonRects[1].top, hit.y - 158);

    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(SearchPhase, kSearchPhaseAroundHit);

    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, {50, 50}}})); // moved away from the last hit
    EXPECT_FALSE(screen.Locate());
    EXPECT_EQ(AreaFound, 0);
    EXPECT_EQ(screen.GameAreaAnchor.x, 0);
    EXPECT_TRUE(screen.Locate()) << "back to the top-left quarter";
    EXPECT_EQ(SearchPhase, 1);
}

TEST_F(LocatePass, AHeldMouseButtonSkipsThePass)
{
    ASSERT_TRUE(scene.Show({{IDB_LILAC_PANEL, {100, 100}}}));
    ASSERT_TRUE(screen.Locate());
    const POINT anchor = screen.GameAreaAnchor;
    const int phase = SearchPhase;
    ASSERT_TRUE(scene.Show({}));

    {
        const HeldPrimaryButton held;
        EXPECT_TRUE(screen.Locate()) << "the previous pass's result";
        EXPECT_EQ(ScreenKind, 0);
        EXPECT_EQ(SearchPhase, phase);
        EXPECT_EQ(screen.GameAreaAnchor.x, anchor.x);
    }

    EXPECT_FALSE(screen.Locate()) << "the screen is blank now";
}

TEST_F(LocatePass, ANewBrowserWindowInFrontGetsOneZoomReset)
{
    struct Case {
        const char* className;
        bool reset;
    };
    for (const Case& c : {Case{"Chrome_WidgetWin_1", true}, Case{"TessaroNotABrowser", false}}) {
        ResetProcessState();
        TestWindow browser(c.className, {100, 100, 700, 600});
        RememberedGameWindow = browser.handle();
        SetForegroundWindow(browser.handle());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.handle(); }));
        SetFocus(browser.handle());
        KeyRecorder recorder(browser.handle());

        (void)screen.Locate();
        EXPECT_EQ(NewWindowPending, 1) << c.className;
        EXPECT_EQ(LastGameWindow, browser.handle());
        (void)screen.Locate(); // too early: the window was seen less than 3 s ago
        EXPECT_EQ(NewWindowPending, 1) << c.className;

        NewWindowTick = GetTickCount() - 3000;
        (void)screen.Locate();
        EXPECT_EQ(NewWindowPending, 0) << c.className;
        // Synthesised input is queued before SendInput returns: without a reset, dispatching
        // what is queued shows that no key came.
        if (c.reset) {
            EXPECT_TRUE(PumpUntil([&] { return recorder.keys.size() >= 4; })) << c.className;
        }
        testing_support::PumpPending();
        if (c.reset) {
            const std::vector<std::pair<UINT, WPARAM>> expected = {
                {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, '0'}, {WM_KEYUP, '0'}, {WM_KEYUP, VK_CONTROL}};
            EXPECT_EQ(recorder.keys, expected);
        } else {
            EXPECT_TRUE(recorder.keys.empty()) << c.className;
        }
    }
}

TEST_F(LocatePass, AChromePageViewIsBroughtTo848By600)
{
    struct Case {
        SIZE view;
        SIZE growth;
        std::uint8_t houseIconSeen = 1;
    };
    for (const Case& c : {Case{{848, 600}, {0, 0}}, Case{{848, 500}, {5, 100}}, Case{{900, 600}, {-52, 0}},
                          Case{{848, 500}, {0, 0}, 0}}) {
        ResetProcessState();
        const RECT outer{20, 20, 20 + c.view.cx + 40, 20 + c.view.cy + 100};
        TestWindow browser("Chrome_WidgetWin_1", outer);
        TestWindow page("Chrome_RenderWidgetHostHWND", {20, 80, 20 + c.view.cx, 80 + c.view.cy},
                        browser.handle());
        RememberedGameWindow = browser.handle();
        LastGameWindow = browser.handle(); // not new: no zoom reset in the way
        HouseIconFound = c.houseIconSeen;  // the previous pass saw the page's house icon

        (void)screen.Locate();
        RECT now{};
        GetWindowRect(browser.handle(), &now);
        EXPECT_EQ(now.right - now.left, outer.right - outer.left + c.growth.cx)
            << c.view.cx << "x" << c.view.cy << ", house icon " << int{c.houseIconSeen};
        EXPECT_EQ(now.bottom - now.top, outer.bottom - outer.top + c.growth.cy)
            << c.view.cx << "x" << c.view.cy << ", house icon " << int{c.houseIconSeen};
        EXPECT_EQ(now.left, outer.left) << "the window stays where it is";
    }
}

// An Edge window's core view is brought to 848 pixels wide and to 520 pixels below the house
// icon seen in the previous pass.
TEST_F(LocatePass, AnEdgeCoreViewIsBroughtTo520PixelsBelowTheHouseIcon)
{
    struct Case {
        LONG coreHeight;
        SIZE growth;
    };
    // The window at (20, 20), its core view from 60 pixels below its top; the house icon 100
    // pixels below the window's top: 40 below the core's, so the core is to be 560 high.
    for (const Case& c : {Case{400, {5, 160}}, Case{560, {0, 0}}}) {
        ResetProcessState();
        const RECT outer{20, 20, 20 + 880, 20 + 60 + c.coreHeight + 40};
        TestWindow browser("ApplicationFrameWindow", outer);
        TestWindow core("Windows.UI.Core.CoreWindow", {0, 60, 848, 60 + c.coreHeight}, browser.handle());
        SetWindowTextA(core.handle(), "Game page - Microsoft Edge");
        RememberedGameWindow = browser.handle();
        LastGameWindow = browser.handle();
        HouseIconFound = 1;
        HouseIconHit = {850, 100};

        (void)screen.Locate();
        RECT now{};
        GetWindowRect(browser.handle(), &now);
        EXPECT_EQ(now.right - now.left, outer.right - outer.left + c.growth.cx) << c.coreHeight;
        EXPECT_EQ(now.bottom - now.top, outer.bottom - outer.top + c.growth.cy) << c.coreHeight;
    }
}

// The pass that resets a new window's zoom does not resize it: the next one does.
TEST_F(LocatePass, TheZoomResetAndTheResizeTakeTwoPasses)
{
    const RECT outer{20, 20, 20 + 888, 20 + 600};
    TestWindow browser("Chrome_WidgetWin_1", outer);
    TestWindow page("Chrome_RenderWidgetHostHWND", {0, 100, 848, 600}, browser.handle());
    RememberedGameWindow = browser.handle();
    SetForegroundWindow(browser.handle());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.handle(); }));
    (void)screen.Locate(); // a new window
    ASSERT_EQ(NewWindowPending, 1);

    NewWindowTick = GetTickCount() - 3000;
    HouseIconFound = 1;
    (void)screen.Locate();
    EXPECT_EQ(NewWindowPending, 0) << "the zoom was reset";
    RECT now{};
    GetWindowRect(browser.handle(), &now);
    EXPECT_EQ(now.bottom - now.top, 600) << "not resized in the same pass";

    HouseIconFound = 1;
    (void)screen.Locate();
    GetWindowRect(browser.handle(), &now);
    EXPECT_EQ(now.bottom - now.top, 600 + 100) << "resized in the next";
    testing_support::PumpPending(); // the zoom keys
}

// A pass that finds the game window resized, or another window, searches the cycle again
// instead of the surroundings of the last hit.
TEST_F(LocatePass, ASizeChangeOrANewWindowSendsTheSearchBackToTheCycle)
{
    const auto locateTwice = [&] {
        int found = 0;
        for (int pass = 0; pass < 10 && found < 2; ++pass)
            found = screen.Locate() ? found + 1 : 0;
        return found == 2 && SearchPhase == 7;
    };
    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, {300, 250}}}));
    ASSERT_TRUE(locateTwice());
    TemplateScene another; // of the same size
    ASSERT_TRUE(another.Show({{IDB_PINK_PANEL, {300, 250}}}));
    RememberedGameWindow = another.window();
    (void)screen.Locate();
    EXPECT_EQ(SearchPhase, 1) << "another window";

    ASSERT_TRUE(locateTwice());
    SetWindowPos(another.window(), nullptr, 0, 0, TemplateScene::kSize.cx, TemplateScene::kSize.cy - 1,
                 SWP_NOMOVE | SWP_NOZORDER);
    (void)screen.Locate();
    EXPECT_EQ(SearchPhase, 1) << "resized";
}

// The house icon at the window's right edge: found within 30 per channel, with up to 15 % of
// its 23 x 23 pixels missing (79 of 529).
TEST_F(LocatePass, TheHouseIconIsFoundWithin30AndWithA15PercentShareMissing)
{
    struct Case {
        int deviation, missing;
        bool found;
    };
    const POINT at{TemplateScene::kSize.cx - 40, 120};
    for (const Case& c : {Case{30, 0, true}, Case{31, 0, false}, Case{0, 79, true}, Case{0, 80, false}}) {
        Restart();
        ASSERT_TRUE(scene.Show({{988, at, c.deviation, c.missing}}));
        (void)screen.Locate();
        EXPECT_EQ(HouseIconFound, c.found ? 1 : 0) << c.deviation << " off, " << c.missing << " missing";
    }
}

// MarkerOnLeft: the marker bar's hit lies left of a third of the window's width (860 / 3 = 286).
TEST_F(LocatePass, TheMarkerIsOnTheLeftWhenItsHitLiesInTheLeftThird)
{
    for (const LONG hitX : {285, 286}) {
        Restart();
        const POINT at{hitX - 3, 250}; // the 7-pixel bar's centre column is its fourth
        const POINT hit = TemplateHit(IDB_MARKER_BAR, at);
        ASSERT_EQ(hit.x, hitX);
        ASSERT_TRUE(scene.Show({{IDB_MARKER_BAR, at}},
                               {{{hit.x + 20, hit.y + 12, hit.x + 31, hit.y + 29}, 0x0096FF}}));
        for (int pass = 0; pass < 7 && ScreenKind != 11; ++pass)
            (void)screen.Locate();
        ASSERT_EQ(ScreenKind, 11);
        EXPECT_EQ(MarkerOnLeft, hitX < 286 ? 1 : 0) << hitX;
    }
}

} // namespace
