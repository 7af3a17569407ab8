// The practice game's board: what a deal holds, and swaps resolved as the assistant simulates
// them, with the squares that pieces can reach filled anew from the seed.
#include "practice_board.h"

#include "solver/engine.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// A board without runs (colour (2 x row + column) mod 6 + 1), with the given squares replaced
// by board-text tokens ("#" a hole).
std::string Grid(const std::map<int, std::string>& replaced)
{
    std::string tokens;
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const auto found = replaced.find(index);
        tokens +=
            found != replaced.end() ? found->second : std::to_string((2 * (index / 9) + index % 9) % 6 + 1);
        tokens += ' ';
    }
    return tokens;
}

// A piece, an obstacle or a lock: what a square can hold besides its underlay.
bool HoldsPiece(const mainType& cell)
{
    return cell.colour != 0 || cell.sinker || cell.colourBlast || cell.fixedObstacle ||
           cell.movableObstacle || cell.lineBlast || cell.squareBlast || cell.locked;
}

std::string Token(const PracticeBoard& board, int index)
{
    return FormatCellToken(board.CellAt(index));
}

int Count(const PracticeBoard& board, bool (*has)(const mainType&))
{
    int count = 0;
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        count += !board.IsHole(index) && has(board.CellAt(index));
    return count;
}

TEST(PracticeBoard, EveryDealHoldsEveryKindOfContentAndAMoveButNoRun)
{
    struct Kind {
        const char* name;
        bool (*has)(const mainType&);
    };
    const Kind kinds[] = {
        {"row line piece", [](const mainType& c) { return c.lineBlast && c.blastsRow && c.colour != 0; }},
        {"column line piece",
         [](const mainType& c) { return c.lineBlast && c.blastsColumn && c.colour != 0; }},
        {"square piece", [](const mainType& c) { return c.squareBlast && c.colour != 0; }},
        {"colour piece", [](const mainType& c) { return c.colourBlast != 0; }},
        {"lock", [](const mainType& c) { return c.locked && c.colour != 0; }},
        {"underlay", [](const mainType& c) { return c.underlay && c.colour != 0; }},
        {"sinker", [](const mainType& c) { return c.sinker != 0; }},
        {"fixed obstacle", [](const mainType& c) { return c.fixedObstacle != 0; }},
        {"movable obstacle", [](const mainType& c) { return c.movableObstacle != 0; }},
        {"empty square", [](const mainType& c) { return c.IsEmpty(); }},
    };
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const PracticeBoard board(seed);
        for (const Kind& kind : kinds)
            EXPECT_GE(Count(board, kind.has), 1) << kind.name << ", seed " << seed;
        int holes = 0;
        std::set<std::uint32_t> colours;
        for (int index = 0; index < PracticeBoard::kCells; ++index) {
            holes += board.IsHole(index);
            if (board.IsHole(index)) {
                EXPECT_TRUE(board.CellAt(index).IsEmpty()) << seed;
            }
            colours.insert(board.CellAt(index).colour);
        }
        EXPECT_EQ(holes, 2) << seed;
        EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5, 6})) << seed;
        EXPECT_TRUE(board.HasValidSwap()) << seed;
        // No run: no swap's simulation could tell it from one already on the board.
        for (int index = 0; index < PracticeBoard::kCells; ++index) {
            const std::uint32_t colour = board.CellAt(index).colour;
            if (colour == 0)
                continue;
            if (index % 9 <= 6) {
                EXPECT_FALSE(board.CellAt(index + 1).colour == colour &&
                             board.CellAt(index + 2).colour == colour)
                    << seed << " at " << index;
            }
            if (index / 9 <= 6) {
                EXPECT_FALSE(board.CellAt(index + 9).colour == colour &&
                             board.CellAt(index + 18).colour == colour)
                    << seed << " at " << index;
            }
        }
        EXPECT_EQ(PracticeBoard(seed).Tokens(), board.Tokens()) << seed;
    }
    EXPECT_NE(PracticeBoard(1).Tokens(), PracticeBoard(2).Tokens());
}

// A swap within a column that makes a run of 4 in a row leaves a line piece that clears its
// column at the second square, in the run; a run of 5 leaves a colour piece without colour.
TEST(PracticeBoard, ASwapLeavesTheSpecialPieceItsRunMakes)
{
    struct Case {
        std::map<int, std::string> replaced;
        const char* expected; // the token of square 38 afterwards
    };
    const std::map<int, std::string> run4 = {{0, "#"}, {36, "2"}, {37, "2"}, {39, "2"}, {47, "2"}, {80, "#"}};
    std::map<int, std::string> run5 = run4;
    run5[40] = "2";
    for (const Case& c : {Case{run4, "2V"}, Case{run5, "C"}}) {
        PracticeBoard board(Grid(c.replaced), 5);
        ASSERT_TRUE(board.TrySwap(47, 38)) << c.expected;
        EXPECT_EQ(Token(board, 38), c.expected);
        // The cleared squares took the pieces above them; the top squares have new pieces,
        // but the holes stay empty.
        EXPECT_EQ(Token(board, 36), "1");
        EXPECT_EQ(Token(board, 37), "2");
        EXPECT_EQ(Token(board, 39), "4");
        EXPECT_TRUE(board.IsHole(0));
        EXPECT_EQ(Token(board, 0), ".");
        EXPECT_NE(Token(board, 9), ".");
        EXPECT_NE(Token(board, 1), ".");
    }
}

// The game's board after a swap is the simulation's board wherever the simulation left a
// piece; the squares it emptied have new pieces where pieces can come in from the top.
TEST(PracticeBoard, SwapsResolveAsTheAssistantSimulatesThem)
{
    int swaps = 0;
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        PracticeBoard board(seed);
        for (int index = 0; index < PracticeBoard::kCells; ++index)
            for (const int partner : {index + 1, index + 9}) {
                PracticeBoard trial = board;
                if (!trial.TrySwap(index, partner))
                    continue;
                Board simulated = board.cells();
                Engine::SwapCells(simulated, partner, index);
                (void)Engine::EvaluateSwap(simulated, 0, index, partner);
                ++swaps;
                for (int k = 0; k < PracticeBoard::kCells; ++k) {
                    if (!HoldsPiece(simulated[k]))
                        continue;
                    // New pieces may have matched in turn and cleared more: only the squares
                    // that kept the simulation's piece are compared.
                    if (SameContent(trial.CellAt(k), simulated[k]))
                        continue;
                    const bool refilledColumn = [&] {
                        for (int above = k; above >= 0; above -= 9)
                            if (!HoldsPiece(simulated[above]) && !board.IsHole(above))
                                return true;
                        return false;
                    }();
                    EXPECT_TRUE(refilledColumn)
                        << "seed " << seed << ", swap " << index << "-" << partner << ", square " << k;
                }
                for (int k = 0; k < PracticeBoard::kCells; ++k) {
                    if (board.IsHole(k)) {
                        EXPECT_TRUE(trial.CellAt(k).IsEmpty());
                    }
                }
            }
    }
    EXPECT_GT(swaps, 100);
}

TEST(PracticeBoard, SwapsThatDoNothingAreRefused)
{
    const std::string grid =
        Grid({{36, "2"}, {37, "2"}, {39, "2"}, {47, "2"}, {20, "3L"}, {21, "F"}, {30, "."}, {60, "S"}});
    struct Case {
        int first, second;
        const char* why;
    };
    for (const Case& c : {Case{47, 56, "no run"}, Case{20, 19, "a locked piece"},
                          Case{21, 22, "a fixed obstacle"}, Case{47, 39, "not neighbours"},
                          Case{30, 29, "an empty square"}, Case{60, 51, "a sinker moved without a match"}}) {
        PracticeBoard board(grid, 1);
        const std::string before = board.Tokens();
        EXPECT_FALSE(board.TrySwap(c.first, c.second)) << c.why;
        EXPECT_EQ(board.Tokens(), before) << c.why;
    }
}

// An empty square under a fixed obstacle stays empty: no piece can fall into it.
TEST(PracticeBoard, NewPiecesComeOnlyWherePiecesCanFall)
{
    PracticeBoard board(Grid({{36, "2"}, {37, "2"}, {39, "2"}, {47, "2"}, {3, "F"}, {12, "."}, {1, "4L"}}),
                        9);
    ASSERT_TRUE(board.TrySwap(47, 38));
    EXPECT_EQ(Token(board, 3), "F");
    EXPECT_EQ(Token(board, 12), ".");
    EXPECT_EQ(Token(board, 21), ".");
    // Column 1 lost a piece under the lock: the lock holds, nothing comes in under it.
    EXPECT_EQ(Token(board, 1), "4L");
    EXPECT_EQ(Token(board, 10), ".");
}

TEST(PracticeBoard, TokensReadBackAsTheBoard)
{
    const PracticeBoard board(12);
    const Board read = BoardFromTokens(board.Tokens());
    ASSERT_EQ(read.size(), 81);
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        EXPECT_TRUE(SameContent(read[index], board.CellAt(index))) << index;
    EXPECT_TRUE(BoardFromTokens("1,2,3").empty());
    EXPECT_TRUE(BoardFromTokens(std::string(81 * 2, 'x')).empty());
}

} // namespace
