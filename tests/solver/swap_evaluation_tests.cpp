/*
 * Checks the solver's swap evaluation on small boards. Each case builds a 9 by 9 board from its
 * bottom rows, makes a swap through the local Evaluate helper, and compares the returned score and
 * the settled board. Some tests also compare process-wide results: the three hint lists, the
 * cleared points and the cascade level. Cells count row by row from the top left, so cell = 9 *
 * row + column; in a two-row case, 63 to 71 are row 7 and 72 to 80 are row 8. Depth 0 is the top
 * ply, and the cases show each scoring term divided by depth + 1 and truncated toward zero.
 */
#include "board_fixture.h"
#include "tests/support/process_state.h"

#include <string>

namespace {

using namespace solver_testing;

// Swaps like the search does (the candidate's piece goes to second) and evaluates.
int Evaluate(Board& board, int first, int second, int depth)
{
    Engine::SwapCells(board, second, first);
    return Engine::EvaluateSwap(board, depth, first, second);
}

// One row of the table: a board, the swap and the search depth, with the expected score and
// settled board; why is printed when an expectation fails.
struct EvaluationCase {
    const char* why;
    // Each row has nine space-separated tokens. A '.' is empty, and a colour digit may carry the
    // letters the cases name: H and V line pieces, Q square, C colourBlast, S sinker, F obstacle,
    // U underlay, L lock.
    const char* bottomRows; // the rows above them are empty
    int first;
    int second;
    int depth;
    int score;
    const char* settledBottomRows; // the settled board, same number of rows
};

using SwapEvaluation = SolverTest;

TEST_F(SwapEvaluation, ScoresAndSettledBoards)
{
    // In the first case, swapping 72 (a 2) with 63 (a 1) makes row 8 read 1 1 1, and that run
    // scores 3. The 2 then falls to 72. At depth 1 the score is 3 / 2 = 1.5, truncated to 1; at
    // depth 2 it is 3 / 3 = 1. For the run of 5 at depth 2, each term is divided on its own: 10000
    // / 3 = 3333 and 5 / 3 = 1, giving 3334.
    const EvaluationCase cases[] = {
        {"run of 3", "1 . . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 0, 3,
         ". . . . . . . . .\n2 . . . . . . . .\n"},
        {"run of 3, weight 1/2 truncates 1.5", "1 . . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 1, 1,
         ". . . . . . . . .\n2 . . . . . . . .\n"},
        {"run of 3, weight 1/3", "1 . . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 2, 1,
         ". . . . . . . . .\n2 . . . . . . . .\n"},
        {"run of 4, partner outside: line piece at first, column swap",
         ". . 1 . . . . . .\n1 1 2 1 . . . . .\n", 74, 65, 0, 254, ". . 2 . . . . . .\n. . 1V . . . . . .\n"},
        {"run of 4, second in the run", ". . 1 . . . . . .\n1 1 2 1 . . . . .\n", 65, 74, 0, 254,
         ". . 2 . . . . . .\n. . 1V . . . . . .\n"},
        {"run of 4 in a column, row swap gives a row piece",
         "1 . . . . . . . .\n1 . . . . . . . .\n2 1 . . . . . . .\n1 . . . . . . . .\n", 63, 64, 0, 254,
         ". . . . . . . . .\n. . . . . . . . .\n. 2 . . . . . . .\n1H . . . . . . . .\n"},
        {"a run away from the swap puts its piece at first", "3 3 3 3 . . . . .\n. . . . . . . 4 5\n", 80, 79,
         0, 254, ". . . . . . . . .\n. . . . . . . 5 4H\n"},
        {"run of 5 makes a colourless colourBlast", ". . 1 . . . . . .\n1 1 2 1 1 . . . .\n", 74, 65, 0,
         10005, ". . 2 . . . . . .\n. . C . . . . . .\n"},
        {"run of 5, weight 1/3 per term", ". . 1 . . . . . .\n1 1 2 1 1 . . . .\n", 74, 65, 2, 3334,
         ". . 2 . . . . . .\n. . C . . . . . .\n"},
        {"L shape makes a squareBlast that keeps its colour",
         ". . 1 . . . . . .\n. . 1 . . . . . .\n1 1 2 1 . . . . .\n", 74, 75, 0, 256,
         ". . . . . . . . .\n. . . . . . . . .\n. . 1Q 2 . . . . .\n"},
        {"L shape, weight 1/3", ". . 1 . . . . . .\n. . 1 . . . . . .\n1 1 2 1 . . . . .\n", 74, 75, 2, 85,
         ". . . . . . . . .\n. . . . . . . . .\n. . 1Q 2 . . . . .\n"},
        {"L shape counts the crossing cell's underlay twice",
         ". . 1 . . . . . .\n. . 1 . . . . . .\n1 1 2U 1 . . . . .\n", 74, 75, 0, 2256,
         ". . . . . . . . .\n. . . . . . . . .\n. . 1Q 2 . . . . .\n"},
        {"L shape counts another cell's underlay once",
         ". . 1 . . . . . .\n. . 1 . . . . . .\n1U 1 2 1 . . . . .\n", 74, 75, 0, 1256,
         ". . . . . . . . .\n. . . . . . . . .\n. . 1Q 2 . . . . .\n"},
        {"sinker moved down, nothing else: unresolved",
         "S . . . . . . . .\n2 . . . . . . . .\n3 . . . . . . . .\n", 63, 54, 0, 1000,
         "2 . . . . . . . .\nS . . . . . . . .\n3 . . . . . . . .\n"},
        {"sinker moved down, weight 1/3", "S . . . . . . . .\n2 . . . . . . . .\n3 . . . . . . . .\n", 63, 54,
         2, 333, "2 . . . . . . . .\nS . . . . . . . .\n3 . . . . . . . .\n"},
        {"sinker moved up, weight 1/3", "2 . . . . . . . .\nS . . . . . . . .\n3 . . . . . . . .\n", 54, 63,
         2, -333, "S . . . . . . . .\n2 . . . . . . . .\n3 . . . . . . . .\n"},
        {"truncation toward zero: -500 + 1.5 is -498, then +500 and a collected sinker +500",
         "1 . . . . . . . .\nS 1 1 . . . . . .\n", 63, 72, 1, 502, ". . . . . . . . .\n. . . . . . . . .\n"},
        {"colourBlast with a plain piece clears its colour, multiplier 1", "C 1 . 1 . 1U . . .\n", 72, 73, 0,
         1004, ". . . . . . . . .\n"},
        {"colourBlast with a square piece, multiplier 10", "C 1Q . 1 . 1U . . .\n", 72, 73, 0, 10040,
         ". . . . . . . . .\n"},
        {"a marked locked piece loses only its lock", ". . 1 . . . . . .\n1LU 1 2 . . . . . .\n", 74, 65, 0,
         2003, ". . . . . . . . .\n1U . 2 . . . . . .\n"},
        {"a hit obstacle scores 333 and empties", "1 F . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 0, 336,
         ". . . . . . . . .\n2 . . . . . . . .\n"},
        {"a hit obstacle at weight 1/3", "1 F . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 2, 112,
         ". . . . . . . . .\n2 . . . . . . . .\n"},
        {"nothing falls past a fixed obstacle",
         ". 3 . . . . . . .\n. F . . . . . . .\n1 . . . . . . . .\n2 1 1 . . . . . .\n", 72, 63, 0, 3,
         ". 3 . . . . . . .\n. F . . . . . . .\n. . . . . . . . .\n2 . . . . . . . .\n"},
        {"cascade row run puts its line piece at the right end", "1 2 2 . . . . . .\n3 1 1 2 2 . . . .\n", 72,
         63, 0, 257, ". . . . . . . . .\n3 . . . 2V . . . .\n"},
        {"cascade scores carry the same weight", "1 2 2 . . . . . .\n3 1 1 2 2 . . . .\n", 72, 63, 1, 128,
         ". . . . . . . . .\n3 . . . 2V . . . .\n"},
        {"cascade column run puts its line piece at its first cell; the direction follows the swap",
         "2 . . . . . . . .\n2 . . . . . . . .\n1 1 3 1 . . . . .\n2 . . . . . . . .\n2L . . . . . . . .\n",
         56, 57, 0, 1257,
         ". . . . . . . . .\n. . . . . . . . .\n. . . 3 . . . . .\n2H . . . . . . . .\n2 . . . . . . . .\n"},
        {"no combination inside a cascade", "2H 2H . . . . . . .\n1 1 1 . . . . . .\n", 72, 73, 0, 3,
         ". . . . . . . . .\n2H 2H . . . . . . .\n"},
        {"no sinker-move term inside a cascade", "S 1 1 . . . . . .\n1 . . . . . . . .\n3 . . . . . . . .\n",
         63, 54, 0, 1003, ". . . . . . . . .\nS . . . . . . . .\n3 . . . . . . . .\n"},
    };
    // Each case starts from a freshly reset process state, so nothing left by the previous case
    // carries over into its score or hints.
    for (const EvaluationCase& c : cases) {
        ResetProcessState();
        Board board = BoardWithBottomRows(c.bottomRows);
        EXPECT_EQ(Evaluate(board, c.first, c.second, c.depth), c.score) << c.why;
        // Both sides go through Text, so the settled board is compared in the same token form the
        // case is written in, special pieces included.
        EXPECT_EQ(Text(board), Text(BoardWithBottomRows(c.settledBottomRows))) << c.why;
        // The cascade level must be back at -1 after every evaluation, whatever depth the case
        // used or cascades it went through.
        EXPECT_EQ(CascadeLevel, -1) << c.why;
    }
}

TEST_F(SwapEvaluation, TwoColourBlastsClearTheWholeBoard)
{
    // Starts from a board with every cell filled; the loop below then recolours it.
    Board board = Board::Full();
    for (int k = 0; k < Board::kCells; ++k) {
        // Colour (row + 2 * column) % 6 + 1 steps by 1 down a column and by 2 along a row, so no
        // three neighbours in a line match and the board starts with no run. For example, cells 0,
        // 1 and 2 get colours 1, 3 and 5.
        board[k].colour = static_cast<std::uint32_t>((k / 9 + 2 * (k % 9)) % 6 + 1);
    }
    // Cells 40 and 41 are row 4, columns 4 and 5. Assigning mainType{} first drops the colour the
    // loop gave them.
    board[40] = mainType{};
    board[40].colourBlast = 1;
    board[41] = mainType{};
    board[41].colourBlast = 1;
    // 24300 is 81 cells at 300 each, the same per-cell value as the colourBlast pair in
    // CombinationRowsByPair.
    EXPECT_EQ(Evaluate(board, 40, 41, 0), 24300);
    for (const mainType& cell : board) {
        EXPECT_TRUE(cell.IsEmpty());
    }
}

TEST_F(SwapEvaluation, CombinationRowsByPair)
{
    // Each pair on an otherwise empty bottom area; a 1 at 56 shows what the blasts reach.
    struct Case {
        const char* why;
        const char* bottomRows;
        int score;
    };
    // The worked counts, pair by pair. Line and square clears 67, 68, 72, 75, 76 and 80 at 25
    // each. The 5 x 5 square of two square pieces is centred on 76 and spans columns 2 to 6, so it
    // takes 65, 69, 75 and 76 but not 72. The colourBlast with a line piece crosses at the
    // colour-2 pieces 76 and 79, clearing 72, 75, 76 and 79 in row 8 and 70 above 79.
    const Case cases[] = {
        // Row + column through 76 (second): 9 + 9 - 1 cells minus the empty ones.
        {"two line pieces: row and column through second", ". . . . 1 . . . .\n1 . . 2H 2V . . . .\n", 7 * 4},
        {"line and square: three rows and columns", ". . . . 1 1 . . .\n1 . . 2H 2Q . . . 1\n", 25 * 6},
        {"two square pieces: the 5 x 5 square", ". . 1 . . . 1 . .\n1 . . 2Q 2Q . . . .\n", 10 * 4},
        {"colourBlast and line piece: a cross at each piece of that colour",
         ". . . . . . . 5 .\n3 . . C 2H . . 2 .\n", 200 * 5},
        {"colourBlast and colourBlast", ". . . . 5 . . . .\n4 . . C C . . . .\n", 300 * 4},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        Board board = BoardWithBottomRows(c.bottomRows);
        // Every pair sits at 75 and 76, columns 3 and 4 of row 8, and is swapped the same way.
        EXPECT_EQ(Evaluate(board, 75, 76, 0), c.score) << c.why;
    }
}

TEST_F(SwapEvaluation, HintListsAtTheTopPlyOnly)
{
    const char* runOf5 = ". . 1 . . . . . .\n1 1 2 1 1 . . . .\n";
    Board board = BoardWithBottomRows(runOf5);
    // Depth 0 is the top ply, the only one whose evaluation fills the hint lists.
    Evaluate(board, 74, 65, 0);
    // One point for each cell of the run of 5 in row 8, in the run's order, all sharing one y.
    const PointList row8{{122, 571}, {193, 571}, {264, 571}, {335, 571}, {406, 571}};
    ASSERT_EQ(ColourBlastHints.size(), 5u);
    for (std::size_t k = 0; k < row8.size(); ++k) {
        EXPECT_EQ(ColourBlastHints[k].x, row8[k].x);
        EXPECT_EQ(ColourBlastHints[k].y, row8[k].y);
    }
    EXPECT_TRUE(LineBlastHints.empty());
    EXPECT_TRUE(SquareBlastHints.empty());

    ResetProcessState();
    board = BoardWithBottomRows(runOf5);
    Evaluate(board, 74, 65, 1);
    EXPECT_TRUE(ColourBlastHints.empty()) << "no hints below the top ply";

    ResetProcessState();
    board = BoardWithBottomRows("1 . . . . . . . .\n2 1 1 . . . . . .\n");
    Evaluate(board, 72, 63, 0);
    EXPECT_TRUE(ColourBlastHints.empty() && LineBlastHints.empty() && SquareBlastHints.empty())
        << "a run of 3 adds nothing";

    ResetProcessState();
    board = BoardWithBottomRows(". . 1 . . . . . .\n1 1 2 1 . . . . .\n");
    Evaluate(board, 74, 65, 0);
    // The run of 4 lists one line hint for each of its four cells.
    EXPECT_EQ(LineBlastHints.size(), 4u);

    ResetProcessState();
    board = BoardWithBottomRows(". . 1 . . . . . .\n. . 1 . . . . . .\n1 1 2 1 . . . . .\n");
    Evaluate(board, 74, 75, 0);
    // The L shape has five cells, and the crossing cell is listed once by each walk, making 6.
    EXPECT_EQ(SquareBlastHints.size(), 6u) << "both marking walks list the crossing cell";

    ResetProcessState();
    board = BoardWithBottomRows("1 . . . . . . . .\n1 1 2 1 . . . . .\n");
    Evaluate(board, 74, 75, 0);
    // Swapping 74 and 75 makes 1 1 1 in row 8 plus the two 1s at 63 and 72 in column 0; two cells
    // are no run, so nothing crosses.
    EXPECT_TRUE(SquareBlastHints.empty()) << "a run and a column pair that do not cross are no shape";
}

TEST_F(SwapEvaluation, ASpecialLeftFromAnEarlierWalkWalksTheRunTwice)
{
    // The lone line piece in row 0 enters the special-cell list through its own walk, so
    // the run of 4 found later is walked (and hinted) twice; it still makes its line piece.
    Board board =
        BoardFrom(std::string("3H . . . . . . . .\n") + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + ". . 1 . . . . . .\n" + "1 1 2 1 . . . . .\n");
    // 254 is the run-of-4 score of the table; the second walk doubles the hints (eight instead of
    // four) but not the score or the piece.
    EXPECT_EQ(Evaluate(board, 74, 65, 0), 254);
    EXPECT_EQ(LineBlastHints.size(), 8u);
    EXPECT_TRUE(board[74].lineBlast);
    // The run's cells 72 to 75 are cleared, and the lone 3H from cell 0 falls down column 0 into
    // 72.
    EXPECT_EQ(FormatCellToken(board[72]), "3H")
        << "the lone piece did not fire; it fell into the cleared cell";
}

TEST_F(SwapEvaluation, AWalkListsTheSpecialPiecesOfItsWholeRun)
{
    // The column walk from cell 0 lists the line piece below it (cell 9), which has no run;
    // left in the list, it makes the run of 4 in column 1 be walked and hinted twice.
    Board board =
        BoardFrom(std::string("1 2 . . . . . . .\n") + "1H 2 . . . . . . .\n" + ". 2 . . . . . . .\n" +
                  ". 2 . . . . . . .\n" + std::string(kEmptyRow) + std::string(kEmptyRow) +
                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
    // Cells 19 and 28 both hold a 2, so the swap keeps the four 2s in rows 0 to 3 of column 1 as a
    // run of 4.
    EXPECT_EQ(Evaluate(board, 28, 19, 0), 254);
    EXPECT_EQ(LineBlastHints.size(), 8u);
}

TEST_F(SwapEvaluation, ASwapThatMatchesNothingEndsWithNoClearedPoints)
{
    // The passes' last walk marks nothing, so the points of an earlier walk are gone.
    Board board = BoardWithBottomRows("1 2 1 2 . . . . .\n");
    // Seeds one point so that an emptied list shows the evaluation replaced it.
    ClearedPoints.push_back(POINT{1, 1});
    // Swapping 73 and 74 turns 1 2 1 2 into 1 1 2 2, which holds no run, so the score is 0.
    EXPECT_EQ(Evaluate(board, 73, 74, 0), 0);
    EXPECT_TRUE(ClearedPoints.empty());
}

TEST_F(SwapEvaluation, ANewColourPieceBreaksTheRunsThroughItsCell)
{
    // The run of 5 in row 8 holds neither swapped cell, so its colour piece goes to first
    // (cell 52), which loses its colour: the column of 3s through it is no run any more.
    Board board = BoardWithBottomRows(". . . . . . . 3 .\n"
                                      ". . . . . . . 4 3\n"
                                      ". . . . . . . 3 .\n" +
                                      std::string(kEmptyRow) + "1 1 1 1 1 . . . .\n");
    // 10005 is the run of 5 alone; the column of 3s at 43, 52 and 61 that the swap would form adds
    // nothing, because cell 52 loses its colour.
    EXPECT_EQ(Evaluate(board, 52, 53, 0), 10005);
    EXPECT_TRUE(board[52].colourBlast);
    EXPECT_EQ(board[43].colour, 3u);
    EXPECT_EQ(board[61].colour, 3u);
}

} // namespace
