/*
 * Tests of how the program finds windows, run against real windows made for each case.
 * CollectTopWindows filters the top-level windows, and the FindChildBy* helpers search a window's
 * descendants by class or title. GameScreen::FindGameWindow picks the game window, and when an
 * anchor is set it confirms and remembers the pick in RememberedGameWindow. Windows come from
 * TestWindow, BrowserStandIn and BigDialog, and each is destroyed when its owner leaves scope, so
 * no case sees the windows of another. The game tests also set the globals MainWindowHandle and
 * RememberedGameWindow.
 */
#include "state/app_state.h"
#include "click_recorder.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/window_finding.h"
#include "tests/support/process_state_test.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using testing_support::BrowserStandIn;
using testing_support::MakeTopmost;
using testing_support::PumpPending;
using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// WS_POPUP alone, without WS_VISIBLE, is how the tests make a hidden window.
constexpr DWORD kTopStyle = WS_POPUP | WS_VISIBLE;

// A top-level window with its own class name and title, topmost so no other window covers it.
std::unique_ptr<TestWindow> MakeTopWindow(const std::string& className, const std::string& title, RECT rect,
                                          DWORD style = kTopStyle)
{
    // No parent window and an empty paint function.
    auto window =
        std::make_unique<TestWindow>(className, rect, nullptr, std::function<void(HDC, RECT)>{}, style);
    SetWindowTextA(window->handle(), title.c_str());
    // Only visible windows are raised to topmost, so the hidden cases stay as they were created.
    if ((style & WS_VISIBLE) != 0)
        MakeTopmost(window->handle());
    return window;
}

bool Contains(const WindowList& list, HWND window)
{
    return std::find(list.begin(), list.end(), window) != list.end();
}

// Each case makes one window and collects the top windows. The returned count must equal the
// list's size, and the window must be in the list just when the case is eligible. 451 x 401 passes
// while 450 wide or 400 high fails, so each side must be strictly above those sizes.
TEST(CollectTopWindows, KeepsOnlyVisibleTitledLargeEnoughWindowsThatPassTheNameTests)
{
    // 93 pads plus "Button" is 99 characters, so all of "Button" is read. One more pad makes 100,
    // and only "Butto" is read. Likewise 234 + 15 ("Microsoft Store") is 249, and one more pad
    // cuts the title to "Microsoft Stor".
    const std::string pad93(93, 'x'); // class names are read to 99 characters, titles to 249
    const std::string pad234(234, 't');
    struct Case {
        std::string className, title;
        RECT rect;
        DWORD style;
        bool eligible;
        const char* why;
    };
    const RECT big{0, 0, 600, 500};
    const Case cases[] = {
        {"TessaroEligible", "Game", {0, 0, 451, 401}, kTopStyle, true, "451 x 401 is large enough"},
        {"TessaroNarrow", "Game", {0, 0, 450, 401}, kTopStyle, false, "450 wide is too narrow"},
        {"TessaroLow", "Game", {0, 0, 451, 400}, kTopStyle, false, "400 high is too low"},
        {"TessaroHidden", "Game", big, WS_POPUP, false, "not visible"},
        {"TessaroMinimised", "Game", big, kTopStyle | WS_MINIMIZE, false, "minimised"},
        {"TessaroUntitled", "", big, kTopStyle, false, "no title"},
        {"SysHeaderTessaro", "Game", big, kTopStyle, false, "begins with SysHeader"},
        {"WindowsFormsTessaro", "Game", big, kTopStyle, false, "begins with WindowsForms"},
        {"HwndWrapperTessaro", "Game", big, kTopStyle, false, "begins with HwndWrapper"},
        {"TessaroButtonBar", "Game", big, kTopStyle, false, "Button inside the name"},
        {"Tessarobutton", "Game", big, kTopStyle, true, "button in lower case"},
        {"TessaroStore1", "Microsoft Store - Game", big, kTopStyle, false, "the store's title"},
        {"TessaroStore2", "the microsoft store game", big, kTopStyle, true, "the store in lower case"},
        {pad93 + "Button", "Game", big, kTopStyle, false, "Button ends at the 99th character"},
        {pad93 + "xButton", "Game", big, kTopStyle, true, "Button cut to Butto"},
        {"TessaroLongTitle1", pad234 + "Microsoft Store", big, kTopStyle, false, "the store ends at 249"},
        {"TessaroLongTitle2", pad234 + "xMicrosoft Store", big, kTopStyle, true, "the store cut off"},
    };
    // The window is destroyed at the end of each pass, so each collection sees only one case
    // window.
    for (const Case& c : cases) {
        const auto window = MakeTopWindow(c.className, c.title, c.rect, c.style);
        ASSERT_NE(window->handle(), nullptr) << c.why;
        WindowList candidates;
        const int count = CollectTopWindows(candidates);
        EXPECT_EQ(count, static_cast<int>(candidates.size()));
        EXPECT_EQ(Contains(candidates, window->handle()), c.eligible) << c.why;
    }
}

// A parent with descendants of chosen classes and titles, at two depths.
class WindowTree {
  public:
    // The parent is created without WS_VISIBLE, so the searches below reach descendants of a
    // hidden parent.
    WindowTree() : top_("TessaroTreeTop", {0, 0, 200, 200}, nullptr, {}, WS_POPUP) {}
    // Adds a window under `parent`, or under the tree's top when `parent` is null. The tree owns
    // it and returns its handle.
    HWND Add(const std::string& className, const std::string& title, HWND parent = nullptr)
    {
        children_.push_back(
            std::make_unique<TestWindow>(className, RECT{0, 0, 20, 20}, parent ? parent : top_.handle()));
        SetWindowTextA(children_.back()->handle(), title.c_str());
        return children_.back()->handle();
    }
    [[nodiscard]] HWND top() const { return top_.handle(); }

  private:
    // Members are destroyed in reverse order, so the children are destroyed before the top window
    // that holds them.
    TestWindow top_;
    std::vector<std::unique_ptr<TestWindow>> children_;
};

// The search matches a substring of the title and reaches a grandchild. The two-space title fails,
// so the words must appear exactly, spacing included. The last argument selects a case-sensitive
// comparison.
TEST(FindChildByTitle, FindsAnyDescendantWhoseTitleHoldsTheWordsInTheAskedCase)
{
    struct Case {
        std::string title;
        bool caseSensitive;
        bool found;
        const char* why;
    };
    const Case cases[] = {
        {"Microsoft Edge", false, true, "the words alone"},
        {"Game - MICROSOFT edge", false, true, "mixed case after other words"},
        {"microsoft EDGE beta", false, true, "before other words"},
        {"Game - Microsoft Edge", true, true, "the same case, case-sensitively"},
        {"Game - MICROSOFT edge", true, false, "another case, case-sensitively"},
        {"Microsoft  Edge", false, false, "not the same words"},
    };
    for (const Case& c : cases) {
        WindowTree tree;
        const HWND page = tree.Add("TessaroPane", "pane");
        const HWND grandchild = tree.Add("TessaroTitled", c.title, page); // not a direct child
        EXPECT_EQ(FindChildByTitle(tree.top(), "Microsoft Edge", c.caseSensitive),
                  c.found ? grandchild : nullptr)
            << c.why;
    }
}

// With the flag false, the class matches in any letter case. With it true, the case must be exact.
// The window passed in is never a result itself.
TEST(FindChildByClass, FindsTheBrowsersPageViewInAnyLetterCase)
{
    BrowserStandIn browser("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", {0, 0, 600, 500});
    EXPECT_EQ(FindChildByClass(browser.top(), "Chrome_RenderWidgetHostHWND", false), browser.view());
    EXPECT_EQ(FindChildByClass(browser.top(), "chrome_renderwidgethosthwnd", false), browser.view());
    EXPECT_EQ(FindChildByClass(browser.top(), "chrome_renderwidgethosthwnd", true), nullptr);
    EXPECT_EQ(FindChildByClass(browser.top(), "Windows.UI.Core.CoreWindow", false), nullptr);
    EXPECT_EQ(FindChildByClass(browser.view(), "Chrome_RenderWidgetHostHWND", false), nullptr)
        << "only descendants, never the parent itself";
}

// A window passes when its class holds every include and no exclude, compared case-sensitively
// here. In the last case all three classes hold "View", and the top window is the parent, so it is
// never searched.
TEST(FindChildFilter, NeedsEveryIncludeAndNoExclude)
{
    WindowTree tree;
    const HWND legacy = tree.Add("TessaroViewHostLegacy", "Legacy view host");
    const HWND view = tree.Add("TessaroViewHost", "View host");
    tree.Add("TessaroView", "View");
    struct Case {
        std::vector<std::string> include, exclude;
        HWND expected;
        const char* why;
    };
    const Case cases[] = {
        {{"View", "Host"}, {"Legacy"}, view, "the legacy host is excluded"},
        {{"View", "Host", "Legacy"}, {}, legacy, "every include holds"},
        {{"View", "Nowhere"}, {}, nullptr, "one include fails everywhere"},
        {{"Tessaro"}, {"View"}, nullptr, "every window holds an exclude"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindChildByClassFilter(tree.top(), c.include, c.exclude, true), c.expected) << c.why;
        // Class names and titles differ: the title form tests titles only.
    }
    // With the case flag false, "legacy" finds the title "Legacy view host". With it true, nothing
    // matches.
    EXPECT_EQ(FindChildByTitleFilter(tree.top(), {"legacy"}, {}, false), legacy);
    EXPECT_EQ(FindChildByTitleFilter(tree.top(), {"legacy"}, {}, true), nullptr);
    EXPECT_EQ(FindChildByTitleFilter(tree.top(), {"Tessaro"}, {}, true), nullptr)
        << "class names are not titles";
}

// An empty include list passes any window with a non-empty name, as "x" shows. A blank title fails
// even when the search word is empty too.
TEST(FindChildFilter, AnEmptyNameNeverPasses)
{
    WindowTree tree;
    tree.Add("TessaroBlank", "");
    EXPECT_EQ(FindChildByTitle(tree.top(), "", false), nullptr);
    EXPECT_EQ(FindChildByTitleFilter(tree.top(), {}, {}, true), nullptr);
    const HWND named = tree.Add("TessaroNamed", "x");
    EXPECT_EQ(FindChildByTitleFilter(tree.top(), {}, {}, true), named);
}

// A modeless dialog of the system's dialog class, as large as a browser.
class BigDialog {
  public:
    // Builds a dialog from an in-memory template with no controls. The template must be
    // DWORD-aligned, and its 16 words cover the 9-word header plus the zero menu, class and title
    // words. The 100 x 100 dialog units are then replaced by SetWindowPos with 600 x 500 pixels at
    // (50, 50). The dialog procedure returns FALSE for every message. PumpPending lets queued
    // messages be handled before the tests query windows.
    BigDialog()
    {
        alignas(4) WORD dialogTemplate[16] = {};
        auto* header = reinterpret_cast<DLGTEMPLATE*>(dialogTemplate);
        header->style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        header->cx = 100;
        header->cy = 100;
        window_ = CreateDialogIndirectParamA(
            GetModuleHandleA(nullptr), header, nullptr,
            [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
        SetWindowTextA(window_, "Tessaro");
        SetWindowPos(window_, HWND_TOPMOST, 50, 50, 600, 500, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        PumpPending();
    }
    // Copying is deleted, so each dialog handle is destroyed only once.
    ~BigDialog() { DestroyWindow(window_); }
    BigDialog(const BigDialog&) = delete;
    BigDialog& operator=(const BigDialog&) = delete;
    [[nodiscard]] HWND handle() const { return window_; }

  private:
    HWND window_ = nullptr;
};

// Each test gets a fresh GameScreen.
class FindGameWindowTest : public testing_support::ProcessStateTest {
  protected:
    GameScreen screen;
};

// 600 x 500 at (100, 80), above the 450 x 400 needed to be a candidate.
constexpr RECT kGameRect{100, 80, 700, 580};
// In the page view's window coordinates, this is screen point (400, 380) on kGameRect.
constexpr POINT kAnchor{300, 300}; // window point on the page view

// "Below" is covered by the later game window. "Small" is only 300 x 300, and "Hidden" lacks
// WS_VISIBLE, so the game window is the topmost eligible one.
TEST_F(FindGameWindowTest, WithoutAnAnchorTheTopmostEligibleWindowIsTaken)
{
    const auto below = MakeTopWindow("TessaroBelow", "Below", {50, 50, 650, 550});
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);
    const auto small = MakeTopWindow("TessaroSmall", "Small", {0, 0, 300, 300});
    const auto hidden = MakeTopWindow("TessaroHiddenBig", "Hidden", {0, 0, 800, 600}, WS_POPUP);

    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());
    EXPECT_EQ(RememberedGameWindow, nullptr) << "nothing is confirmed without an anchor";
}

// The dialog is large and topmost, yet it is passed over by its class before MainWindowHandle
// names it, and after that by its handle as well.
TEST_F(FindGameWindowTest, TheProgramsOwnWindowIsNeverTaken)
{
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);

    BigDialog dialog; // topmost, skipped by its class even before it is known as the main window
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());
    MainWindowHandle = dialog.handle();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());

    // A main window of any class is skipped by its handle.
    const auto mainWindow = MakeTopWindow("TessaroMainWindow", "Tessaro", {0, 0, 640, 520});
    MainWindowHandle = mainWindow->handle();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());
}

// With an anchor set, the window under it is confirmed and remembered. A larger window later put
// on top does not replace it.
TEST_F(FindGameWindowTest, AWindowConfirmedUnderTheAnchorIsKeptWhateverLiesOnTop)
{
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);
    screen.GameAreaAnchor = kAnchor;
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());
    EXPECT_EQ(RememberedGameWindow, game.top());

    const auto cover = MakeTopWindow("TessaroCover", "Cover", {0, 0, 1000, 700});
    // Cleared so that the second check rests on this call alone, not on the value left by the
    // first.
    screen.gameWindow = nullptr;
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top());
}

// The anchor's screen point is (100 + 300, 80 + 300) = (400, 380). The cover spans (380, 360) to
// (420, 400): at 40 x 40 it is no candidate, but it lies over that point. Nothing is taken or
// remembered.
TEST_F(FindGameWindowTest, AnotherWindowOverTheAnchorFailsTheConfirmation)
{
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);
    // Too small to be a candidate, but it lies over the anchor's screen point.
    const POINT anchorOnScreen{kGameRect.left + kAnchor.x, kGameRect.top + kAnchor.y};
    const auto cover = MakeTopWindow(
        "TessaroCover", "Cover",
        {anchorOnScreen.x - 20, anchorOnScreen.y - 20, anchorOnScreen.x + 20, anchorOnScreen.y + 20});
    screen.GameAreaAnchor = kAnchor;
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, nullptr);
    EXPECT_EQ(RememberedGameWindow, nullptr);

    // Once nothing covers it, the same window is confirmed.
    ShowWindow(cover->handle(), SW_HIDE);
    PumpPending();
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(RememberedGameWindow, game.top());
}

// Anchor (0, 0) is treated as unknown. The minimised window is then skipped without being
// forgotten, and once restored it is taken again ahead of the window on top.
TEST_F(FindGameWindowTest, AMinimisedRememberedWindowIsPassedOverUntilRestored)
{
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);
    screen.GameAreaAnchor = kAnchor;
    ASSERT_TRUE(screen.FindGameWindow());
    ASSERT_EQ(RememberedGameWindow, game.top());
    const auto other = MakeTopWindow("TessaroOther", "Other", {200, 100, 800, 650});

    // A failed location pass has put the anchor back to (0, 0): the topmost window is taken
    // unconfirmed, and the minimised one stays remembered.
    screen.GameAreaAnchor = {0, 0};
    ShowWindow(game.top(), SW_MINIMIZE);
    PumpPending();
    ASSERT_TRUE(IsIconic(game.top()));
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, other->handle());
    EXPECT_EQ(RememberedGameWindow, game.top());

    ShowWindow(game.top(), SW_RESTORE);
    PumpPending();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.top()) << "returned at once though another window is on top";
}

TEST_F(FindGameWindowTest, WithAKnownAnchorAnUnusableRememberedWindowIsForgotten)
{
    BrowserStandIn game("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kGameRect);
    const auto other = MakeTopWindow("TessaroOther", "Other", {200, 100, 800, 650});
    // "Other" spans (200, 100) to (800, 650) and covers the anchor point (400, 380). Raising the
    // game above it lets the first confirmation succeed.
    SetWindowPos(game.top(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    screen.GameAreaAnchor = kAnchor;
    ASSERT_TRUE(screen.FindGameWindow());
    ASSERT_EQ(RememberedGameWindow, game.top());

    // With a known anchor, the hidden remembered window is forgotten and the search fails,
    // although "Other" is eligible. With anchor (0, 0), the previous test took the topmost window
    // instead.
    ShowWindow(game.top(), SW_HIDE);
    PumpPending();
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, nullptr);
    EXPECT_EQ(RememberedGameWindow, nullptr);
}

} // namespace
