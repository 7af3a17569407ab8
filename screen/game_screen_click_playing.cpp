#include "state/app_state.h"
#include "imaging/geometry.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"

namespace {

// The slot of a finished game's screen: clicking it starts the next game.
constexpr ActionCode kFinishedGameSlot = 11;
// Slots 12 and 13 are placeholders without a button.
constexpr ActionCode kLastButtonSlot = 11;
// A move cell is clicked in a 6 x 6 square around its point, which must lie this far inside.
constexpr LONG kCellMargin = 3;
// A move is played no sooner than this after it was found, unless the game plays fast or
// the user asked for one move.
constexpr DWORD kMoveSettleMs = 1000;

bool CornersInWindow(HWND window, const RECT& r)
{
    return IsPointInWindow(window, r.left, r.top) && IsPointInWindow(window, r.right, r.bottom);
}

bool IsClickableMovePoint(HWND window, POINT p)
{
    if (PointsEqual(p, POINT{-1, -1}) || PointsEqual(p, POINT{0, 0}))
        return false;
    return IsPointInWindow(window, p.x - kCellMargin, p.y - kCellMargin) &&
           IsPointInWindow(window, p.x + kCellMargin, p.y + kCellMargin);
}

// The user's held primary button is the sign to keep off the mouse: tested before every
// click, so a hold that begins between the two cells of a move stops the second one. A click
// that was not made (the user holds the button or has moved the pointer, or the game is
// covered or gone) ends the round the same way; a later round tries again.
bool UserHoldsTheMouse()
{
    return IsMouseButtonDown(0);
}

bool MoveHasSettled()
{
    return GetTickCount() - MoveFoundTime.load(std::memory_order_acquire) > kMoveSettleMs;
}

// Two clicks in a row on the same first cell mean the board read is not what the game shows.
void NoteFirstCellClicked(POINT first)
{
    if (PointsEqual(LastClickedPoint, first))
        ++RepeatClickCount;
    LastClickedPoint = first;
    if (RepeatClickCount >= 2) {
        RepeatClickCount = 0;
        BoardNeedsReread = 1;
    }
}

} // namespace

bool GameScreen::PlayClicks(const ActionList& actions)
{
    if (!IsReady() || UserHoldsTheMouse() || actions.empty())
        return true;

    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionCode action = actions[i];
        // The waits below dispatch messages: the user may stop auto-play or switch windows.
        if (!Playing)
            return true;
        if (action == kFinishedGameSlot && !AlwaysPlayAgain && !OneShot)
            return true;
        if (!IsForeground())
            return true;

        if (action >= 0 && action <= kLastButtonSlot) {
            const RECT& button = ButtonRects[static_cast<std::size_t>(action)];
            if (CornersInWindow(gameWindow, button)) {
                if (UserHoldsTheMouse() || !ClickInRect(gameWindow, button, 0, true, false, 20, 0))
                    return true;
            }
        } else if (action == ActionMove) {
            for (int m = 0; m < 2; ++m) {
                const POINT p = MovePoints[static_cast<std::size_t>(m)].Load();
                if (!IsClickableMovePoint(gameWindow, p))
                    continue;
                if (!OneShot && FastMoveFlag == 0 && !MoveHasSettled())
                    continue;
                const RECT cell{p.x - kCellMargin, p.y - kCellMargin, p.x + kCellMargin, p.y + kCellMargin};
                if (UserHoldsTheMouse() || !ClickInRect(gameWindow, cell, 0, true, false, 100, 150))
                    return true;
                WaitPumping(25);
                if (m == 0)
                    NoteFirstCellClicked(p);
            }
        }
        // Any other code names no button and is skipped.

        if (i + 1 < actions.size())
            WaitPumping(static_cast<unsigned>(PlaySpeed) * AUTOPLAY_STEP_MS);
    }
    return true;
}
