#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/pixel_crc.h"
#include "imaging/search.h"
#include "resources/template_ids.h"
#include "screen/board_reading.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "solver/solver_state.h"

#include <algorithm>

namespace {

// Searches the templates in order inside `area` with the given tolerance; the first hit wins.
bool FindAnyTemplate(HWND window, const FixedList<WORD, 2>& templates, RECT area, int tolerance, POINT* hit)
{
    MatchTolerance = tolerance;
    bool found = false;
    for (const WORD id : templates) {
        if (FindResourceInWindow(window, id, hit, area, false, false)) {
            found = true;
            break;
        }
    }
    MatchTolerance = 0;
    return found;
}

// A yellow or dark-blue patch at the board's top left: the game plays moves quickly.
constexpr COLORREF kFastMoveYellow = 0x04F3FF;
constexpr COLORREF kFastMoveDark = 0x685240;
constexpr int kFastMovePixels = 100;

} // namespace

char GameScreen::CheckButton(const ButtonCheck& check, int slot)
{
    RECT& rect = ButtonRects[static_cast<std::size_t>(slot)];
    POINT hit{};
    if (!FindAnyTemplate(gameWindow, check.templates, rect, check.tolerance, &hit))
        return kSlotAbsent;
    if (const std::optional<RECT>& around = check.aroundHit)
        rect = {hit.x + around->left, hit.y + around->top, hit.x + around->right, hit.y + around->bottom};
    return kSlotShowing;
}

void GameScreen::SnapshotBoard(RECT rect)
{
    BoardSnapshotRect = rect;
    // The board is pictured on every pass: the last pass's picture is refilled when it has
    // the size, which spares making (and faulting in) a new bitmap of over a megabyte.
    if (RecaptureArea(gameWindow, rect, BoardSnapshot.GetSafeHandle()))
        return;
    HBITMAP picture = nullptr;
    CaptureArea(gameWindow, rect, &picture, false);
    BoardSnapshot.DeleteObject();
    if (picture != nullptr)
        BoardSnapshot.Attach(picture);
}

void GameScreen::SnapshotButtons(ScreenStatus status)
{
    const int slots = std::min(ButtonSlotCount, static_cast<int>(status.size()));
    for (int slot = 0; slot < slots; ++slot) {
        CTransBmp& holder = ButtonSnapshots[static_cast<std::size_t>(slot)];
        if (status[static_cast<std::size_t>(slot)] != kSlotShowing || holder.IsValid())
            continue;
        // Each button is pictured the first time it is seen.
        HBITMAP picture = nullptr;
        CaptureArea(gameWindow, ButtonRects[static_cast<std::size_t>(slot)], &picture, false);
        holder.DeleteObject();
        if (picture != nullptr)
            holder.Attach(picture);
    }
}

void GameScreen::AnalyseBoardScreen(ScreenStatus& status)
{
    const LONG ax = GameAreaAnchor.x;
    const LONG ay = GameAreaAnchor.y;

    // The board's own end-game button, confirmed by its words.
    const RECT endGameArea{ax + 355, ay - 148, ax + 489, ay - 111};
    MatchTolerance = 10;
    POINT hit{};
    if (FindResourceInWindow(gameWindow, IDB_END_GAME_BAR, &hit, endGameArea, false, false) ||
        FindResourceInWindow(gameWindow, IDB_END_GAME_BAR_DARK, &hit, endGameArea, false, false)) {
        if (IsEndGameText(hit.x, hit.y)) {
            ButtonRects[7] = endGameArea;
            status[7] = kSlotShowing;
        }
    }
    MatchTolerance = 0;

    const RECT fastMoveArea{ax + 1, ay - 570, ax + 60, ay - 516};
    if (CountColourInWindow(gameWindow, kFastMoveYellow, fastMoveArea, 25) > kFastMovePixels ||
        CountColourInWindow(gameWindow, kFastMoveDark, fastMoveArea, 25) > kFastMovePixels)
        FastMoveFlag = 1;

    // A change of the counters (moves, score) means the board moved on: older readings no
    // longer describe it.
    const RECT counterArea{ax + 1, ay - 558, ax + 65, ay - 502};
    if (!LastBoardCrc)
        LastBoardCrc = WindowAreaCrc(gameWindow, counterArea, false);
    const std::uint32_t crc = WindowAreaCrc(gameWindow, counterArea, false);
    if (crc != *LastBoardCrc)
        PreviousBoard.clear();
    LastBoardCrc = crc;

    ReadBoard();
    if (BoardNeedsReread) {
        BoardNeedsReread = 0;
        PreviousBoard.clear();
    }
    KeepBetterReading(RecognisedBoard, PreviousBoard);
    MovesLeft = ReadMovesLeft();
    SnapshotBoard({ax + 80, ay - 571, ax + 734, ay + 9});
}

ScreenStatus GameScreen::Analyse()
{
    if (!Locate())
        return EmptyScreenStatus;
    if (!LastScreenStatus) {
        LastScreenStatus = EmptyScreenStatus;
        PreviousBoard.clear();
    }
    if (IsMouseButtonDown(0))
        return *LastScreenStatus;

    ScreenStatus status = EmptyScreenStatus;
    // Every slot written below must exist, even before the dialog has built the empty status.
    status.resize(ButtonSlotCount, kSlotAbsent);
    FastMoveFlag = 0;
    if (ScreenKind == kBoardScreenKind) {
        AnalyseBoardScreen(status);
    } else {
        // Leaving the board: the move found on it no longer applies.
        if (!RecognisedBoard.empty())
            ResetMovePoints();
        RecognisedBoard.clear();
        PreviousBoard.clear();
    }

    MarkScreenSlots(ScreenKind, status,
                    [this](const ButtonCheck& check, int slot) { return CheckButton(check, slot); });
    // A button that changes is pictured anew every time.
    if (const ScreenKindRow* row = FindScreenKindRow(ScreenKind);
        row != nullptr && (row->effects & kPicturedEveryTime) != 0) {
        for (const int slot : row->slots)
            ButtonSnapshots[static_cast<std::size_t>(slot)].DeleteObject();
    }

    LastScreenStatus = status;
    SnapshotButtons(status);
    return status;
}
