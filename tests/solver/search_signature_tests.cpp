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

TEST_F(SearchSignature, TheFirstBoardOfEachKindKeepsItsEvaluationsTotalAndMove)
{
    const std::vector<BenchBoard> boards = MakeBenchBoards();
    std::uint64_t evaluations = 0;
    for (const Recorded& r : kRecorded) {
        ASSERT_LT(r.board, boards.size());
        ASSERT_EQ(boards[r.board].kind, r.kind) << "board " << r.board;
        const BenchSearch search = SearchBenchBoard(boards[r.board].board);
        evaluations += search.evaluations;
        EXPECT_EQ(search.evaluations, r.evaluations) << "board " << r.board;
        EXPECT_EQ(search.total, r.total) << "board " << r.board;
        EXPECT_EQ(search.move.first, r.move.first) << "board " << r.board;
        EXPECT_EQ(search.move.second, r.move.second) << "board " << r.board;
    }
    EXPECT_EQ(evaluations, kRecordedEvaluations) << "the signature of this run";
}

} // namespace
} // namespace solver_testing
