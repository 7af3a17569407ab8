#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/search.h"
#include "resources/template_ids.h"
#include "screen/browser_view.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/search_region.h"
#include "screen/user_button_watch.h"
#include "screen/window_finding.h"

#include <string>

namespace {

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
    input.ki.dwExtraInfo = OwnInputMark;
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
    } else if (const HWND core = FindChildByClass(game, "Windows.UI.Core.CoreWindow", false);
               core != nullptr) {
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
    ScreenKind = kNoScreenKind;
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
    if (Width(GameWindowRect) != Width(PreviousWindowRect) ||
        Height(GameWindowRect) != Height(PreviousWindowRect))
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
    HouseIconFound = FindResourceFuzzyInWindow(gameWindow, IDB_HOUSE_ICON, &HouseIconHit,
                                               {w - 60, 70, w, 375}, false, false, 15)
                         ? 1
                         : 0;

    POINT anchor{0, 0};
    const ScreenKindId kind = FindShowingScreen(region, w, &anchor);
    MatchTolerance = 0;
    if (kind == kNoScreenKind) {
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

bool GameScreen::Confirms(ScreenConfirmation confirm, POINT hit)
{
    const int hx = hit.x;
    const int hy = hit.y;
    switch (confirm) {
    case ScreenConfirmation::None:
        return true;
    case ScreenConfirmation::OrangeBeside: {
        // The marker bar's orange neighbour lies below or above the bar's right side.
        constexpr COLORREF orange = 0x0096FF;
        return CountColourInWindow(gameWindow, orange, {hx + 20, hy + 12, hx + 30, hy + 28}, 35) >= 10 ||
               CountColourInWindow(gameWindow, orange, {hx + 20, hy - 23, hx + 30, hy - 7}, 35) >= 10;
    }
    case ScreenConfirmation::InviteWorldOrCompleted:
        return IsInviteText(hx, hy) || IsWorldAliveText(hx, hy) || IsCompletedText(hx, hy);
    case ScreenConfirmation::Continue:
        return IsContinueText(hx, hy);
    case ScreenConfirmation::Skip:
        return IsSkipText(hx, hy);
    case ScreenConfirmation::EndGame:
        return IsEndGameText(hx, hy);
    case ScreenConfirmation::Next:
        return IsNextText(hx, hy);
    case ScreenConfirmation::ActionButton:
        return IsActionButtonText(hx, hy);
    }
    return false;
}

ScreenKindId GameScreen::FindShowingScreen(RECT region, LONG windowWidth, POINT* anchor)
{
    MarkerOnLeft = 0;
    for (const ScreenKindRow& row : kScreenKinds) {
        MatchTolerance = row.tolerance;
        for (const ScreenTemplate& templ : row.templates) {
            if (templ.onlyOnceBoardSeen && !BoardSeen)
                continue;
            POINT hit{0, 0};
            if (!FindResourceInWindow(gameWindow, templ.id, &hit, region, false, false))
                continue;
            LastHit = hit;
            // The first template that hits decides the row; a failed confirmation ends it.
            if (!Confirms(row.confirm, hit))
                break;
            *anchor = {hit.x + templ.toAnchor.x, hit.y + templ.toAnchor.y};
            if ((row.effects & kMarksLeftThird) != 0 && hit.x < windowWidth / 3)
                MarkerOnLeft = 1;
            if ((row.effects & kSetsBoardSeen) != 0)
                BoardSeen = 1;
            return row.kind;
        }
    }
    return kNoScreenKind;
}
