// The search's signature, as the bench prints it, on a short fixed run of the bench boards:
// the first board of each kind. A change to the solver that alters what the search evaluates,
// how it scores or which move it picks changes it. When a change is meant to, record the new
// values here and say why in the commit (tessaro-bench prints them per board).
#include "bench/solver/bench_boards.h"
#include "tests/solver/board_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace solver_testing {
namespace {

struct Recorded {
    std::size_t board; // index into MakeBenchBoards
    const char* kind;
    std::uint64_t evaluations;
    int total;
    Move move;
};

// Recorded from a run of this test; the full bench prints the same for these boards.
constexpr Recorded kRecorded[] = {
    {0, "plain", 6753, 3592, {60, 61}},     {10, "specials", 6683, 1126, {60, 61}},
    {20, "locks", 2496, 5344, {68, 77}},    {30, "underlays", 1379, 6004, {61, 52}},
    {40, "obstacles", 533, 1097, {79, 70}}, {50, "sinkers", 5332, 11009, {42, 41}},
    {60, "holes", 681, 3343, {59, 58}},
};
// The signature of this run: the sum of the evaluations above.
constexpr std::uint64_t kRecordedEvaluations = 23857;

class SearchSignature : public SolverTest {};

// The search on one thread, spread over three, and over one per core: the same results.
constexpr int kThreadCounts[] = {1, 3, 0};

TEST_F(SearchSignature, TheFirstBoardOfEachKindKeepsItsEvaluationsTotalAndMove)
{
    const std::vector<BenchBoard> boards = MakeBenchBoards();
    for (const int threads : kThreadCounts) {
        SCOPED_TRACE(testing::Message() << "threads " << threads);
        std::uint64_t evaluations = 0;
        for (const Recorded& r : kRecorded) {
            ASSERT_LT(r.board, boards.size());
            ASSERT_EQ(boards[r.board].kind, r.kind) << "board " << r.board;
            const BenchSearch search = SearchBenchBoard(boards[r.board].board, threads);
            evaluations += search.evaluations;
            EXPECT_EQ(search.evaluations, r.evaluations) << "board " << r.board;
            EXPECT_EQ(search.total, r.total) << "board " << r.board;
            EXPECT_EQ(search.move.first, r.move.first) << "board " << r.board;
            EXPECT_EQ(search.move.second, r.move.second) << "board " << r.board;
        }
        EXPECT_EQ(evaluations, kRecordedEvaluations) << "the signature of this run";
    }
}

// The hint lists a search leaves, per list its length and a digest that depends on every
// point and its place: sum over the points of (place, from 1) x (x x 1000 + y).
struct ListDigest {
    std::size_t points;
    std::uint64_t digest;
};

ListDigest DigestOf(const PointList& points)
{
    std::uint64_t digest = 0;
    std::uint64_t place = 0;
    for (const POINT& p : points) {
        digest += ++place * (static_cast<std::uint64_t>(p.x) * 1000 + static_cast<std::uint64_t>(p.y));
    }
    return ListDigest{points.size(), digest};
}

struct RecordedHints {
    std::size_t board; // index into MakeBenchBoards
    ListDigest colour;
    ListDigest line;
    ListDigest square;
};

// Recorded from a run of this test: the first board of each kind, and three boards whose
// best moves make runs of five.
constexpr RecordedHints kRecordedHints[] = {
    {0, {0, 0}, {24, 185821404}, {12, 48171434}},
    {10, {0, 0}, {20, 83657640}, {0, 0}},
    {20, {0, 0}, {8, 8954288}, {0, 0}},
    {21, {15, 48767730}, {0, 0}, {0, 0}},
    {26, {15, 67958520}, {8, 17189784}, {12, 45199262}},
    {30, {0, 0}, {8, 8945216}, {0, 0}},
    {40, {0, 0}, {0, 0}, {0, 0}},
    {50, {0, 0}, {0, 0}, {0, 0}},
    {58, {15, 67913160}, {16, 48180300}, {0, 0}},
    {60, {0, 0}, {8, 14064020}, {0, 0}},
};

void ExpectList(const PointList& points, ListDigest recorded, const char* list, std::size_t board)
{
    const ListDigest seen = DigestOf(points);
    EXPECT_EQ(seen.points, recorded.points) << list << " hints of board " << board;
    EXPECT_EQ(seen.digest, recorded.digest) << list << " hints of board " << board;
}

TEST_F(SearchSignature, BoardsKeepTheirHintListsInOrder)
{
    const std::vector<BenchBoard> boards = MakeBenchBoards();
    for (const int threads : kThreadCounts) {
        SCOPED_TRACE(testing::Message() << "threads " << threads);
        for (const RecordedHints& r : kRecordedHints) {
            ASSERT_LT(r.board, boards.size());
            (void)SearchBenchBoard(boards[r.board].board, threads);
            ExpectList(ColourBlastHints, r.colour, "colour", r.board);
            ExpectList(LineBlastHints, r.line, "line", r.board);
            ExpectList(SquareBlastHints, r.square, "square", r.board);
        }
    }
}

} // namespace
} // namespace solver_testing
