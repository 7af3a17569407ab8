// One run of the practice game: the showing screen, the board, the moves left, the selected
// cell, and what happened so far (for the tests that drive it from outside).
#pragma once

#include "practice_board.h"

#include "imaging/win_types.h"

#include <cstdint>
#include <string>

class PracticeSession {
  public:
    enum class Screen { Board, End };

    // Games deal their boards from seed, seed + 1, ...; each game allows `movesPerGame` swaps.
    PracticeSession(std::uint32_t seed, int movesPerGame);

    // A press on a cell: the first selects it; a press on a neighbour swaps the two when that
    // makes a run (the last allowed swap ends the game), else the selection is dropped; a
    // press elsewhere moves the selection there.
    void PressCell(int index);
    // The end screen's "Next" button: a new game.
    void PressNext();

    [[nodiscard]] Screen screen() const { return screen_; }
    [[nodiscard]] const PracticeBoard& board() const { return board_; }
    [[nodiscard]] int movesLeft() const { return movesLeft_; }
    [[nodiscard]] int selected() const { return selected_; } // -1: none
    [[nodiscard]] int swaps() const { return swaps_; }       // over all games
    [[nodiscard]] int games() const { return games_; }       // games finished

    // "key value" lines: games, swaps, rejected, presses, selected, moves_left, screen, board
    // (81 colour digits).
    [[nodiscard]] std::string StateText() const;

  private:
    std::uint32_t seed_;
    int movesPerGame_;
    PracticeBoard board_;
    Screen screen_ = Screen::Board;
    int movesLeft_;
    int selected_ = -1;
    int swaps_ = 0;
    int rejected_ = 0;
    int presses_ = 0; // presses on cells, taken or not
    int games_ = 0;
};

// The cell index under a page point on a board anchored at `anchor`, or -1.
[[nodiscard]] int CellAtPoint(POINT anchor, POINT point);
