#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/search.h"
#include "resources/template_ids.h"
#include "screen/browser_view.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/search_region.h"
#include "screen/window_finding.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// What must also hold at the hit for a row to pass.
enum class Confirm { None, OrangeBeside, InviteWorldOrCompleted, Continue, Skip, EndGame, Next, ActionButton };

constexpr int kKeepTolerance = -1;

struct ScreenTestRow {
    std::array<WORD, 3> templates;
    std::size_t templateCount;
    int tolerance; // kKeepTolerance: the previous row's
    Confirm confirm;
    int kind;
};

// In the order they are tried: the first row that passes decides the screen.
constexpr std::array<ScreenTestRow, 14> kScreenTests{{
    {{IDB_MARKER_BAR, IDB_MARKER_BAR_TALL, IDB_MARKER_BAR_WIDE}, 3, 35, Confirm::OrangeBeside, 11},
    {{IDB_PINK_PANEL}, 1, 0, Confirm::None, 1},
    {{IDB_LILAC_PANEL}, 1, kKeepTolerance, Confirm::None, 2},
    {{IDB_CLOSE_MARK, IDB_CLOSE_MARK_THIN}, 2, 100, Confirm::InviteWorldOrCompleted, 3},
    {{IDB_CURVED_PANEL}, 1, 15, Confirm::None, 4},
    {{IDB_CONTINUE_GREEN}, 1, 10, Confirm::Continue, 5},
    {{IDB_SKIP_STRIP, IDB_SKIP_STRIP_DARK}, 2, 10, Confirm::Skip, 6},
    {{IDB_END_GAME_BAR, IDB_END_GAME_BAR_DARK}, 2, 10, Confirm::EndGame, 7},
    {{IDB_NEXT_STRIPES, IDB_NEXT_STRIPES_SHIFTED}, 2, 55, Confirm::Next, 8},
    {{IDB_WOODEN_CORNER}, 1, 25, Confirm::None, 9},
    {{IDB_BOARD_SYMBOL}, 1, kKeepTolerance, Confirm::None, kBoardScreenKind},
    {{IDB_BOARD_HALVES}, 1, kKeepTolerance, Confirm::None, kBoardScreenKind},
    {{IDB_ACTION_GLOSS, IDB_ACTION_GLOSS_SMALL}, 2, 45, Confirm::ActionButton, 12},
    {{IDB_YELLOW_BAR, IDB_YELLOW_BAR_SHORT}, 2, 25, Confirm::None, 13},
}};

constexpr std::size_t kBoardHalvesRow = 11;
// The board's halves template sits this far from the anchor that the board symbol gives.
constexpr POINT kHalvesToAnchor{-322, 604};

// A new browser window gets its zoom reset only after it has been in front this long, so
// that the page has loaded.
constexpr DWORD kZoomResetDelayMs = 3000;

LONG Width(const RECT& r)
{
    return r.right - r.left;
}

LONG Height(const RECT& r)
{
    return r.bottom - r.top;
}

std::string ClassNameOf(HWND window)
{
    char name[100] = {};
    GetClassNameA(window, name, static_cast<int>(sizeof name));
    return name;
}

void SendKey(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

// Ctrl+0, the browsers' reset-zoom command; it goes to the foreground window.
void SendZoomReset()
{
    constexpr WORD control = 0x11;
    constexpr WORD digitZero = 0x30;
    SendKey(control, 0);
    SendKey(digitZero, 0);
    SendKey(digitZero, KEYEVENTF_KEYUP);
    SendKey(control, KEYEVENTF_KEYUP);
}

bool HasEdgeDescendant(HWND window)
{
    return FindChildByTitle(window, "Microsoft Edge", false) != nullptr;
}

RECT ScreenRectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Brings the browser's page view back to the size the templates were made at. A Chrome
// page view is 848 x 600; an Edge core window keeps 520 pixels below the house icon.
void ResizePageView(HWND game)
{
    const std::string className = ClassNameOf(game);
    if (!IsResizableBrowser(className, [&] { return HasEdgeDescendant(game); }))
        return;
    RECT view{};
    LONG viewHeight = kExpectedViewHeight;
    if (const HWND page = FindChildByClass(game, "Chrome_RenderWidgetHostHWND", false); page != nullptr) {
        view = ScreenRectOf(page);
    } else if (const HWND core = FindChildByClass(game, "Windows.UI.Core.CoreWindow", false); core != nullptr) {
        view = ScreenRectOf(core);
        viewHeight = HouseIconHit.y + GameWindowRect.top - view.top + 520;
    } else {
        return;
    }
    if (const auto size = ResizedBrowserSize(view, ScreenRectOf(game), viewHeight))
        SetWindowPos(game, nullptr, 0, 0, size->cx, size->cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

} // namespace

bool GameScreen::Locate()
{
    ScreenKind = 0;
    // The user is using the mouse: keep off the screen and keep the last answer.
    if (IsMouseButtonDown(0))
        return AreaFound != 0;

    if (!FindGameWindow()) {
        BoardNeedsReread = 1;
        BoardSeen = 0;
        AreaFound = 0;
        GameAreaAnchor = {0, 0};
        return false;
    }

    // A resized or different window invalidates the last hit: search the cycle again.
    GetWindowRect(gameWindow, &GameWindowRect);
    if (Width(GameWindowRect) != Width(PreviousWindowRect) || Height(GameWindowRect) != Height(PreviousWindowRect))
        AreaFound = 0;
    PreviousWindowRect = GameWindowRect;
    if (gameWindow != LastGameWindow) {
        AreaFound = 0;
        NewWindowPending = 1;
        NewWindowTick = GetTickCount();
    }

    if (NewWindowPending && GetForegroundWindow() == gameWindow &&
        GetTickCount() - NewWindowTick >= kZoomResetDelayMs) {
        NewWindowPending = 0; // tried once per new window, whatever the browser
        const HWND game = gameWindow;
        if (IsZoomResetBrowser(ClassNameOf(game), [&] { return HasEdgeDescendant(game); }))
            SendZoomReset();
    } else if (HouseIconFound && IsWindow(gameWindow)) {
        ResizePageView(gameWindow);
    }

    LastGameWindow = gameWindow;
    SearchPhase = NextSearchPhase(SearchPhase, AreaFound != 0);
    const LONG w = Width(GameWindowRect);
    const LONG h = Height(GameWindowRect);
    const RECT region = SearchRegion(SearchPhase, w, h, LastHit);

    // One capture per pass: every search and count below reads it.
    CaptureWindowRect(gameWindow, &CachedWindowCapture);

    MatchTolerance = 30;
    HouseIconFound =
        FindResourceFuzzyInWindow(gameWindow, IDB_HOUSE_ICON, &HouseIconHit, {w - 60, 70, w, 375}, false, false, 15)
            ? 1
            : 0;

    POINT anchor{0, 0};
    const int kind = FindShowingScreen(region, w, &anchor);
    MatchTolerance = 0;
    if (kind == 0) {
        GameAreaAnchor = {0, 0};
        BoardNeedsReread = 1;
        AreaFound = 0;
        return false;
    }
    GameAreaAnchor = anchor;
    LayoutButtonRects();
    ScreenKind = kind;
    AreaFound = 1;
    return true;
}

bool GameScreen::Confirms(int confirm, POINT hit)
{
    const int hx = hit.x;
    const int hy = hit.y;
    switch (static_cast<Confirm>(confirm)) {
    case Confirm::None:
        return true;
    case Confirm::OrangeBeside: {
        // The marker bar's orange neighbour lies below or above the bar's right side.
        constexpr COLORREF orange = 0x0096FF;
        return CountColourInWindow(gameWindow, orange, {hx + 20, hy + 12, hx + 30, hy + 28}, 35) >= 10 ||
               CountColourInWindow(gameWindow, orange, {hx + 20, hy - 23, hx + 30, hy - 7}, 35) >= 10;
    }
    case Confirm::InviteWorldOrCompleted:
        return IsInviteText(hx, hy) || IsWorldAliveText(hx, hy) || IsCompletedText(hx, hy);
    case Confirm::Continue:
        return IsContinueText(hx, hy);
    case Confirm::Skip:
        return IsSkipText(hx, hy);
    case Confirm::EndGame:
        return IsEndGameText(hx, hy);
    case Confirm::Next:
        return IsNextText(hx, hy);
    case Confirm::ActionButton:
        return IsActionButtonText(hx, hy);
    }
    return false;
}

int GameScreen::FindShowingScreen(RECT region, LONG windowWidth, POINT* anchor)
{
    MarkerOnLeft = 0;
    for (std::size_t row = 0; row < kScreenTests.size(); ++row) {
        const ScreenTestRow& test = kScreenTests[row];
        if (test.tolerance != kKeepTolerance)
            MatchTolerance = test.tolerance;
        // The halves alone are too plain to tell the board until its symbol has been seen.
        if (row == kBoardHalvesRow && !BoardSeen)
            continue;
        for (std::size_t t = 0; t < test.templateCount; ++t) {
            POINT hit{0, 0};
            if (!FindResourceInWindow(gameWindow, test.templates[t], &hit, region, false, false))
                continue;
            LastHit = hit;
            // The first template that hits decides the row; a failed confirmation ends it.
            if (!Confirms(static_cast<int>(test.confirm), hit))
                break;
            *anchor = hit;
            if (test.kind == 11 && hit.x < windowWidth / 3)
                MarkerOnLeft = 1;
            if (row == kBoardHalvesRow)
                *anchor = {hit.x + kHalvesToAnchor.x, hit.y + kHalvesToAnchor.y};
            else if (test.kind == kBoardScreenKind)
                BoardSeen = 1;
            return test.kind;
        }
    }
    return 0;
}
