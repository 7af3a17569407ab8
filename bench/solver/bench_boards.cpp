/*
 * Deals seventy seeded boards of seven kinds and runs one solver search on a board. One Dice feeds
 * every board in kind order, so each board depends on all the draws before it. Reordering the
 * kinds or changing any roll changes every later board. Each kind's extra rolls happen only for
 * that kind, because the kind test short-circuits before its Chance call.
 */
#include "bench/solver/bench_boards.h"

#include "solver/solver_state.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::uint32_t kSeed = 20261212;
constexpr int kBoardsPerKind = 10;

class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // 0 to n - 1.
    int Roll(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Roll(100) < percent; }

  private:
    std::mt19937 engine_;
};

// A colour that makes no run of three with the two cells to the left or above, as a game
// deals a fresh board.
std::uint32_t DealColour(const Board& board, int k, Dice& dice)
{
    // Retries until a colour is allowed. The cells to the left and above rule out at most one
    // colour each, so at least four of the six always pass.
    for (;;) {
        const auto colour = static_cast<std::uint32_t>(dice.Roll(6) + 1);
        const int column = k % Board::kSide;
        const bool rowRun = column >= 2 && board[k - 1].colour == colour && board[k - 2].colour == colour;
        // Checked only from the third row on; it compares the cells k - 9 and k - 18.
        const bool columnRun =
            k >= 2 * Board::kSide && board[k - 9].colour == colour && board[k - 18].colour == colour;
        if (!rowRun && !columnRun) {
            return colour;
        }
    }
}

Board DealBoard(const std::string& kind, Dice& dice)
{
    Board board = Board::Full();
    for (int k = 0; k < Board::kCells; ++k) {
        mainType& cell = board[k];
        // Every cell gets a position, whether it is skipped or not; for example, column 2 gets x =
        // 122 + 142 = 264.
        cell.x = 122 + 71 * (k % Board::kSide);
        cell.y = 67 + 63 * (k / Board::kSide);
        // Skipped cells keep what Board::Full() gave them, apart from the position.
        if (kind == "holes" && (k % Board::kSide == 0 || k % Board::kSide == 8) && k / Board::kSide < 3) {
            continue; // cut corners: outside the level's shape
        }
        if (kind == "obstacles" && dice.Chance(8)) {
            (dice.Chance(50) ? cell.fixedObstacle : cell.movableObstacle) = 1;
            continue;
        }
        if (kind == "sinkers" && k / Board::kSide < 4 && dice.Chance(6)) {
            cell.sinker = 1;
            continue;
        }
        cell.colour = DealColour(board, k, dice);
        // The special is rolled after the colour, so a colour blast still uses up a colour roll
        // before it clears the colour to 0.
        if (kind == "specials" && dice.Chance(8)) {
            switch (dice.Roll(4)) {
            case 0:
                cell.lineBlast = 1;
                cell.blastsRow = 1;
                break;
            case 1:
                cell.lineBlast = 1;
                cell.blastsColumn = 1;
                break;
            case 2:
                cell.squareBlast = 1;
                break;
            default:
                cell.colourBlast = 1;
                cell.colour = 0;
                break;
            }
        }
        if (kind == "locks" && dice.Chance(12)) {
            cell.locked = 1;
        }
        if (kind == "underlays" && dice.Chance(30)) {
            cell.underlay = 1;
        }
    }
    return board;
}

} // namespace

std::vector<BenchBoard> MakeBenchBoards()
{
    const std::array<std::string, 7> kinds{"plain",     "specials", "locks", "underlays",
                                           "obstacles", "sinkers",  "holes"};
    Dice dice(kSeed);
    std::vector<BenchBoard> boards;
    for (const std::string& kind : kinds) {
        for (int n = 0; n < kBoardsPerKind; ++n) {
            boards.push_back(BenchBoard{kind, DealBoard(kind, dice)});
        }
    }
    return boards;
}

BenchSearch SearchBenchBoard(const Board& board, int threads)
{
    // Resets first, then sets the moves-left limit and the thread count for this search.
    ResetSolverState();
    SearchMovesLeft = 0; // no moves-left limit
    SearchThreads = threads;
    BenchSearch result;
    result.move = Engine::SearchBestMove(board, result.total);
    result.evaluations = SearchEvaluations;
    return result;
}
