// A board: no cells (before the first reading) or exactly 81, index = row x 9 + column,
// row 0 at the top. A copy is one fixed-size value with no heap storage: the search copies
// a board for every simulated swap.
#pragma once

#include "solver/cell.h"

#include <array>

class Board {
  public:
    static constexpr int kCells = 81;
    static constexpr int kSide = 9;

    // A board with no cells.
    Board() = default;
    // A board of 81 default (empty) cells.
    [[nodiscard]] static Board Full()
    {
        Board board;
        board.count_ = kCells;
        return board;
    }

    [[nodiscard]] int size() const { return count_; }
    [[nodiscard]] bool empty() const { return count_ == 0; }
    void clear() { *this = Board(); }

    mainType& operator[](int index) { return cells_[static_cast<unsigned>(index)]; }
    const mainType& operator[](int index) const { return cells_[static_cast<unsigned>(index)]; }

    mainType* begin() { return cells_.data(); }
    mainType* end() { return cells_.data() + count_; }
    const mainType* begin() const { return cells_.data(); }
    const mainType* end() const { return cells_.data() + count_; }

  private:
    std::array<mainType, kCells> cells_{};
    int count_ = 0;
};
