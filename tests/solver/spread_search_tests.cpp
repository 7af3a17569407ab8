// A search spread over several threads must give what the search on one thread gives: the
// move, its total, the evaluation count and every hint list in its order. And the helper
// threads share a task's pieces so that each is done once, and all before the call returns.
#include "board_fixture.h"
#include "solver/search_helpers.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace solver_testing;

struct Found {
    Move move;
    int total = 0;
    std::uint64_t evaluations = 0;
    PointList colour;
    PointList line;
    PointList square;
};

Found SearchOn(const Board& board, int threads, int movesLeft)
{
    ResetProcessState();
    SearchThreads = threads;
    SearchMovesLeft = movesLeft;
    Found found;
    found.move = Engine::SearchBestMove(board, found.total);
    found.evaluations = SearchEvaluations;
    found.colour = ColourBlastHints;
    found.line = LineBlastHints;
    found.square = SquareBlastHints;
    return found;
}

bool SamePoints(const PointList& a, const PointList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](POINT p, POINT q) { return p.x == q.x && p.y == q.y; });
}

// A board of every kind of cell, dealt from `seed`: colours, line, square and colour pieces
// (some with a colour), locks, underlays, sinkers, obstacles and holes.
Board DealBoard(unsigned seed)
{
    std::mt19937 dice(seed);
    const auto roll = [&dice](unsigned n) { return static_cast<int>(dice() % n); };
    Board board = Board::Full();
    const int colours = 3 + roll(3);
    const int specials = roll(25);
    for (int k = 0; k < Board::kCells; ++k) {
        mainType& cell = board[k];
        cell.x = 122 + 71 * (k % Board::kSide);
        cell.y = 67 + 63 * (k / Board::kSide);
        const int kind = roll(100);
        if (kind < 4) {
            continue; // a hole
        }
        if (kind < 8) {
            (roll(2) != 0 ? cell.fixedObstacle : cell.movableObstacle) = 1;
            continue;
        }
        if (kind < 11) {
            cell.sinker = 1;
            continue;
        }
        cell.colour = static_cast<std::uint32_t>(1 + roll(static_cast<unsigned>(colours)));
        if (roll(100) < specials) {
            switch (roll(4)) {
            case 0:
                cell.lineBlast = 1;
                (roll(2) != 0 ? cell.blastsRow : cell.blastsColumn) = 1;
                break;
            case 1:
                cell.squareBlast = 1;
                break;
            case 2:
                cell.colourBlast = 1;
                cell.colour = 0;
                break;
            default:
                cell.colourBlast = 1; // a colour piece that still has a colour
                break;
            }
        }
        cell.locked = roll(100) < 6 ? 1 : 0;
        cell.underlay = roll(100) < 15 ? 1 : 0;
    }
    return board;
}

using SpreadSearch = SolverTest;

TEST_F(SpreadSearch, FindsWhatTheSearchOnOneThreadFinds)
{
    int moves = 0;
    int hints = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        const Board board = DealBoard(seed);
        const Found alone = SearchOn(board, 1, 2);
        moves += alone.move.first >= 0 ? 1 : 0;
        hints += alone.colour.empty() && alone.line.empty() && alone.square.empty() ? 0 : 1;
        for (const int threads : {2, 5, 0}) {
            SCOPED_TRACE(testing::Message() << "board seed " << seed << ", threads " << threads);
            const Found spread = SearchOn(board, threads, 2);
            EXPECT_EQ(spread.move.first, alone.move.first);
            EXPECT_EQ(spread.move.second, alone.move.second);
            EXPECT_EQ(spread.total, alone.total);
            EXPECT_EQ(spread.evaluations, alone.evaluations);
            EXPECT_TRUE(SamePoints(spread.colour, alone.colour));
            EXPECT_TRUE(SamePoints(spread.line, alone.line));
            EXPECT_TRUE(SamePoints(spread.square, alone.square));
            EXPECT_EQ(SearchDepth, -1);
            EXPECT_EQ(CascadeLevel, -1);
        }
    }
    // The boards give moves and hints to compare.
    EXPECT_GT(moves, 18);
    EXPECT_GT(hints, 12);
}

TEST(SearchHelpers, ShareEveryPieceOnceAndFinishBeforeReturning)
{
    for (unsigned helpers = 0; helpers <= 7; ++helpers) {
        constexpr int kPieces = 200;
        std::vector<std::atomic<int>> done(kPieces);
        std::atomic<int> next{0};
        std::atomic<int> running{0};
        RunWithHelpers(helpers, [&] {
            ++running;
            for (int piece = next++; piece < kPieces; piece = next++) {
                std::this_thread::yield();
                ++done[static_cast<std::size_t>(piece)];
            }
            --running;
        });
        EXPECT_EQ(running.load(), 0) << helpers << " helpers: a call still ran after the return";
        for (int piece = 0; piece < kPieces; ++piece) {
            EXPECT_EQ(done[static_cast<std::size_t>(piece)].load(), 1)
                << helpers << " helpers, piece " << piece;
        }
    }
}

TEST(SearchHelpers, HelpersStartedForATaskTakePartInIt)
{
    // More helpers than any test asked for before, so that some start for this task: each
    // call waits until all of them have come in (or a deadline passes).
    constexpr unsigned kHelpers = 12;
    std::atomic<unsigned> entered{0};
    RunWithHelpers(kHelpers, [&] {
        ++entered;
        (void)WaitUntil([&] { return entered.load() >= kHelpers + 1; }, std::chrono::seconds(20));
    });
    EXPECT_EQ(entered.load(), kHelpers + 1);
}

} // namespace
