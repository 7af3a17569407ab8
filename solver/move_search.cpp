#include "solver/engine.h"
#include "solver/search_helpers.h"
#include "solver/search_scratch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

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

// Calls visit(i, t) for every candidate swap of the board, in the order of the rule: cell by
// cell, the colour-blast group, the blast-pair group and the patterns.
template <typename Visit> void ForEachCandidate(const Board& board, Visit visit)
{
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
                    visit(i, t);
                }
            }
        }
        // Two line or square pieces next to each other; swappability is not tested here.
        if (cell.lineBlast || cell.squareBlast) {
            for (const int step : kNeighbourSteps) {
                const int t = i + step;
                if (IsNeighbourOnBoard(i, t) && (board[t].lineBlast || board[t].squareBlast)) {
                    visit(i, t);
                }
            }
        }
        // One moved piece completing a run of three.
        for (const Pattern& pattern : kPatterns) {
            const int t = i + pattern.t;
            if (Engine::HasColourAt(static_cast<std::uint32_t>(i + pattern.p), c, board) &&
                Engine::HasColourAt(static_cast<std::uint32_t>(i + pattern.q), c, board) &&
                pattern.edgeTest(i, col) && board[t].IsSwappable() && cell.IsSwappable() &&
                !board[t].colourBlast) {
                visit(i, t);
            }
        }
    }
}

// The total of candidate (i, t) at the scratch's ply: the swap simulated on a copy, plus the
// best total of the look-ahead below it.
int CandidateTotal(SearchScratch& s, const Board& board, int i, int t, int limit)
{
    Board copy = board;
    Engine::SwapCells(copy, t, i);
    SearchEvaluations.fetch_add(1, std::memory_order_relaxed);
    int total = EvaluateSwapIn(s, copy, s.searchDepth, i, t);
    if (s.searchDepth <= limit - 1) {
        (void)SearchBestMoveIn(s, copy, total);
    }
    return total;
}

// What one first-ply candidate found, simulated on a helper thread: its total, and the hint
// points its simulation made.
struct FirstPlyOutcome {
    int first = -1;
    int second = -1;
    bool simulated = false;
    int total = 0;
    PointList colourBlastHints;
    PointList lineBlastHints;
    PointList squareBlastHints;
};

// The threads a search may spread over: SearchThreads, or one per core.
unsigned ThreadsWanted()
{
    const int wanted = SearchThreads.load(std::memory_order_relaxed);
    if (wanted > 0) {
        return static_cast<unsigned>(wanted);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// The first ply's candidates simulated on up to `threads` threads (this one among them),
// each thread taking the next candidate not yet taken and working in a scratch of its own.
// The stop request skips every candidate still to come, as in the search on one thread.
void SimulateFirstPly(const Board& board, int limit, std::vector<FirstPlyOutcome>& outcomes, unsigned threads)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        OwnScratch own;
        SearchScratch& s = own.Get();
        for (std::size_t j = next.fetch_add(1); j < outcomes.size(); j = next.fetch_add(1)) {
            if (SearchStopRequested.load(std::memory_order_relaxed)) {
                continue;
            }
            FirstPlyOutcome& outcome = outcomes[j];
            s.searchDepth = 0;
            outcome.total = CandidateTotal(s, board, outcome.first, outcome.second, limit);
            outcome.simulated = true;
            outcome.colourBlastHints.swap(s.colourBlastHints);
            outcome.lineBlastHints.swap(s.lineBlastHints);
            outcome.squareBlastHints.swap(s.squareBlastHints); // the scratch's lists are empty again
            s.searchDepth = -1;
        }
    };
    RunWithHelpers(threads - 1, work);
}

} // namespace

Move SearchBestMoveIn(SearchScratch& s, const Board& board, int& accumulator)
{
    if (++s.searchDepth == 0) {
        s.colourBlastHints.clear();
        s.lineBlastHints.clear();
        s.squareBlastHints.clear();
    }
    const int limit = LookAheadLimit(SearchMovesLeft);
    Move chosen;
    int best = 0;

    // The first ply's candidates are independent of each other: with more than one thread
    // they are simulated side by side, then offered (and their hints kept) in their order,
    // which gives what the search on one thread gives.
    std::vector<FirstPlyOutcome> outcomes;
    const unsigned threads = s.searchDepth == 0 ? ThreadsWanted() : 1;
    if (threads > 1) {
        ForEachCandidate(board, [&](int i, int t) {
            FirstPlyOutcome outcome;
            outcome.first = i;
            outcome.second = t;
            outcomes.push_back(std::move(outcome));
        });
    }
    if (outcomes.size() > 1) {
        SimulateFirstPly(board, limit, outcomes,
                         std::min<unsigned>(threads, static_cast<unsigned>(outcomes.size())));
        for (const FirstPlyOutcome& outcome : outcomes) {
            if (!outcome.simulated) {
                continue;
            }
            s.colourBlastHints.insert(s.colourBlastHints.end(), outcome.colourBlastHints.begin(),
                                      outcome.colourBlastHints.end());
            s.lineBlastHints.insert(s.lineBlastHints.end(), outcome.lineBlastHints.begin(),
                                    outcome.lineBlastHints.end());
            s.squareBlastHints.insert(s.squareBlastHints.end(), outcome.squareBlastHints.begin(),
                                      outcome.squareBlastHints.end());
            Engine::UpdateBestMove(board, outcome.total, best, chosen, outcome.first, outcome.second);
        }
    } else {
        // Each candidate is simulated and offered at once. A stop request skips every
        // candidate still to come, at every ply.
        ForEachCandidate(board, [&](int i, int t) {
            if (SearchStopRequested.load(std::memory_order_relaxed)) {
                return;
            }
            Engine::UpdateBestMove(board, CandidateTotal(s, board, i, t, limit), best, chosen, i, t);
        });
    }
    accumulator += best;
    --s.searchDepth;
    return chosen;
}

Move Engine::SearchBestMove(const Board& board, int& accumulator)
{
    SearchScratch scratch = GlobalScratch();
    return SearchBestMoveIn(scratch, board, accumulator);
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
