/*
 * Tests the cell type's predicates, the engine's board-index helpers, swapping two cells and
 * comparing two boards. CellWith builds a default cell and applies one setter to it, so each case
 * changes only the fields it names. The predicate table fixes which fields make a cell swappable,
 * empty, special, or coloured-or-sinker. The swap test fixes which fields move with the piece and
 * which stay with the square. The comparison test fixes which fields BoardsDiffer looks at. Boards
 * are made with Board::Full or BoardFrom from the shared fixture.
 */
#include "board_fixture.h"

#include <functional>

namespace {

using namespace solver_testing;

// The cell starts from default values, so anything the setter leaves alone keeps its default, such
// as a position of -1.
mainType CellWith(const std::function<void(mainType&)>& set)
{
    mainType cell;
    set(cell);
    return cell;
}

TEST(Cell, DefaultCellIsEmptyAndUnread)
{
    // With no fields set, the cell is empty and matches none of the other predicates. Its position
    // is -1, -1.
    const mainType cell;
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_FALSE(cell.IsSwappable());
    EXPECT_FALSE(cell.IsSpecial());
    EXPECT_FALSE(cell.IsColouredOrSinker());
    EXPECT_EQ(cell.x, -1);
    EXPECT_EQ(cell.y, -1);
}

// One setter with the four results expected from it. Keeping the setter as data lets a single loop
// check every predicate for every case.
struct PredicateCase {
    const char* what;
    std::function<void(mainType&)> set;
    bool swappable;
    bool empty;
    bool special;
    bool colouredOrSinker;
};

TEST(Cell, PredicatesFollowTheFields)
{
    // Together the cases show the rules: a colour, a sinker, a colourBlast or a movable obstacle
    // makes a cell swappable unless it is locked. Only colourBlast, lineBlast and squareBlast make
    // a cell special. A position or a row or column flag on its own leaves the cell empty. The
    // last case shows that any non-zero flag value counts as set.
    const PredicateCase cases[] = {
        {"coloured piece", [](mainType& c) { c.colour = 3; }, true, false, false, true},
        {"locked coloured piece",
         [](mainType& c) {
             c.colour = 3;
             c.locked = 1;
         },
         false, false, false, true},
        {"sinker", [](mainType& c) { c.sinker = 1; }, true, false, false, true},
        {"colourBlast", [](mainType& c) { c.colourBlast = 1; }, true, false, true, false},
        {"movable obstacle", [](mainType& c) { c.movableObstacle = 1; }, true, false, false, false},
        {"fixed obstacle", [](mainType& c) { c.fixedObstacle = 1; }, false, false, false, false},
        {"underlay only", [](mainType& c) { c.underlay = 1; }, false, false, false, false},
        {"lock only", [](mainType& c) { c.locked = 1; }, false, false, false, false},
        {"marked only", [](mainType& c) { c.marked = 1; }, false, false, false, false},
        {"spareFlag5 only", [](mainType& c) { c.spareFlag5 = 1; }, false, false, false, false},
        {"spareFlag9 only", [](mainType& c) { c.spareFlag9 = 1; }, false, false, false, false},
        {"blastsRow only", [](mainType& c) { c.blastsRow = 1; }, false, true, false, false},
        {"blastsColumn only", [](mainType& c) { c.blastsColumn = 1; }, false, true, false, false},
        {"position only",
         [](mainType& c) {
             c.x = 5;
             c.y = 6;
         },
         false, true, false, false},
        {"lineBlast",
         [](mainType& c) {
             c.colour = 1;
             c.lineBlast = 1;
         },
         true, false, true, true},
        {"squareBlast",
         [](mainType& c) {
             c.colour = 1;
             c.squareBlast = 1;
         },
         true, false, true, true},
        {"flag value 2 counts as set",
         [](mainType& c) {
             c.locked = 2;
             c.colour = 1;
         },
         false, false, false, true},
    };
    for (const PredicateCase& c : cases) {
        const mainType cell = CellWith(c.set);
        EXPECT_EQ(cell.IsSwappable(), c.swappable) << c.what;
        EXPECT_EQ(cell.IsEmpty(), c.empty) << c.what;
        EXPECT_EQ(cell.IsSpecial(), c.special) << c.what;
        EXPECT_EQ(cell.IsColouredOrSinker(), c.colouredOrSinker) << c.what;
    }
}

TEST(BoardIndex, IsOnBoardAndIsSameRow)
{
    EXPECT_TRUE(Engine::IsOnBoard(0));
    EXPECT_TRUE(Engine::IsOnBoard(80));
    EXPECT_FALSE(Engine::IsOnBoard(81));
    // Converting -1 to an unsigned value wraps it to the largest value, so one bounds check
    // refuses it along with 81.
    EXPECT_FALSE(Engine::IsOnBoard(static_cast<std::uint32_t>(-1)));

    EXPECT_FALSE(Engine::IsSameRow(8, 9));
    EXPECT_TRUE(Engine::IsSameRow(9, 17));
    EXPECT_TRUE(Engine::IsSameRow(-1, 0)); // truncating division: callers test bounds first
    // -9 / 9 is -1 while 0 / 9 is 0, so these two fall on different rows.
    EXPECT_FALSE(Engine::IsSameRow(-9, 0));
}

TEST(BoardIndex, HasColourAt)
{
    Board board = Board::Full();
    board[10].colour = 4;
    EXPECT_TRUE(Engine::HasColourAt(10, 4, board));
    EXPECT_FALSE(Engine::HasColourAt(10, 3, board));
    EXPECT_FALSE(Engine::HasColourAt(11, 0, board)) << "colour 0 never matches, even on a colourless cell";
    // Indices outside the board are refused for every colour from 0 to 6, including an index that
    // wraps around from -3.
    for (std::uint32_t colour = 0; colour <= 6; ++colour) {
        EXPECT_FALSE(Engine::HasColourAt(static_cast<std::uint32_t>(-3), colour, board));
        EXPECT_FALSE(Engine::HasColourAt(81, colour, board));
    }
}

TEST(SwapCells, PieceMovesSquareStays)
{
    Board board = Board::Full();
    board[3] = CellWith([](mainType& c) {
        c.colour = 2;
        c.underlay = 1;
        c.locked = 1;
        c.x = 10;
        c.y = 20;
    });
    board[4] = CellWith([](mainType& c) {
        c.colour = 5;
        c.marked = 1;
        c.lineBlast = 1;
        c.blastsRow = 1;
        c.x = 30;
        c.y = 40;
    });

    // The colour, the lock and the marked, lineBlast and blastsRow flags move with the piece. The
    // underlay and the x and y position stay with the square, so each cell keeps its own screen
    // position after the swap.
    EXPECT_TRUE(Engine::SwapCells(board, 3, 4));

    EXPECT_EQ(board[3].colour, 5u);
    EXPECT_TRUE(board[3].marked && board[3].lineBlast && board[3].blastsRow);
    EXPECT_FALSE(board[3].locked);
    EXPECT_TRUE(board[3].underlay) << "the underlay belongs to the square";
    EXPECT_EQ(board[3].x, 10);
    EXPECT_EQ(board[3].y, 20);

    EXPECT_EQ(board[4].colour, 2u);
    EXPECT_TRUE(board[4].locked) << "the lock travels with the piece";
    EXPECT_FALSE(board[4].marked);
    EXPECT_FALSE(board[4].underlay);
    EXPECT_EQ(board[4].x, 30);
    EXPECT_EQ(board[4].y, 40);

    // Swapping a cell with itself succeeds and changes neither the printed text nor any field that
    // BoardsDiffer compares.
    const Board before = board;
    EXPECT_TRUE(Engine::SwapCells(board, 3, 3));
    EXPECT_EQ(Text(board), Text(before));
    EXPECT_FALSE(Engine::BoardsDiffer(board, before));
}

TEST(BoardsDiffer, ComparesOnlyTheListedFields)
{
    // Only row 2 holds pieces, so index 20 (row 2, column 2) changes a cell that has a piece,
    // while indices 0 and 80 change empty cells at the corners.
    const Board base = BoardFrom(std::string(kEmptyRow) + std::string(kEmptyRow) + "1 2 3 4 5 6 1 2 3\n" +
                                 std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                 std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
    // A default Board compares as different from a filled one, but two default boards compare as
    // equal.
    EXPECT_TRUE(Engine::BoardsDiffer(Board(), base));
    EXPECT_FALSE(Engine::BoardsDiffer(Board(), Board()));
    EXPECT_FALSE(Engine::BoardsDiffer(base, Board(base)));

    struct Change {
        const char* field;
        std::function<void(mainType&)> apply;
        bool differs;
    };
    // BoardsDiffer looks only at the position, the colour, lineBlast, squareBlast, underlay,
    // fixedObstacle, spareFlag5 and movableObstacle. Changing any of the other flags leaves two
    // boards equal.
    const Change changes[] = {
        {"x", [](mainType& c) { c.x += 1; }, true},
        {"y", [](mainType& c) { c.y += 1; }, true},
        {"colour", [](mainType& c) { c.colour = 6; }, true},
        {"lineBlast", [](mainType& c) { c.lineBlast = 1; }, true},
        {"squareBlast", [](mainType& c) { c.squareBlast = 1; }, true},
        {"underlay", [](mainType& c) { c.underlay = 1; }, true},
        {"fixedObstacle", [](mainType& c) { c.fixedObstacle = 1; }, true},
        {"spareFlag5", [](mainType& c) { c.spareFlag5 = 1; }, true},
        {"movableObstacle", [](mainType& c) { c.movableObstacle = 1; }, true},
        {"blastsColumn", [](mainType& c) { c.blastsColumn = 1; }, false},
        {"blastsRow", [](mainType& c) { c.blastsRow = 1; }, false},
        {"spareFlag9", [](mainType& c) { c.spareFlag9 = 1; }, false},
        {"marked", [](mainType& c) { c.marked = 1; }, false},
        {"locked", [](mainType& c) { c.locked = 1; }, false},
        {"sinker", [](mainType& c) { c.sinker = 1; }, false},
        {"colourBlast", [](mainType& c) { c.colourBlast = 1; }, false},
    };
    for (const Change& change : changes) {
        // The same change is applied at the first cell, at a cell with a piece, and at the last
        // cell. This catches a comparison that skips the ends of the board.
        for (const int index : {0, 20, 80}) {
            Board changed = base;
            change.apply(changed[index]);
            EXPECT_EQ(Engine::BoardsDiffer(base, changed), change.differs) << change.field << " at " << index;
        }
    }
}

} // namespace
