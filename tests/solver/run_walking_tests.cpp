/*
 * Tests the row and column walks that measure a run of one colour from a start cell. When asked to
 * mark, they mark the run and record one point per cell in ClearedPoints. Each walk adds locks,
 * underlays, sinkers above the run and special pieces to counters the caller owns. It keeps its
 * own state in RowWalk or ColumnWalk, whose depth must return to -1, and never crosses a row's or
 * column's end. Helpers for the nearest piece above, a run's right end, run membership and visited
 * lists are checked last.
 */
#include "board_fixture.h"

namespace {

using namespace solver_testing;

// Collects the four out-parameters the walks add to, so a test can start them at zero or, as
// below, at a non-zero count.
struct Counters {
    int locks = 0;
    int underlays = 0;
    int sinkers = 0;
    IndexList specials;
};

int Row(Board& board, int start, bool mark, Counters& n)
{
    return Engine::FloodRow(board, start, mark, n.locks, n.underlays, n.sinkers, n.specials);
}

int Column(Board& board, int start, bool mark, Counters& n)
{
    return Engine::FloodColumn(board, start, mark, n.locks, n.underlays, n.sinkers, n.specials);
}

// Turns each cleared point back into a column by inverting the cell placement x = 122 + 71 ×
// column: x 406 gives column 4.
std::vector<int> ClearedColumns()
{
    std::vector<int> columns;
    for (const POINT& p : ClearedPoints) {
        columns.push_back((p.x - 122) / 71);
    }
    return columns;
}

// The same for rows, with y = 67 + 63 × row: y 319 gives row 4.
std::vector<int> ClearedRows()
{
    std::vector<int> rows;
    for (const POINT& p : ClearedPoints) {
        rows.push_back((p.y - 67) / 63);
    }
    return rows;
}

using RunWalking = SolverTest;

TEST_F(RunWalking, ColourlessStartIsAnEmptyRun)
{
    Board board = BoardWithBottomRows(". 1 1 1 . . . . .\n");
    ClearedPoints.push_back(POINT{1, 1}); // left over from an earlier walk
    Counters n;
    // Index 72 is row 8, column 0, which is empty. A colourless start yields 0 even with a run of
    // 1s right beside it.
    EXPECT_EQ(Row(board, 72, true, n), 0);
    EXPECT_TRUE(ClearedPoints.empty()) << "the outermost walk empties the list";
    EXPECT_TRUE(MarkedCells(board).empty());
    EXPECT_EQ(RowWalk.depth, -1);
}

TEST_F(RunWalking, FullRowVisitsRightThenLeft)
{
    Board board = BoardWithBottomRows("2 2 2Q 2 2 2 2V 2 2\n");
    // Every start column reaches the whole row: the Q and V pieces keep colour 2 and do not break
    // the run.
    for (int column = 0; column < 9; ++column) {
        Counters n;
        EXPECT_EQ(Row(board, Index(8, column), false, n), 9) << "from column " << column;
    }

    Counters n;
    EXPECT_EQ(Row(board, Index(8, 4), true, n), 9);
    // From column 4 the walk goes right to the row's end, then left from 3 down to 0.
    EXPECT_EQ(ClearedColumns(), (std::vector<int>{4, 5, 6, 7, 8, 3, 2, 1, 0}));
    // 2Q sits at column 2 and 2V at column 6, and the rightward leg meets column 6 first.
    EXPECT_EQ(n.specials, (IndexList{Index(8, 6), Index(8, 2)})) << "specials follow the visiting order";
    EXPECT_EQ(MarkedCells(board).size(), 9u);
    EXPECT_EQ(RowWalk.depth, -1);
}

TEST_F(RunWalking, FullColumnVisitsDownThenUp)
{
    std::string text;
    for (int row = 0; row < 9; ++row) {
        text += ". . . 5 . . . . .\n";
    }
    Board board = BoardFrom(text);
    Counters n;
    EXPECT_EQ(Column(board, Index(4, 3), true, n), 9);
    // The walk goes down from row 4 to 8 first, then up from 3 to 0.
    EXPECT_EQ(ClearedRows(), (std::vector<int>{4, 5, 6, 7, 8, 3, 2, 1, 0}));
    EXPECT_EQ(ColumnWalk.depth, -1);
}

TEST_F(RunWalking, RunsNeverWrapAcrossRowsOrTheBoard)
{
    // Row 0 ends in three 1s and row 1 starts with three 1s; column 8 has 1s at the bottom
    // and column 0 at the top.
    Board board =
        BoardFrom(std::string("1 . . . . . 1 1 1\n") + "1 1 1 . . . . . .\n" + "1 . . . . . . . .\n" +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  ". . . . . . . . 1\n" + ". . . . . . . . 1\n" + ". . . . . . . . 1\n");
    Counters n;
    // Index 8 ends row 0 and 9 starts row 1, and each run stops at that boundary instead of
    // joining the 1s across it. Columns 8 and 0 likewise stop at the board's bottom and top.
    EXPECT_EQ(Row(board, 8, false, n), 3);
    EXPECT_EQ(Row(board, 9, false, n), 3);
    EXPECT_EQ(Column(board, 80, false, n), 3);
    EXPECT_EQ(Column(board, 0, false, n), 3);
}

TEST_F(RunWalking, CountsOnlyCellsNotYetMarked)
{
    // Sinkers at the top of columns 0 and 1; the run has a lock, an underlay and a special.
    Board board =
        BoardFrom(std::string("S S . . . . . . .\n") + ". S . . . . . . .\n" + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + "3L 3U 3HV 4 . . . . .\n");
    Counters fresh;
    EXPECT_EQ(Row(board, 72, false, fresh), 3);
    EXPECT_EQ(fresh.locks, 1);
    EXPECT_EQ(fresh.underlays, 1);
    EXPECT_EQ(fresh.sinkers, 3) << "one sinker above column 0, two above column 1";
    // 74 is column 2, the 3HV piece.
    EXPECT_EQ(fresh.specials, IndexList{74});
    EXPECT_TRUE(MarkedCells(board).empty()) << "a non-marking walk marks nothing";
    EXPECT_TRUE(ClearedPoints.empty()) << "a non-marking walk leaves no points";

    // Pre-marking the run shows that counters take only unmarked cells.
    for (const int k : {72, 73, 74}) {
        board[k].marked = 1;
    }
    Counters again;
    again.locks = 7; // the walk only adds to the caller's counters
    EXPECT_EQ(Row(board, 73, true, again), 3) << "marked cells still count toward the length";
    EXPECT_EQ(again.locks, 7);
    EXPECT_EQ(again.underlays, 0);
    EXPECT_EQ(again.sinkers, 0);
    EXPECT_TRUE(again.specials.empty());
    EXPECT_EQ(ClearedPoints.size(), 3u) << "a marking walk lists already marked cells again";
}

TEST_F(RunWalking, MarkingWalkHitsNeighbouringObstacles)
{
    Board board = BoardWithBottomRows(". . . . . . . . .\n"
                                      "F 1 1 1 . . . . .\n"
                                      ". M . . . . . . .\n");
    Counters n;
    // The non-marking walk leaves even the obstacles alone. The marking walk marks the run plus
    // the F to its left at (7, 0) and the M below column 1 at (8, 1).
    Row(board, Index(7, 1), false, n);
    EXPECT_TRUE(MarkedCells(board).empty());

    Row(board, Index(7, 1), true, n);
    EXPECT_EQ(MarkedCells(board),
              (std::vector<int>{Index(7, 0), Index(7, 1), Index(7, 2), Index(7, 3), Index(8, 1)}));
}

TEST_F(RunWalking, RowAndColumnWalksKeepSeparateStates)
{
    Board board = BoardWithBottomRows("3 . . . . . . . .\n"
                                      "2 2 2 . . . . . .\n");
    Counters n;
    // The row walk takes colour 2 from (8, 0). The column walk starts at (7, 0) with colour 3 and
    // stops at the 2 below, so its length is 1.
    EXPECT_EQ(Row(board, Index(8, 0), false, n), 3);
    EXPECT_EQ(Column(board, Index(7, 0), false, n), 1);
    EXPECT_EQ(RowWalk.seedColour, 2u) << "a column walk leaves the row walk's state alone";
    EXPECT_EQ(ColumnWalk.seedColour, 3u);
    EXPECT_EQ(RowWalk.depth, -1);
    EXPECT_EQ(ColumnWalk.depth, -1);
}

TEST_F(RunWalking, FindPieceAbove)
{
    Board board = BoardWithBottomRows(". . U . . . . . .\n"
                                      ". . . . . . . . .\n"
                                      "4 . . . . . . . .\n");
    EXPECT_LT(Engine::FindPieceAbove(board, 5), 0) << "row 0 has nothing above";
    // The U at row 6, column 2 has no colour, yet it is found.
    EXPECT_EQ(Engine::FindPieceAbove(board, Index(8, 2)), Index(6, 2))
        << "an underlay alone counts as a piece";
    EXPECT_LT(Engine::FindPieceAbove(board, Index(8, 1)), 0);
    // (8, 0) holds the 4 itself, and nothing else lies above it in column 0.
    EXPECT_LT(Engine::FindPieceAbove(board, Index(8, 0)), 0) << "only cells above count";
    board[Index(2, 0)].marked = 1;
    board[Index(5, 0)].locked = 1;
    EXPECT_EQ(Engine::FindPieceAbove(board, Index(8, 0)), Index(5, 0))
        << "the nearest above, a lock alone counts";
    // From (5, 0) the search starts above the lock and finds the marked cell at row 2.
    EXPECT_EQ(Engine::FindPieceAbove(board, Index(5, 0)), Index(2, 0)) << "a marked cell counts";
}

TEST_F(RunWalking, FindRunEndAndIsInSameRun)
{
    Board board =
        BoardFrom(std::string("3 3 3 3 . . 2 2 2\n") + "2 2 . . . . . . .\n" + "3 . . . . . . . .\n" +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + ". . . . . . . . 1\n");
    // FindRunEnd returns the run's rightmost index: a lone cell gives itself, and from index 1 the
    // 3s at 0 to 3 give 3.
    EXPECT_EQ(Engine::FindRunEnd(board, 80), 80);
    EXPECT_EQ(Engine::FindRunEnd(board, 1), 3);
    EXPECT_EQ(Engine::FindRunEnd(board, 7), 8) << "stops at the row's end, not in the next row";

    struct Case {
        int start;
        int target;
        bool column;
        bool expected;
    };
    // The column cases between 0 and 18 fail because row 1, column 0 holds a 2 between the two 3s.
    const Case cases[] = {
        {40, 40, false, true}, // the start itself, even without colour
        {0, 3, false, true},   {3, 0, false, true},
        {0, 4, false, false},  {0, 8, false, false}, // never wraps into the previous row
        {8, 9, false, false},  {0, 18, true, false},
        {18, 0, true, false},  {0, -1, false, false}, // the left walk from index 0 stops at once
        {9, 0, true, false},   {6, 8, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::IsInSameRun(board, c.start, c.target, c.column), c.expected)
            << c.start << " -> " << c.target << (c.column ? " column" : " row");
    }
    // Giving that cell colour 3 joins the column run in both directions.
    board[9].colour = 3;
    EXPECT_TRUE(Engine::IsInSameRun(board, 0, 18, true));
    EXPECT_TRUE(Engine::IsInSameRun(board, 18, 0, true));
}

TEST(IsVisited, LinearSearch)
{
    // IsVisited is plain membership in the list, and an empty list holds nothing.
    EXPECT_FALSE(Engine::IsVisited({}, 3));
    EXPECT_TRUE(Engine::IsVisited({5, 3, 9}, 9));
    EXPECT_FALSE(Engine::IsVisited({5, 3, 9}, 4));
}

} // namespace
