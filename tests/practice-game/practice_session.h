// One run of the practice game: levels of a board played by swaps, each ending in the scripted
// screens of practice_screens.h, the presses it got and what they did, and the state text that
// tells the tests what happened.
#pragma once

#include "practice_board.h"
#include "practice_page.h"
#include "practice_screens.h"

#include "imaging/win_types.h"

#include <cstdint>
#include <string>
#include <vector>

class PracticeSession {
  public:
    // Level L deals its board from seed + L and allows `movesPerLevel` swaps; `popUpsPerLevel`
    // pop-ups come between its end-game button and its "next" screen.
    PracticeSession(std::uint32_t seed, int movesPerLevel, int popUpsPerLevel);

    // A press of the primary button at a point of the page view: on the board the first press
    // selects a cell and a press on a neighbour swaps the two when that does something (the
    // last allowed swap ends the level); elsewhere a press on the showing screen's button moves
    // the game on as the screen means (close, continue, next level, ...). Every press is noted.
    void Press(POINT viewPoint);
    // The browser's reload: the run starts again at its first level, with the next seed.
    void Reload();
    // The marker screen has nothing to press: it goes on by itself after a while.
    [[nodiscard]] bool MovesOnByItself() const { return screen_ == PracticeScreen::Marker; }
    void MoveOnByItself();

    [[nodiscard]] PracticeScreen screen() const { return screen_; }
    [[nodiscard]] const PracticeBoard& board() const { return board_; }
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] int movesLeft() const { return movesLeft_; }
    [[nodiscard]] int selected() const { return selected_; } // -1: none
    [[nodiscard]] int swaps() const { return swaps_; }
    [[nodiscard]] int games() const { return games_; } // levels finished through "next"

    // The showing screen at the page view's size.
    [[nodiscard]] ScreenPicture Paint(SIZE size) const;

    // Lines "key value": seed, reloads, level, games, swaps, rejected, presses, selected,
    // moves_left, screen, holes (indices), board (81 cell tokens); screens (every screen shown
    // since the run began, in order); then one line per press, "click SCREEN X Y TARGET" with
    // TARGET "button", "cell:N" or "none", and one per swap made, "swap FIRST SECOND
    // MOVES_LEFT_BEFORE BOARD_BEFORE".
    [[nodiscard]] std::string StateText() const;

  private:
    void StartLevel(int level);
    void Show(PracticeScreen screen);
    void Advance();
    [[nodiscard]] std::string PressCell(int index);

    std::uint32_t seed_;
    int movesPerLevel_;
    int popUpsPerLevel_;
    int reloads_ = 0;
    std::uint32_t runSeed_;
    int level_ = 0;
    PracticeBoard board_;
    std::uint32_t boardVersion_ = 0; // the looks change with every change of the board
    PracticeScreen screen_ = PracticeScreen::Board;
    std::vector<PracticeScreen> ending_; // the screens still to come after the level's last move
    int movesLeft_ = 0;
    int selected_ = -1;
    int swaps_ = 0;
    int rejected_ = 0;
    int presses_ = 0; // presses on cells, taken or not
    int games_ = 0;
    std::vector<PracticeScreen> shown_;
    std::vector<std::string> clicks_;
    std::vector<std::string> swapLog_;
};

// The cell index under a page point on a board anchored at `anchor`, or -1.
[[nodiscard]] int CellAtPoint(POINT anchor, POINT point);
