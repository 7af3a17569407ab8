// The assistant's own screen reading, engine and click playing against the practice game
// running in its own process: the game window is found, the board screen recognised, the
// board read back exactly as the game holds it, and the engine's move played with real
// clicks really swaps pieces.
#include "practice_game_fixture.h"

#include "state/app_state.h"
#include "screen/board_reading.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "solver/engine.h"
#include "solver/solver_state.h"
#include "tests/practice-game/practice_layout.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

using testing_support::PumpUntil;

namespace {

TEST_F(PracticeGameTest, TheGameWindowIsFoundAndItsBoardScreenRecognisedAtTheBoardSymbol)
{
    PracticeGameProcess game(1, 20);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    bool located = false;
    for (int pass = 0; pass < kLocatePasses && !located; ++pass) {
        ASSERT_TRUE(game.WaitUntilShown());
        located = screen.Locate();
    }
    ASSERT_TRUE(located);
    EXPECT_EQ(screen.gameWindow, game.top());
    EXPECT_EQ(ScreenKind, kBoardScreenKind);
    const POINT anchor = game.WindowPointOfView(practice_layout::kBoardAnchor);
    EXPECT_EQ(screen.GameAreaAnchor.x, anchor.x);
    EXPECT_EQ(screen.GameAreaAnchor.y, anchor.y);
    // Once known, the anchor confirms the window: the next pass keeps it.
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(RememberedGameWindow, game.top());
}

TEST_F(PracticeGameTest, APageViewOfAnotherSizeIsBroughtToTheSizeTheBoardIsReadAt)
{
    // Too small for the board: only the browser's home button shows where the reader looks.
    PracticeGameProcess game(2, 20, {0, 0}, {900, 560});
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    auto viewSize = [&] {
        RECT view{};
        GetClientRect(game.view(), &view);
        return std::pair{view.right, view.bottom};
    };
    // Each location pass reads the screen once it shows the game's picture at its present size.
    for (int pass = 0; pass < 40 && viewSize() != std::pair{848L, 600L}; ++pass) {
        ASSERT_TRUE(game.WaitUntilShown());
        (void)screen.Locate();
    }
    ASSERT_EQ(viewSize(), (std::pair{848L, 600L}));
    ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind));
    EXPECT_EQ(ShownTokens(RecognisedBoard), ShownGameBoard(game));
}

TEST_F(PracticeGameTest, TheBoardAndTheMovesLeftReadBackExactlyAsTheGameHoldsThem)
{
    for (const auto& [seed, moves] : {std::pair{3u, 17}, std::pair{8u, 4}}) {
        PracticeGameProcess game(seed, moves);
        ASSERT_TRUE(game.Started());
        GameScreen screen;
        ScreenStatus status;
        ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind, &status)) << seed;
        EXPECT_EQ(status, EmptyScreenStatus) << "no button shows on the board";
        ASSERT_EQ(RecognisedBoard.size(), 81);
        EXPECT_EQ(ShownTokens(RecognisedBoard), ShownGameBoard(game)) << seed;
        // Two holes lie outside the level's shape and one square is empty.
        EXPECT_EQ(CountKnownCells(RecognisedBoard), 78);
        EXPECT_EQ(MovesLeft, moves);
        // Every cell sits where the game drew it.
        for (const int index : {0, 40, 80}) {
            const POINT centre = game.WindowPointOfView(
                practice_layout::CellCentre(practice_layout::kBoardAnchor, index / 9, index % 9));
            EXPECT_EQ(RecognisedBoard[index].x, centre.x) << index;
            EXPECT_EQ(RecognisedBoard[index].y, centre.y) << index;
        }
        ResetProcessState();
        InitEmptyScreenStatus();
    }
}

TEST_F(PracticeGameTest, TheEnginesMovePlayedWithRealClicksSwapsPiecesInTheGame)
{
    PracticeGameProcess game(5, 20);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    Engine engine;
    ASSERT_TRUE(FindMoveOnBoard(screen, game, engine));
    const std::string before = game.State()["board"];
    ASSERT_EQ(ShownTokens(RecognisedBoard), ShownGameBoard(game));
    const POINT first = MovePoints[0].Load();
    const POINT second = MovePoints[1].Load();
    const long apart = std::abs(first.x - second.x) + std::abs(first.y - second.y);
    ASSERT_TRUE(apart == 71 || apart == 63) << "the move swaps neighbours";

    ASSERT_TRUE(PlayInFront(screen, {ActionMove}));
    ASSERT_TRUE(game.WaitForState(StateIs("swaps", "1"), testing_support::kDeadlineMs))
        << "swaps " << game.StateNumber("swaps") << ", rejected " << game.StateNumber("rejected");
    EXPECT_EQ(game.StateNumber("rejected"), 0);
    EXPECT_EQ(game.StateNumber("moves_left"), 19);
    EXPECT_NE(game.State()["board"], before);

    // The reader follows the game: the new board and the lower count read back.
    EXPECT_TRUE(ReadsGameBoard(screen, game));
    EXPECT_EQ(MovesLeft, 19);
}

// Without pop-ups a level ends with the board's end-game button, the "next" screen (the level
// is finished) and the play button; the engine answers each with its button, which the click
// player presses.
TEST_F(PracticeGameTest, TheLastMoveEndsTheLevelAndItsButtonsLeadToTheNext)
{
    PracticeGameProcess game(9, 1, {0, 0}, {848, 600}, 0);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    Engine engine;
    ASSERT_TRUE(PlayTheLastMove(screen, game, engine));

    struct Step {
        int kind;
        const char* status;
        ActionCode action;
        const char* next; // the game's screen after the press
    };
    for (const Step& step :
         {Step{kBoardScreenKind, ".......X.......", 7, "next"},
          Step{8, "........X..X...", 8, "action_button"}, Step{12, "X..............", 0, "board"}}) {
        ScreenStatus status;
        ASSERT_TRUE(AnalyseUntilKind(screen, game, step.kind, &status)) << step.next;
        EXPECT_EQ(status, step.status);
        const ActionList actions = engine.GetNextAction(status);
        ASSERT_EQ(actions, ActionList{step.action});
        ASSERT_TRUE(PlayInFront(screen, actions));
        ASSERT_TRUE(game.WaitForState(StateIs("screen", step.next), testing_support::kDeadlineMs))
            << step.next;
    }
    EXPECT_EQ(game.StateNumber("games"), 1);
    EXPECT_EQ(game.StateNumber("level"), 1);
    ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind));
    EXPECT_TRUE(ReadsGameBoard(screen, game));
}

} // namespace
