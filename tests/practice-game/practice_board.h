// The practice game's board: 9 x 9 squares of the level's shape (squares outside it are holes)
// holding pieces of six colours, the three special pieces, locks, both obstacles, underlays,
// sinkers and empty squares. A swap resolves by the assistant's own simulation of the game
// (matches, special pieces, gravity, cascades); the squares it empties fill with new pieces
// from a seeded generator, so a run is the same on every machine for the same seed.
#pragma once

#include "solver/board.h"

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
    using Holes = std::array<bool, kCells>;

    // A level dealt from `seed`: two holes, at least one of every kind of content, no run, no
    // sinker at the bottom of its column, and a swap to make.
    explicit PracticeBoard(std::uint32_t seed);
    // A board as given: 81 cell tokens of the board text format (tools/solve/board_text.h)
    // separated by spaces or commas, "#" for a hole; new pieces come from `seed`. For tests;
    // a token that does not parse leaves its square empty.
    PracticeBoard(std::string_view tokens, std::uint32_t seed);

    [[nodiscard]] const Board& cells() const { return cells_; }
    [[nodiscard]] const mainType& CellAt(int index) const { return cells_[index]; }
    [[nodiscard]] bool IsHole(int index) const { return holes_[static_cast<std::size_t>(index)]; }

    // Swaps two neighbouring squares when the swap does something: both pieces can be swapped
    // and the simulation of the swap, `first` being the square pressed first, changes the board
    // beyond the swap itself. The board then settles: new pieces fill the squares that pieces
    // can fall into, and what they match clears as a cascade would. A board left without such
    // a swap is dealt anew. False (board unchanged) otherwise.
    [[nodiscard]] bool TrySwap(int first, int second);
    [[nodiscard]] static bool AreNeighbours(int a, int b);
    [[nodiscard]] bool HasValidSwap() const;

    // The 81 cell tokens in index order, separated by commas; holes are "." like empty squares.
    [[nodiscard]] std::string Tokens() const;

  private:
    [[nodiscard]] int NextColour();
    void Deal();
    void Settle(int first, int second);
    void Refill();
    // A colour for the square that makes no run with its neighbours, where one exists.
    [[nodiscard]] int ColourWithoutRun(int index);

    std::mt19937 generator_;
    Board cells_ = Board::Full();
    Holes holes_{};
};

// The board of 81 cells that the tokens (as PracticeBoard::Tokens writes them) describe; no
// cells when they are not 81 tokens of the board text format.
[[nodiscard]] Board BoardFromTokens(std::string_view tokens);
// The same content: every field but the squares' positions compared.
[[nodiscard]] bool SameContent(const mainType& a, const mainType& b);
