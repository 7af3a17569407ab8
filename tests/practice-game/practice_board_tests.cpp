#include "practice_board.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whether three like colours stand in a row or a column anywhere.
bool HasRun(const std::string& digits)
{
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const int row = index / 9;
        const int column = index % 9;
        const char c = digits[static_cast<std::size_t>(index)];
        if (column <= 6 && digits[index + 1u] == c && digits[index + 2u] == c)
            return true;
        if (row <= 6 && digits[index + 9u] == c && digits[index + 18u] == c)
            return true;
    }
    return false;
}

// The first neighbour pair whose swap makes a run, found by trying them all.
std::pair<int, int> FirstValidSwap(const PracticeBoard& board)
{
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        for (const int partner : {index + 1, index + 9}) {
            if (!PracticeBoard::AreNeighbours(index, partner))
                continue;
            std::string digits = board.Digits();
            std::swap(digits[static_cast<std::size_t>(index)], digits[static_cast<std::size_t>(partner)]);
            if (HasRun(digits))
                return {index, partner};
        }
    return {-1, -1};
}

TEST(PracticeBoard, DealsSixColoursWithoutRunsAndTheSameBoardForTheSameSeed)
{
    for (const std::uint32_t seed : {0u, 1u, 2u, 77u, 4000000000u}) {
        const PracticeBoard board(seed);
        const std::string digits = board.Digits();
        ASSERT_EQ(digits.size(), 81u);
        EXPECT_EQ(digits.find_first_not_of("123456"), std::string::npos) << seed;
        EXPECT_FALSE(HasRun(digits)) << seed;
        EXPECT_TRUE(board.HasValidSwap()) << seed;
        EXPECT_EQ(PracticeBoard(seed).Digits(), digits) << seed;
    }
    EXPECT_NE(PracticeBoard(1).Digits(), PracticeBoard(2).Digits());
}

TEST(PracticeBoard, NeighboursShareAnEdgeAndNeverWrapRoundARow)
{
    EXPECT_TRUE(PracticeBoard::AreNeighbours(0, 1));
    EXPECT_TRUE(PracticeBoard::AreNeighbours(0, 9));
    EXPECT_TRUE(PracticeBoard::AreNeighbours(80, 71));
    EXPECT_FALSE(PracticeBoard::AreNeighbours(8, 9)); // end of row 0, start of row 1
    EXPECT_FALSE(PracticeBoard::AreNeighbours(0, 10));
    EXPECT_FALSE(PracticeBoard::AreNeighbours(4, 4));
    EXPECT_FALSE(PracticeBoard::AreNeighbours(-1, 0));
    EXPECT_FALSE(PracticeBoard::AreNeighbours(80, 81));
}

TEST(PracticeBoard, ASwapThatMakesNoRunIsRefusedAndChangesNothing)
{
    PracticeBoard board(5);
    const std::string before = board.Digits();
    int refused = 0;
    for (int index = 0; index + 1 < PracticeBoard::kCells && refused < 5; ++index) {
        if (!PracticeBoard::AreNeighbours(index, index + 1))
            continue;
        std::string digits = before;
        std::swap(digits[static_cast<std::size_t>(index)], digits[static_cast<std::size_t>(index) + 1]);
        if (HasRun(digits))
            continue;
        EXPECT_FALSE(board.TrySwap(index, index + 1)) << index;
        EXPECT_EQ(board.Digits(), before);
        ++refused;
    }
    EXPECT_EQ(refused, 5);
    EXPECT_FALSE(board.TrySwap(0, 10));
    EXPECT_EQ(board.Digits(), before);
}

TEST(PracticeBoard, AValidSwapClearsItsRunAndSettlesWithoutRuns)
{
    for (const std::uint32_t seed : {1u, 3u, 9u}) {
        PracticeBoard board(seed);
        for (int move = 0; move < 30; ++move) {
            const auto [a, b] = FirstValidSwap(board);
            ASSERT_GE(a, 0);
            const std::string before = board.Digits();
            ASSERT_TRUE(board.TrySwap(a, b));
            const std::string after = board.Digits();
            EXPECT_NE(after, before);
            EXPECT_FALSE(HasRun(after)) << "seed " << seed << " move " << move;
            EXPECT_EQ(after.find_first_not_of("123456"), std::string::npos);
            EXPECT_TRUE(board.HasValidSwap());
        }
    }
}

// A board of diagonal stripes (no runs) with a run of three one swap away in the bottom row.
std::string StripedBoardWithBottomRun()
{
    std::string digits;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            digits += static_cast<char>('1' + (row + 2 * column) % 6);
    digits[72] = digits[73] = '6'; // row 8, columns 0 and 1; row 7 column 2 is 6 already
    // Stripes alone leave no run-making swap; one more stays after the run (row 4: 3 3 1 3),
    // so the board is not dealt afresh.
    digits[42] = '3';
    return digits;
}

TEST(PracticeBoard, AClearedRunLetsThePiecesAboveFallOneRowAndNewOnesComeInAtTheTop)
{
    const std::string before = StripedBoardWithBottomRun();
    ASSERT_FALSE(HasRun(before));
    PracticeBoard board(before, 3);
    ASSERT_EQ(board.Digits(), before);
    ASSERT_TRUE(board.TrySwap(65, 74)); // row 7 column 2 with row 8 column 2: 6 6 6 in row 8
    std::string swapped = before;
    std::swap(swapped[65], swapped[74]);
    const std::string after = board.Digits();
    for (int row = 1; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const std::size_t index = static_cast<std::size_t>(row * 9 + column);
            const char expected = column <= 2 ? swapped[index - 9] : swapped[index];
            EXPECT_EQ(after[index], expected) << "row " << row << " column " << column;
        }
    EXPECT_EQ(after.substr(3, 6), swapped.substr(3, 6)); // row 0 outside the fallen columns
    EXPECT_FALSE(HasRun(after));
}

} // namespace
