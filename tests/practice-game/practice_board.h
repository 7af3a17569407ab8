// The practice game's rules: a 9 x 9 board of six colours, swaps of neighbouring pieces that
// make a run of three or more, runs cleared, pieces falling and new ones coming from a seeded
// generator, so a run is the same on every machine for the same seed.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

class PracticeBoard {
  public:
    static constexpr int kSide = 9;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kColours = 6;

    // A board without runs and with at least one swap that makes one.
    explicit PracticeBoard(std::uint32_t seed);
    // A board as given (81 digits 1 to 6, index order); new pieces come from `seed`. For tests.
    PracticeBoard(std::string_view digits, std::uint32_t seed);

    // Colour 1 to 6 of the cell at index 9 x row + column.
    [[nodiscard]] int ColourAt(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    // Swaps two neighbouring cells when that makes a run, then settles the board: runs clear,
    // pieces fall, new ones fill from the top, until no run is left. False (board unchanged)
    // for cells that are not neighbours or a swap that makes no run.
    [[nodiscard]] bool TrySwap(int a, int b);
    [[nodiscard]] static bool AreNeighbours(int a, int b);
    // Whether any swap of two neighbours makes a run.
    [[nodiscard]] bool HasValidSwap() const;
    // The 81 colours as digits, in index order.
    [[nodiscard]] std::string Digits() const;

  private:
    using Cells = std::array<int, kCells>;
    [[nodiscard]] int NextColour();
    [[nodiscard]] static bool HasRun(const Cells& cells);
    // Clears every run and lets the pieces fall; false when there was no run.
    bool ClearRunsOnce();
    void Deal();

    std::mt19937 generator_;
    Cells cells_{};
};
