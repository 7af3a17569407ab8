/*
 * Tests of the engine's blast helpers on boards written in the solve tool's text form. Cells are
 * indexed row × 9 + column, so row 8 runs from 72 to 80. Each test builds a board, calls one
 * helper and checks the count it returns, the indices it leaves marked and, where given, the
 * counters of underlays and sinkers it adds to.
 */
#include "board_fixture.h"

#include <string>

namespace {

using namespace solver_testing;

// Starts from Board::Full and gives every cell the same colour, so a blast on it marks every cell
// it reaches.
Board FullOfColour(std::uint32_t colour)
{
    Board board = Board::Full();
    for (mainType& cell : board) {
        cell.colour = colour;
    }
    return board;
}

using Blasts = SolverTest;

// Row 8 holds cells 72 to 80, and the line goes through Index(8, 4) = 76. The sinker at 72 and the
// empty cell at 73 are skipped, leaving 74 to 80, which is seven cells. The U at 74 adds one
// underlay.
TEST_F(Blasts, LineSkipsSinkersAndEmptyCellsAndTakesTheRest)
{
    Board board = BoardWithBottomRows("S . U F 2 2L M 2 2\n");
    int underlays = 0;
    int sinkers = 0;
    EXPECT_EQ(Engine::ClearLineOrColour(board, true, Index(8, 4), 0, underlays, sinkers), 7);
    EXPECT_EQ(MarkedCells(board), (std::vector<int>{74, 75, 76, 77, 78, 79, 80}));
    EXPECT_EQ(underlays, 1);
    EXPECT_EQ(sinkers, 0);

    // Every cell of row 8 is either marked or skipped, so a second line returns 0 and counts no
    // new underlay.
    EXPECT_EQ(Engine::ClearLineOrColour(board, true, 72, 0, underlays, sinkers), 0) << "already marked";
    EXPECT_EQ(underlays, 1);
}

// Clearing cell 45 (row 5, column 0) counts the sinkers at 0 and 9 above it in that column.
TEST_F(Blasts, SinkersAboveAClearedCellAreCounted)
{
    Board board =
        BoardFrom(std::string("S . . . . . . . .\n") + "S . . . . . . . .\n" + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + "1 . . . . . . . .\n" +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
    int underlays = 0;
    int sinkers = 0;
    EXPECT_EQ(Engine::ClearLineOrColour(board, true, Index(5, 0), 0, underlays, sinkers), 1);
    EXPECT_EQ(sinkers, 2);
}

TEST_F(Blasts, ColumnAndColourModes)
{
    Board board = BoardWithBottomRows("4 5 . . . . . . .\n"
                                      "5 4 . . . . . . 5\n");
    int underlays = 0;
    int sinkers = 0;
    // With line false and colour 0, the cell's column is cleared: column 0 holds 63 and 72.
    EXPECT_EQ(Engine::ClearLineOrColour(board, false, 0, 0, underlays, sinkers), 2) << "column 0";
    EXPECT_EQ(MarkedCells(board), (std::vector<int>{63, 72}));

    // The board is rebuilt so the earlier marks don't count. A non-zero colour then marks each
    // cell of that colour: 64, 72 and 80.
    board = BoardWithBottomRows("4 5 . . . . . . .\n"
                                "5 4 . . . . . . 5\n");
    EXPECT_EQ(Engine::ClearLineOrColour(board, false, 0, 5, underlays, sinkers), 3) << "every 5, anywhere";
    EXPECT_EQ(MarkedCells(board), (std::vector<int>{64, 72, 80}));
}

// The square is clipped at the board's edges and never wraps. Centre 9 is row 1, column 0, so with
// radius 1 it covers rows 0 to 2 and columns 0 and 1, which is six cells. Centre 17 is row 1,
// column 8 and gives 7, 8, 16, 17, 25 and 26, not the next row's column 0.
TEST_F(Blasts, SquareIsCutAtTheEdges)
{
    struct Case {
        int centre;
        int radius;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {9, 1, {0, 1, 9, 10, 18, 19}},   {0, 2, {0, 1, 2, 9, 10, 11, 18, 19, 20}},
        {17, 1, {7, 8, 16, 17, 25, 26}}, {40, 0, {40}},
        {80, 1, {70, 71, 79, 80}},       {40, 1, {30, 31, 32, 39, 40, 41, 48, 49, 50}},
    };
    for (const Case& c : cases) {
        Board board = FullOfColour(1);
        int underlays = 0;
        int sinkers = 0;
        EXPECT_EQ(Engine::ClearSquare(board, c.centre, c.radius, underlays, sinkers),
                  static_cast<int>(c.marked.size()))
            << c.centre << " radius " << c.radius;
        EXPECT_EQ(MarkedCells(board), c.marked) << c.centre << " radius " << c.radius;
    }
}

// The piece sits at centre 40 on a full board. A row or a column marks 9 cells, and both together
// mark 9 + 9 − 1 = 17.
TEST_F(Blasts, TriggerSpecialFiresByKind)
{
    struct Case {
        const char* piece;
        int expected;
    };
    const Case cases[] = {
        {"2HV", 17},                        // row and column, the crossing cell once
        {"2H", 9},   {"2V", 9},  {"2B", 0}, // a line piece without a direction clears nothing
        {"2Q", 9},   {"2HQ", 9},            // a line and square piece fires as a line
        {"2", 0},    {"C", 0},
    };
    for (const Case& c : cases) {
        Board board = FullOfColour(1);
        // Cell 40 is reset to a default cell and then filled from the token. A token that fails to
        // parse stops the test.
        ASSERT_TRUE(ParseCellToken(c.piece, board[40] = mainType{}));
        int underlays = 0;
        int sinkers = 0;
        EXPECT_EQ(Engine::TriggerSpecial(board, 40, underlays, sinkers), c.expected) << c.piece;
    }
}

// Cell 65 = Index(7, 2), above the column piece at 74, is given a colour. Had that piece fired it
// would have been marked as well, but only the row 72 to 75 is marked.
TEST_F(Blasts, ASpecialReachedByABlastIsOnlyMarked)
{
    Board board = BoardWithBottomRows(". . . . . . . . .\n"
                                      "1H 2 3V 1 . . . . .\n");
    board[Index(7, 2)].colour = 4;
    int underlays = 0;
    int sinkers = 0;
    EXPECT_EQ(Engine::TriggerSpecial(board, Index(8, 0), underlays, sinkers), 4);
    EXPECT_EQ(MarkedCells(board), (std::vector<int>{72, 73, 74, 75}))
        << "the column piece at 74 does not fire";
}

// The neighbours of 9 are 0 above, 10 to the right and 18 below, and each holds an obstacle. The
// second board has only a coloured piece beside 72, so nothing is marked.
TEST_F(Blasts, HitNeighboursMarksAdjacentObstaclesInTheRowAndColumn)
{
    // Cell 9 starts row 1: cell 8 ends row 0 and is no neighbour.
    Board board =
        BoardFrom(std::string("F . . . . . . . F\n") + "1 M . . . . . . .\n" + "MK . . . . . . . .\n" +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
    Engine::HitNeighbours(board, 9);
    EXPECT_EQ(MarkedCells(board), (std::vector<int>{0, 10, 18}));

    Board plain = BoardWithBottomRows("1 2 . . . . . . .\n");
    Engine::HitNeighbours(plain, 72);
    EXPECT_TRUE(MarkedCells(plain).empty()) << "only obstacles are hit";
}

// A sinker is collected when the cells below it down to the bottom don't occupy. In the fifth case
// the sinkers at 63 and 71 have empty cells below them, while 64 has an M below and stays.
TEST_F(Blasts, CollectBottomSinkers)
{
    struct Case {
        const char* bottomRows;
        int collected;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {"S . . . . . . . .\n1 . . . . . . . .\n", 0, {}},        // a coloured piece below
        {"S . . . . . . . .\nC . . . . . . . .\n", 1, {63}},      // a colourBlast does not occupy
        {"S . . . . . . . .\nUL . . . . . . . .\n", 1, {63}},     // nor a lock or underlay alone
        {"S . . . . . . . .\nF . . . . . . . .\n", 0, {}},        // an obstacle does
        {"S S . . . . . . S\n. M . . . . . . .\n", 2, {63, 71}},  // per column
        {". . . . . . . . .\nSK S . . . . . . .\n", 2, {72, 73}}, // marked already: still collected
    };
    for (const Case& c : cases) {
        Board board = BoardWithBottomRows(c.bottomRows);
        EXPECT_EQ(Engine::CollectBottomSinkers(board), c.collected) << c.bottomRows;
        EXPECT_EQ(MarkedCells(board), c.marked) << c.bottomRows;
    }

    // A lone U in the bottom row doesn't occupy, so the sinker at 0 falls through the empty column
    // and is collected.
    Board topLeft =
        BoardFrom(std::string("S . . . . . . . .\n") + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + "U . . . . . . . .\n");
    EXPECT_EQ(Engine::CollectBottomSinkers(topLeft), 1);
    EXPECT_EQ(MarkedCells(topLeft), std::vector<int>{0});
}

} // namespace
