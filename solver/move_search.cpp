#include "solver/engine.h"

#include <array>

namespace {

// A pattern: the moved piece of i lands on t and completes a run of three with p and q.
struct Pattern {
    int t;
    int p;
    int q;
    // Keeps the run inside the board (p and q are known to be on the board when it runs).
    bool (*edgeTest)(int i, int col);
};

int ColumnOf(int k)
{
    return k % Board::kSide;
}

// Patterns 1 to 16, in the order they are tried; candidates are simulated in this order.
const std::array<Pattern, 16> kPatterns{{
    {-1, -3, -2, [](int i, int) { return Engine::IsSameRow(i - 3, i); }},
    {+1, +3, +2, [](int i, int) { return Engine::IsSameRow(i + 3, i); }},
    {+9, +27, +18, [](int, int) { return true; }},
    {-9, -27, -18, [](int, int) { return true; }},
    {-1, -10, +8, [](int i, int) { return !Engine::IsSameRow(i + 8, i); }},
    {+1, -8, +10, [](int i, int) { return !Engine::IsSameRow(i - 8, i); }},
    {-9, -10, -8, [](int i, int) { return Engine::IsSameRow(i - 10, i - 8); }},
    {+9, +8, +10, [](int i, int) { return Engine::IsSameRow(i + 8, i + 10); }},
    {-1, -10, -19, [](int i, int col) { return ColumnOf(i - 10) < col; }},
    {-1, +8, +17, [](int i, int col) { return ColumnOf(i + 8) < col; }},
    {+1, -8, -17, [](int i, int col) { return ColumnOf(i - 8) > col; }},
    {+1, +10, +19, [](int i, int col) { return ColumnOf(i + 10) > col; }},
    {-9, -10, -11, [](int i, int col) { return ColumnOf(i - 11) < col; }},
    {+9, +8, +7, [](int i, int col) { return ColumnOf(i + 7) < col; }},
    {-9, -8, -7, [](int i, int col) { return ColumnOf(i - 7) > col; }},
    {+9, +10, +11, [](int i, int col) { return ColumnOf(i + 11) > col; }},
}};

constexpr std::array<int, 4> kNeighbourSteps{-1, +1, -Board::kSide, +Board::kSide};

// A neighbour target of i: on the board and, for a step left or right, in i's row.
bool IsNeighbourOnBoard(int i, int t)
{
    if (!Engine::IsOnBoard(static_cast<std::uint32_t>(t))) {
        return false;
    }
    return (t != i - 1 && t != i + 1) || Engine::IsSameRow(t, i);
}

// Plies searched: 3, or fewer when few moves are left (N = 1 or negative: 1 ply, N = 2: 2).
int LookAheadLimit(int movesLeft)
{
    return (movesLeft == 0 || movesLeft > 3) ? 2 : movesLeft - 1;
}

} // namespace

Move Engine::SearchBestMove(const Board& board, int& accumulator)
{
    if (++SearchDepth == 0) {
        ColourBlastHints.clear();
        LineBlastHints.clear();
        SquareBlastHints.clear();
    }
    const int limit = LookAheadLimit(SearchMovesLeft);
    Move chosen;
    int best = 0;

    // Simulates one candidate on a copy and offers its total, look-ahead included. A stop
    // request skips every candidate still to come, at every ply.
    const auto tryCandidate = [&](int i, int t) {
        if (SearchStopRequested.load(std::memory_order_relaxed)) {
            return;
        }
        Board copy = board;
        SwapCells(copy, t, i);
        SearchEvaluations.fetch_add(1, std::memory_order_relaxed);
        int total = EvaluateSwap(copy, SearchDepth, i, t);
        if (SearchDepth <= limit - 1) {
            (void)SearchBestMove(copy, total);
        }
        UpdateBestMove(board, total, best, chosen, i, t);
    };

    for (int i = 0; i < board.size(); ++i) {
        const mainType& cell = board[i];
        const int col = i % Board::kSide;
        const std::uint32_t c = cell.colour;

        // A colourBlast with any coloured piece or another colourBlast.
        if (cell.colourBlast) {
            for (const int step : kNeighbourSteps) {
                const int t = i + step;
                if (IsNeighbourOnBoard(i, t) && board[t].IsSwappable() && cell.IsSwappable() &&
                    (board[t].colour != 0 || board[t].colourBlast)) {
                    tryCandidate(i, t);
                }
            }
        }
        // Two line or square pieces next to each other; swappability is not tested here.
        if (cell.lineBlast || cell.squareBlast) {
            for (const int step : kNeighbourSteps) {
                const int t = i + step;
                if (IsNeighbourOnBoard(i, t) && (board[t].lineBlast || board[t].squareBlast)) {
                    tryCandidate(i, t);
                }
            }
        }
        // One moved piece completing a run of three.
        for (const Pattern& pattern : kPatterns) {
            const int t = i + pattern.t;
            if (HasColourAt(static_cast<std::uint32_t>(i + pattern.p), c, board) &&
                HasColourAt(static_cast<std::uint32_t>(i + pattern.q), c, board) &&
                pattern.edgeTest(i, col) && board[t].IsSwappable() && cell.IsSwappable() &&
                !board[t].colourBlast) {
                tryCandidate(i, t);
            }
        }
    }
    accumulator += best;
    --SearchDepth;
    return chosen;
}

void Engine::UpdateBestMove(const Board& board, int total, int& best, Move& chosen, int first, int second)
{
    if (total > best) {
        best = total;
        chosen = Move{first, second};
        return;
    }
    // Equal totals: the swap lower on the screen wins; on equal heights the first found stays.
    if (total == best && !(chosen.first == -1 && chosen.second == -1) &&
        board[first].y + board[second].y > board[chosen.first].y + board[chosen.second].y) {
        chosen = Move{first, second};
    }
}
