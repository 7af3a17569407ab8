/*
 * A playable board for practice, driven by the solver's own engine. Deal draws random boards until
 * one has no ready-made run, no sinker already at the bottom, and at least one swap that changes
 * something. TrySwap resolves a swap the way the assistant simulates one, using
 * Engine::EvaluateSwap on a copy. Settle then refills the board and lets new matches cascade, and
 * a new board is dealt when no move remains. Every random choice comes from generator_, seeded in
 * the constructor, so a seed fixes the whole sequence. Boards can also be read from cell tokens
 * and written back as tokens.
 */
#include "practice_board.h"

#include "solver/engine.h"
#include "solver/solver_state.h"
#include "tools/solve/board_text.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// Settling never takes more rounds than this: each round clears pieces for good.
constexpr int kSettleRounds = 50;
// ColourWithoutRun tries at most this many draws. If every draw makes a run, the last one stays.
constexpr int kColourDraws = 12;

// Commas, spaces and newlines all separate tokens, and runs of them add no empty tokens: "a, b\n"
// gives {"a", "b"}.
std::vector<std::string> SplitTokens(std::string_view text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : text) {
        if (c == ',' || c == ' ' || c == '\n') {
            if (!token.empty())
                tokens.push_back(std::move(token));
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

// A cell with none of these set is empty, so Refill may put a new piece in it.
bool HasPiece(const mainType& cell)
{
    return cell.colour != 0 || cell.sinker || cell.colourBlast || cell.fixedObstacle ||
           cell.movableObstacle || cell.lineBlast || cell.squareBlast || cell.locked;
}

// A run of three or more of one colour through the square, across or down.
bool RunThrough(const Board& board, int index)
{
    // Colour 0 means no coloured piece, and such a cell is never part of a run.
    const std::uint32_t colour = board[index].colour;
    if (colour == 0)
        return false;
    const int row = index / Board::kSide;
    const int column = index % Board::kSide;
    // Counts the square plus matching neighbours in both directions. With the same colour at
    // columns 3, 4 and 5, the square at column 4 gives 3.
    auto length = [&](int rowStep, int columnStep) {
        int count = 1;
        for (const int direction : {-1, 1}) {
            int r = row + direction * rowStep;
            int c = column + direction * columnStep;
            while (r >= 0 && r < Board::kSide && c >= 0 && c < Board::kSide &&
                   board[r * Board::kSide + c].colour == colour) {
                ++count;
                r += direction * rowStep;
                c += direction * columnStep;
            }
        }
        return count;
    };
    return length(0, 1) >= 3 || length(1, 0) >= 3;
}

bool HasRun(const Board& board)
{
    for (int index = 0; index < Board::kCells; ++index)
        if (RunThrough(board, index))
            return true;
    return false;
}

bool HasBottomSinker(const Board& board)
{
    // Works on a copy, so whatever the engine does to its argument leaves the board unchanged.
    Board probe = board;
    return Engine::CollectBottomSinkers(probe) > 0;
}

// The simulation appends to the search's hint lists; the game has no use for them.
void ForgetHints()
{
    ColourBlastHints.clear();
    LineBlastHints.clear();
    SquareBlastHints.clear();
}

// Makes the swap on `board` and resolves it as the assistant simulates a candidate swap;
// whether that did anything beyond the swap.
bool Resolves(Board& board, int first, int second)
{
    Engine::SwapCells(board, second, first);
    // The board right after the swap. Any difference after evaluation means the swap cleared or
    // changed pieces; EvaluateSwap's own result is ignored.
    const Board swapped = board;
    (void)Engine::EvaluateSwap(board, 0, first, second);
    ForgetHints();
    for (int index = 0; index < Board::kCells; ++index)
        if (!SameContent(board[index], swapped[index]))
            return true;
    return false;
}

} // namespace

PracticeBoard::PracticeBoard(std::uint32_t seed) : generator_(seed)
{
    Deal();
}

PracticeBoard::PracticeBoard(std::string_view tokens, std::uint32_t seed) : generator_(seed)
{
    const std::vector<std::string> words = SplitTokens(tokens);
    // Words fill cells in order: extra words are ignored, "#" marks a hole, and a token that does
    // not parse leaves an empty cell.
    for (int index = 0; index < kCells && index < static_cast<int>(words.size()); ++index) {
        const std::string& word = words[static_cast<std::size_t>(index)];
        if (word == "#")
            holes_[static_cast<std::size_t>(index)] = true;
        else if (!ParseCellToken(word, cells_[index]))
            cells_[index] = mainType{};
    }
}

// Gives colours 1..kColours; 0 is kept for no colour.
int PracticeBoard::NextColour()
{
    // The raw output of mt19937 is fixed by the standard; distributions are not.
    return static_cast<int>(generator_() % kColours) + 1;
}

int PracticeBoard::ColourWithoutRun(int index)
{
    int colour = 1;
    for (int draw = 0; draw < kColourDraws; ++draw) {
        colour = NextColour();
        // The colour is written before the check because RunThrough reads it from the board.
        cells_[index].colour = static_cast<std::uint32_t>(colour);
        if (!RunThrough(cells_, index))
            break;
    }
    return colour;
}

void PracticeBoard::Deal()
{
    for (;;) {
        cells_ = Board::Full();
        holes_ = {};
        // Two corners lie outside the level's shape, one at the top and one at the bottom.
        holes_[generator_() % 2 == 0 ? 0 : 8] = true;
        holes_[generator_() % 2 == 0 ? 72 : 80] = true;

        std::vector<int> order;
        for (int index = 0; index < kCells; ++index)
            if (!holes_[static_cast<std::size_t>(index)])
                order.push_back(index);
        // A Fisher–Yates shuffle, so special pieces land at random free squares.
        for (std::size_t i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[generator_() % (i + 1)]);
        std::array<bool, kCells> taken{};
        auto free = [&](int index) {
            return index >= 0 && index < kCells && !holes_[static_cast<std::size_t>(index)] &&
                   !taken[static_cast<std::size_t>(index)];
        };
        // Returns the first free square in shuffled order that fits and marks it taken, or -1 if
        // none fits.
        auto take = [&](const std::function<bool(int)>& fits) {
            for (const int index : order)
                if (free(index) && fits(index)) {
                    taken[static_cast<std::size_t>(index)] = true;
                    return index;
                }
            return -1;
        };
        auto anywhere = [](int) { return true; };
        auto colour = [&] { return static_cast<std::uint32_t>(NextColour()); };

        // A fixed obstacle with the square under it empty: nothing can fall into that one.
        const int obstacle = take([&](int index) { return index / kSide <= 7 && free(index + kSide); });
        taken[static_cast<std::size_t>(obstacle + kSide)] = true;
        cells_[obstacle].fixedObstacle = 1;
        // A sinker with squares under it, so it is not at the bottom of its column yet.
        cells_[take([](int index) { return index / kSide <= 5; })].sinker = 1;
        cells_[take(anywhere)].colourBlast = 1;
        cells_[take(anywhere)].movableObstacle = 1;
        mainType& rowBlast = cells_[take(anywhere)];
        rowBlast.colour = colour();
        rowBlast.lineBlast = rowBlast.blastsRow = 1;
        mainType& columnBlast = cells_[take(anywhere)];
        columnBlast.colour = colour();
        columnBlast.lineBlast = columnBlast.blastsColumn = 1;
        mainType& square = cells_[take(anywhere)];
        square.colour = colour();
        square.squareBlast = square.underlay = 1;
        for (int lock = 0; lock < 2; ++lock) {
            mainType& locked = cells_[take(anywhere)];
            locked.colour = colour();
            locked.locked = 1;
            locked.underlay = lock == 0 ? 1 : 0;
        }
        for (int underlay = 0; underlay < 3; ++underlay) {
            mainType& cell = cells_[take(anywhere)];
            cell.colour = colour();
            cell.underlay = 1;
        }
        // Every square not yet taken gets a colour that forms no run where it lands.
        for (const int index : order)
            if (!taken[static_cast<std::size_t>(index)])
                cells_[index].colour = static_cast<std::uint32_t>(ColourWithoutRun(index));
        // A board that fails any check is thrown away, and the loop deals again.
        if (!HasRun(cells_) && !HasBottomSinker(cells_) && HasValidSwap())
            return;
    }
}

// Only squares next to each other across or down give a squared distance of 1. Squares 8 and 9
// differ by one row and eight columns (1 + 64), so a row wrap is not a neighbour.
bool PracticeBoard::AreNeighbours(int a, int b)
{
    if (a < 0 || b < 0 || a >= kCells || b >= kCells)
        return false;
    const int rowDistance = a / kSide - b / kSide;
    const int columnDistance = a % kSide - b % kSide;
    return rowDistance * rowDistance + columnDistance * columnDistance == 1;
}

bool PracticeBoard::HasValidSwap() const
{
    // Trying only the right and lower partner covers each pair once, and AreNeighbours drops
    // partners that wrap or fall off the board.
    for (int index = 0; index < kCells; ++index)
        for (const int partner : {index + 1, index + kSide}) {
            if (!AreNeighbours(index, partner) || !cells_[index].IsSwappable() ||
                !cells_[partner].IsSwappable())
                continue;
            Board trial = cells_;
            if (Resolves(trial, index, partner))
                return true;
        }
    return false;
}

void PracticeBoard::Refill()
{
    for (int index = 0; index < kCells; ++index) {
        // Holes and squares that already hold a piece are left alone.
        if (holes_[static_cast<std::size_t>(index)] || HasPiece(cells_[index]))
            continue;
        // New pieces come in at the top: a fixed obstacle or a lock above keeps them out.
        bool blocked = false;
        for (int above = index - kSide; above >= 0 && !blocked; above -= kSide)
            blocked = cells_[above].fixedObstacle || cells_[above].locked;
        if (!blocked)
            cells_[index].colour = static_cast<std::uint32_t>(ColourWithoutRun(index));
    }
}

void PracticeBoard::Settle(int first, int second)
{
    // Each round refills, stops once there is no run and no bottom sinker, and otherwise resolves
    // the new matches.
    for (int round = 0; round < kSettleRounds; ++round) {
        Refill();
        if (!HasRun(cells_) && !HasBottomSinker(cells_))
            return;
        // What the new pieces match clears as a cascade of the swap: one simulation level deeper.
        CascadeLevel = 0;
        (void)Engine::EvaluateSwap(cells_, 0, first, second);
        // CascadeLevel is 0 only during this evaluation and goes back to -1 afterwards.
        CascadeLevel = -1;
        ForgetHints();
    }
}

bool PracticeBoard::TrySwap(int first, int second)
{
    if (!AreNeighbours(first, second) || !cells_[first].IsSwappable() || !cells_[second].IsSwappable())
        return false;
    // Working on a copy leaves the board untouched when the swap is refused.
    Board trial = cells_;
    if (!Resolves(trial, first, second))
        return false;
    cells_ = trial;
    Settle(first, second);
    // If the settled board has no move left, a new board is dealt.
    if (!HasValidSwap())
        Deal();
    return true;
}

// One token per cell, separated by commas, in index order.
std::string PracticeBoard::Tokens() const
{
    std::string tokens;
    for (int index = 0; index < kCells; ++index) {
        if (index > 0)
            tokens += ',';
        tokens += FormatCellToken(cells_[index]);
    }
    return tokens;
}

// Needs exactly kCells tokens. A wrong count or any token that does not parse gives a default
// Board() instead.
Board BoardFromTokens(std::string_view tokens)
{
    const std::vector<std::string> words = SplitTokens(tokens);
    if (words.size() != static_cast<std::size_t>(Board::kCells))
        return Board();
    Board board = Board::Full();
    for (int index = 0; index < Board::kCells; ++index)
        if (!ParseCellToken(words[static_cast<std::size_t>(index)], board[index]))
            return Board();
    return board;
}

// Compares every flag and the colour one by one, so two cells are the same only when all of them
// match.
bool SameContent(const mainType& a, const mainType& b)
{
    return a.movableObstacle == b.movableObstacle && a.spareFlag5 == b.spareFlag5 &&
           a.fixedObstacle == b.fixedObstacle && a.blastsColumn == b.blastsColumn &&
           a.blastsRow == b.blastsRow && a.spareFlag9 == b.spareFlag9 && a.marked == b.marked &&
           a.locked == b.locked && a.sinker == b.sinker && a.colourBlast == b.colourBlast &&
           a.colour == b.colour && a.underlay == b.underlay && a.squareBlast == b.squareBlast &&
           a.lineBlast == b.lineBlast;
}
