#include "practice_layout.h"
#include "practice_options.h"
#include "practice_session.h"

#include "screen/board_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first neighbour pair whose swap the board takes, tried on copies.
std::pair<int, int> FirstValidSwap(const PracticeBoard& board)
{
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        for (const int partner : {index + 1, index + 9}) {
            PracticeBoard trial = board;
            if (trial.TrySwap(index, partner))
                return {index, partner};
        }
    return {-1, -1};
}

std::pair<int, int> FirstRefusedSwap(const PracticeBoard& board)
{
    for (int index = 0; index + 1 < PracticeBoard::kCells; ++index) {
        PracticeBoard trial = board;
        if (PracticeBoard::AreNeighbours(index, index + 1) && !trial.TrySwap(index, index + 1))
            return {index, index + 1};
    }
    return {-1, -1};
}

void PlayOneSwap(PracticeSession& session)
{
    const auto [a, b] = FirstValidSwap(session.board());
    ASSERT_GE(a, 0);
    session.PressCell(a);
    ASSERT_EQ(session.selected(), a);
    session.PressCell(b);
}

TEST(PracticeSession, TwoPressesOnNeighboursThatMakeARunSwapAndCountDown)
{
    PracticeSession session(1, 3);
    const std::string before = session.board().Digits();
    PlayOneSwap(session);
    EXPECT_EQ(session.swaps(), 1);
    EXPECT_EQ(session.movesLeft(), 2);
    EXPECT_EQ(session.selected(), -1);
    EXPECT_NE(session.board().Digits(), before);
    EXPECT_NE(
        session.StateText().find("swaps 1\nrejected 0\npresses 2\nselected -1\nmoves_left 2\nscreen board\n"),
        std::string::npos)
        << session.StateText();
    EXPECT_NE(session.StateText().find("board " + session.board().Digits() + "\n"), std::string::npos);
}

TEST(PracticeSession, ARefusedSwapDropsTheSelectionAndCountsAsRejected)
{
    PracticeSession session(2, 3);
    const std::string before = session.board().Digits();
    const auto [a, b] = FirstRefusedSwap(session.board());
    ASSERT_GE(a, 0);
    session.PressCell(a);
    session.PressCell(b);
    EXPECT_EQ(session.selected(), -1);
    EXPECT_EQ(session.swaps(), 0);
    EXPECT_EQ(session.movesLeft(), 3);
    EXPECT_EQ(session.board().Digits(), before);
    EXPECT_NE(session.StateText().find("rejected 1\n"), std::string::npos);
}

TEST(PracticeSession, APressAwayFromTheSelectionMovesItAndAPressOnItDropsIt)
{
    PracticeSession session(3, 3);
    session.PressCell(0);
    session.PressCell(40);
    EXPECT_EQ(session.selected(), 40);
    session.PressCell(40);
    EXPECT_EQ(session.selected(), -1);
    session.PressCell(-1); // a press beside the board
    EXPECT_EQ(session.selected(), -1);
    EXPECT_EQ(session.swaps(), 0);
}

TEST(PracticeSession, TheLastAllowedSwapShowsTheEndScreenAndNextDealsTheNextSeedsBoard)
{
    PracticeSession session(10, 2);
    PlayOneSwap(session);
    PlayOneSwap(session);
    EXPECT_EQ(session.screen(), PracticeSession::Screen::End);
    EXPECT_EQ(session.movesLeft(), 0);
    const std::string ended = session.board().Digits();
    session.PressCell(0); // the board is gone: cells take no presses
    EXPECT_EQ(session.selected(), -1);
    EXPECT_EQ(session.board().Digits(), ended);
    session.PressNext();
    EXPECT_EQ(session.screen(), PracticeSession::Screen::Board);
    EXPECT_EQ(session.games(), 1);
    EXPECT_EQ(session.movesLeft(), 2);
    EXPECT_EQ(session.swaps(), 2);
    EXPECT_EQ(session.board().Digits(), PracticeBoard(11).Digits());
}

TEST(PracticeSession, NextDoesNothingDuringAGame)
{
    PracticeSession session(4, 5);
    session.PressNext();
    EXPECT_EQ(session.games(), 0);
    EXPECT_EQ(session.board().Digits(), PracticeBoard(4).Digits());
}

TEST(CellAtPoint, EachCellOwnsTheSquareRoundItsCentre)
{
    const POINT anchor = practice_layout::kBoardAnchor;
    for (const int index : {0, 8, 40, 72, 80}) {
        const POINT centre = CellCentre(anchor, index / 9, index % 9);
        EXPECT_EQ(CellAtPoint(anchor, centre), index);
        EXPECT_EQ(CellAtPoint(anchor, {centre.x + 35, centre.y + 31}), index);
        EXPECT_EQ(CellAtPoint(anchor, {centre.x - 35, centre.y - 31}), index);
    }
    const POINT first = CellCentre(anchor, 0, 0);
    EXPECT_EQ(CellAtPoint(anchor, {first.x - 36, first.y}), -1);
    EXPECT_EQ(CellAtPoint(anchor, {first.x, first.y - 32}), -1);
    EXPECT_EQ(CellAtPoint(anchor, anchor), -1); // the board symbol
}

TEST(PracticeOptions, DefaultsValuesAndRefusals)
{
    const auto defaults = ParsePracticeOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->seed, 1u);
    EXPECT_EQ(defaults->moves, 20);
    EXPECT_TRUE(defaults->stateFile.empty());
    EXPECT_EQ(defaults->viewWidth, 848);
    EXPECT_EQ(defaults->viewHeight, 600);

    const auto given = ParsePracticeOptions({"--seed", "4000000000", "--moves", "3", "--state",
                                             "C:\\t\\s.txt", "--at", "-5", "20", "--view", "900", "560"});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->seed, 4000000000u);
    EXPECT_EQ(given->moves, 3);
    EXPECT_EQ(given->stateFile, "C:\\t\\s.txt");
    EXPECT_EQ(given->left, -5);
    EXPECT_EQ(given->top, 20);
    EXPECT_EQ(given->viewWidth, 900);
    EXPECT_EQ(given->viewHeight, 560);

    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--moves", "0"},
                                                                                     {"--moves"},
                                                                                     {"--seed", "12x"},
                                                                                     {"--seed", "-1"},
                                                                                     {"--at", "1"},
                                                                                     {"--view", "100", "600"},
                                                                                     {"--colour"}})
        EXPECT_FALSE(ParsePracticeOptions(bad)) << bad[0];
}

} // namespace
