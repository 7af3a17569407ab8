/*
 * Exercises the move search through the process-wide values it reads and writes. SearchMovesLeft
 * sets how many plies it looks ahead, and SearchEvaluations counts the swaps it scores.
 * SearchDepth must be back at -1 after each top-level call, and that call empties the hint lists.
 * The tests cover the empty cases, ply counts and tie-breaking in UpdateBestMove. They also cover
 * which neighbour pairs become candidates, and the edge checks that stop each of the sixteen swap
 * patterns from wrapping into another row or column.
 */
#include "board_fixture.h"
#include "tests/support/process_state.h"

#include <string>

namespace {

using namespace solver_testing;

// Rows 1 and 2 each side, rows 5 and 6 on the left: a run of three waits at each place.
const std::string kThreeChances = std::string(kEmptyRow) + "1 . . . . . 1 . .\n" + "2 1 1 . . . 2 1 1\n" +
                                  std::string(kEmptyRow) + std::string(kEmptyRow) + "1 . . . . . . . .\n" +
                                  "2 1 1 . . . . . .\n" + std::string(kEmptyRow) + std::string(kEmptyRow);

struct SearchResult {
    Move move;
    int total = 0;
    std::uint64_t evaluations = 0;
};

// Runs one top-level search with the given look-ahead and returns the move, its total and the
// evaluations it made. The counter is zeroed first so the count belongs to this search alone.
SearchResult Search(const Board& board, int movesLeft)
{
    SearchMovesLeft = movesLeft;
    SearchEvaluations = 0;
    SearchResult result;
    result.move = Engine::SearchBestMove(board, result.total);
    result.evaluations = SearchEvaluations;
    // A finished search must leave its recursion depth at -1, whatever it found.
    EXPECT_EQ(SearchDepth, -1);
    return result;
}

using MoveSearch = SolverTest;

TEST_F(MoveSearch, NoCellsOrNoCandidateGivesNoMove)
{
    int accumulator = 7;
    const Move none = Engine::SearchBestMove(Board(), accumulator);
    EXPECT_EQ(none.first, -1);
    EXPECT_EQ(none.second, -1);
    // With no cells the accumulator passed in is left untouched, so the 7 survives.
    EXPECT_EQ(accumulator, 7);
    EXPECT_EQ(SearchDepth, -1);

    ColourBlastHints.push_back(POINT{1, 2}); // left from an earlier search
    const SearchResult quiet = Search(BoardWithBottomRows("1 2 3 1 2 3 1 2 3\n"), 0);
    EXPECT_EQ(quiet.move.first, -1);
    EXPECT_EQ(quiet.move.second, -1);
    EXPECT_EQ(quiet.total, 0);
    // Nothing is scored: no neighbour pair on this row fits a candidate pattern.
    EXPECT_EQ(quiet.evaluations, 0u);
    EXPECT_TRUE(ColourBlastHints.empty()) << "the top-level search empties the hint lists";
}

TEST_F(MoveSearch, LookAheadPliesFollowMovesLeft)
{
    // Each ply takes one chance: 3 at ply 0, 3 x 1/2 -> 1 at ply 1, 3 x 1/3 -> 1 at ply 2.
    struct Case {
        int movesLeft;
        int total;
    };
    // Reading the table: 1 or a negative count gives one ply (3), and 2 gives two plies (3 + 1 =
    // 4). Both 0 and anything from 3 up give three plies (3 + 1 + 1 = 5). So 0 does not mean no
    // look-ahead, and even 20 moves left stops at three plies.
    const Case cases[] = {{1, 3}, {-5, 3}, {2, 4}, {0, 5}, {3, 5}, {20, 5}};
    const Board board = BoardFrom(kThreeChances);
    for (const Case& c : cases) {
        // Searches share process-wide state, so each case starts from a reset.
        ResetProcessState();
        EXPECT_EQ(Search(board, c.movesLeft).total, c.total) << "moves left " << c.movesLeft;
    }
}

TEST_F(MoveSearch, EqualTotalsPreferTheLowerSwapThenTheFirstFound)
{
    const SearchResult result = Search(BoardFrom(kThreeChances), 1);
    EXPECT_EQ(result.total, 3);
    // Index(5, 0) lies below the chances on rows 1 and 2. On equal totals, the swap lower on the
    // board replaces the one found earlier.
    EXPECT_EQ(result.move.first, Index(5, 0)) << "the lower swap wins though found later";
    EXPECT_EQ(result.move.second, Index(6, 0));

    // Without the lower chance the two upper ones have equal heights: the first found stays.
    Board upper = BoardFrom(kThreeChances);
    upper[Index(5, 0)] = mainType{};
    const SearchResult first = Search(upper, 1);
    // Index(1, 0) and Index(2, 0) swap vertically, dropping the 1 into row 2 beside its two 1s.
    EXPECT_EQ(first.move.first, Index(1, 0));
    EXPECT_EQ(first.move.second, Index(2, 0));
}

TEST_F(MoveSearch, UpdateBestMoveRules)
{
    // Only the y of the two candidate pairs matters here: cells 0 and 1 sit at y 10, and cells 9
    // and 10 sit lower on screen at y 20.
    Board board = Board::Full();
    board[0].y = 10;
    board[1].y = 10;
    board[9].y = 20;
    board[10].y = 20;
    struct Case {
        const char* why;
        int total;
        int best;
        Move chosen;
        int bestAfter;
        Move chosenAfter;
    };
    // A total above the best replaces it outright, and on equal totals the pair with the greater y
    // replaces the choice. A zero or negative total leaves both best and choice as they were.
    const Case cases[] = {
        {"higher total wins", 5, 4, {0, 1}, 5, {9, 10}},
        {"zero never chosen", 0, 0, {-1, -1}, 0, {-1, -1}},
        {"negative never chosen", -3, 0, {-1, -1}, 0, {-1, -1}},
        {"equal total, lower on screen", 4, 4, {0, 1}, 4, {9, 10}},
        {"equal total, higher on screen", 4, 4, {9, 10}, 4, {9, 10}},
        {"lower total", 3, 4, {0, 1}, 4, {0, 1}},
    };
    for (const Case& c : cases) {
        int best = c.best;
        Move chosen = c.chosen;
        // The candidate offered is always the pair not already chosen: 9 and 10 when the choice is
        // 0,1 or none, otherwise 0 and 1.
        const bool candidateIsLow = c.chosen.first == 0 || c.chosen.first == -1;
        Engine::UpdateBestMove(board, c.total, best, chosen, candidateIsLow ? 9 : 0, candidateIsLow ? 10 : 1);
        EXPECT_EQ(best, c.bestAfter) << c.why;
        EXPECT_EQ(chosen.first, c.chosenAfter.first) << c.why;
        EXPECT_EQ(chosen.second, c.chosenAfter.second) << c.why;
    }
}

TEST_F(MoveSearch, CandidateGroups)
{
    // One ply, so the evaluation count is the number of candidates the groups produce.
    struct Case {
        const char* why;
        const char* bottomRows;
        std::uint64_t candidates;
        Move move;
    };
    // One-row boards fill row 8, so the index is 72 plus the column: 76 and 77 are columns 4 and
    // 5. In the fifth case, pattern 1 at 72 would reach 69 and 70, the two 1s ending row 7, and
    // its edge test rejects it.
    const Case cases[] = {
        {"colourBlast next to a locked piece: none", ". . . . C 1L . . .\n", 0, {-1, -1}},
        {"colourBlast next to colourBlast: from each side", ". . . . C C . . .\n", 2, {76, 77}},
        {"line piece next to a locked square piece: swappability not tested",
         ". . . . 1H 2QL . . .\n",
         2,
         {76, 77}},
        {"no pattern towards a colourBlast, the colourBlast's group makes the pair",
         "1 1 C 1 . . . . .\n",
         2,
         {74, 73}},
        {"column 0 with its colour at the end of the row above: no pattern 1",
         ". . . . . . 1 1 .\n1 . . . . . . . .\n",
         0,
         {-1, -1}},
        {"pattern 1 inside the row", "1 1 2 1 . . . . .\n", 1, {75, 74}},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        const SearchResult result = Search(BoardWithBottomRows(c.bottomRows), 1);
        EXPECT_EQ(result.evaluations, c.candidates) << c.why;
        EXPECT_EQ(result.move.first, c.move.first) << c.why;
        EXPECT_EQ(result.move.second, c.move.second) << c.why;
    }
}

TEST_F(MoveSearch, EachPatternFindsItsRunAndRespectsItsEdge)
{
    // Offsets of t, p and q from i for patterns 1 to 16.
    struct Pattern {
        int t;
        int p;
        int q;
    };
    // Rows are 9 cells long, so ±9 is a step down or up. For example, pattern 3, {9, 27, 18},
    // swaps i with the cell below and completes i's colour at i+9, i+18 and i+27.
    const Pattern patterns[] = {{-1, -3, -2},   {1, 3, 2},   {9, 27, 18},   {-9, -27, -18},
                                {-1, -10, 8},   {1, -8, 10}, {-9, -10, -8}, {9, 8, 10},
                                {-1, -10, -19}, {-1, 8, 17}, {1, -8, -17},  {1, 10, 19},
                                {-9, -10, -11}, {9, 8, 7},   {-9, -8, -7},  {9, 10, 11}};
    int number = 0;
    for (const Pattern& pattern : patterns) {
        ++number;
        ResetProcessState();
        // 40 is row 4, column 4, so offsets up to ±27 rows and two columns either way stay on the
        // board and in their own row.
        const int i = 40; // the centre: every pattern fits
        Board board = Board::Full();
        board[i].colour = 1;
        board[i + pattern.p].colour = 1;
        board[i + pattern.q].colour = 1;
        // t gets another colour so the run exists only after a swap.
        board[i + pattern.t].colour = 2;
        const SearchResult result = Search(board, 1);
        EXPECT_EQ(result.total, 3) << "pattern " << number;
        // Whichever production wins, playing it must make the run.
        Board played = board;
        // The chosen move is played and then evaluated, checking that it really yields the run of
        // three.
        Engine::SwapCells(played, result.move.second, result.move.first);
        EXPECT_EQ(Engine::EvaluateSwap(played, 0, result.move.first, result.move.second), 3)
            << "pattern " << number;
    }
}

} // namespace

namespace {

using namespace solver_testing;

TEST_F(MoveSearch, EdgeTestsRejectSwapsThatWrapAroundTheBoard)
{
    // Each pattern placed at a board edge where its cells wrap into other rows: p and q have
    // i's colour, t another colour. No legal swap makes a run here.
    struct Case {
        int pattern;
        int i;
        int t;
        int p;
        int q;
    };
    // 36 and 37 are columns 0 and 1 of row 4, and 43 and 44 are columns 7 and 8. For example,
    // pattern 1 at 36 reaches 33 to 35, the end of row 3.
    const Case cases[] = {
        {1, 36, -1, -3, -2},   {5, 36, -1, -10, 8}, {7, 36, -9, -10, -8},   {8, 36, 9, 8, 10},
        {9, 36, -1, -10, -19}, {10, 36, -1, 8, 17}, {13, 37, -9, -10, -11}, {14, 37, 9, 8, 7},
        {2, 44, 1, 3, 2},      {6, 44, 1, -8, 10},  {7, 44, -9, -10, -8},   {8, 44, 9, 8, 10},
        {11, 44, 1, -8, -17},  {12, 44, 1, 10, 19}, {15, 43, -9, -8, -7},   {16, 43, 9, 10, 11},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        Board board = Board::Full();
        board[c.i].colour = 1;
        board[c.i + c.p].colour = 1;
        board[c.i + c.q].colour = 1;
        board[c.i + c.t].colour = 2;
        SearchMovesLeft = 1;
        int total = 0;
        const Move move = Engine::SearchBestMove(board, total);
        // The edge tests reject every pair before scoring, so no evaluation is counted and no move
        // is returned.
        EXPECT_EQ(SearchEvaluations, 0u) << "pattern " << c.pattern << " at " << c.i;
        EXPECT_EQ(move.first, -1) << "pattern " << c.pattern << " at " << c.i;
    }
}

} // namespace
