// The assistant's own screen reading, engine and click playing against the practice game
// running in its own process: the game window is found, the board screen recognised, the
// board read back exactly as the game holds it, and the engine's move played with real
// clicks really swaps pieces.
#include "practice_game_process.h"

#include "../practice-game/practice_layout.h"
#include "app/state/app_state.h"
#include "screen/board_reading.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "solver/engine.h"
#include "solver/solver_state.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

using testing_support::PumpUntil;

namespace {

constexpr int kLocatePasses = 14; // two rounds of the six search regions

// A test of the game's state: `key` holds `value`.
auto StateIs(std::string key, std::string value)
{
    return [key, value](const std::map<std::string, std::string>& state) {
        const auto found = state.find(key);
        return found != state.end() && found->second == value;
    };
}

class PracticeGameTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetProcessState();
        InitEmptyScreenStatus();
    }
    void TearDown() override { ResetProcessState(); }

    // Analyses until the reader reports `kind`; each pass reads the screen only once it shows
    // the game's latest picture (a pass may resize the page view, which repaints it).
    [[nodiscard]] static bool AnalyseUntilKind(GameScreen& screen, const PracticeGameProcess& game, int kind,
                                               ScreenStatus* status = nullptr)
    {
        for (int pass = 0; pass < kLocatePasses; ++pass) {
            if (!game.WaitUntilShown())
                return false;
            const ScreenStatus seen = screen.Analyse();
            if (ScreenKind == kind) {
                if (status != nullptr)
                    *status = seen;
                return true;
            }
        }
        return false;
    }

    // Analyses the shown board until the reading matches the game's own state file (the
    // reader keeps the better of two readings, so a changed board can take a second pass).
    [[nodiscard]] static bool ReadsGameBoard(GameScreen& screen, const PracticeGameProcess& game)
    {
        for (int pass = 0; pass < kLocatePasses; ++pass) {
            if (!game.WaitUntilShown())
                return false;
            (void)screen.Analyse();
            if (ScreenKind == kBoardScreenKind && BoardDigits(RecognisedBoard) == game.State()["board"])
                return true;
        }
        return false;
    }

    static std::string BoardDigits(const Board& board)
    {
        std::string digits;
        for (int index = 0; index < board.size(); ++index)
            digits += static_cast<char>('0' + board[index].colour);
        return digits;
    }

    // Asks the engine until its search has found a move; the move points are then set.
    [[nodiscard]] static bool EngineFindsMove(Engine& engine, const ScreenStatus& status)
    {
        return PumpUntil(
            [&] {
                const ActionList actions = engine.GetNextAction(status);
                return actions == ActionList{ActionMove};
            },
            20000);
    }

    // Recognises the board and lets the engine search it: the move points are then set.
    [[nodiscard]] static bool FindMoveOnBoard(GameScreen& screen, const PracticeGameProcess& game, Engine& engine)
    {
        ScreenStatus status;
        return AnalyseUntilKind(screen, game, kBoardScreenKind, &status) && EngineFindsMove(engine, status);
    }

    // One play step as the dialog's one-move run does it, with the game in front; false
    // when the game could not be brought to the front.
    [[nodiscard]] static bool PlayInFront(GameScreen& screen, const ActionList& actions)
    {
        screen.BringToFront();
        if (!PumpUntil([&] { return screen.IsForeground(); }))
            return false;
        Playing = true;
        OneShot = true; // a one-move run plays the move as soon as it is found
        PlaySpeed = 1;
        return screen.PlayClicks(actions);
    }
};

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
    EXPECT_EQ(BoardDigits(RecognisedBoard), game.State()["board"]);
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
        EXPECT_EQ(BoardDigits(RecognisedBoard), game.State()["board"]) << seed;
        EXPECT_EQ(CountKnownCells(RecognisedBoard), 81);
        EXPECT_EQ(MovesLeft, moves);
        // Every cell sits where the game drew it.
        for (const int index : {0, 40, 80}) {
            const POINT centre =
                game.WindowPointOfView(CellCentre(practice_layout::kBoardAnchor, index / 9, index % 9));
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
    ASSERT_EQ(BoardDigits(RecognisedBoard), before);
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

TEST_F(PracticeGameTest, TheLastMoveEndsTheGameAndTheEndScreensNextButtonStartsTheNext)
{
    PracticeGameProcess game(9, 1);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    Engine engine;
    ASSERT_TRUE(FindMoveOnBoard(screen, game, engine));
    ASSERT_TRUE(PlayInFront(screen, {ActionMove}));
    ASSERT_TRUE(game.WaitForState(StateIs("screen", "end"), testing_support::kDeadlineMs));

    // The end screen is the "next" screen: its slot and the finished-game slot show.
    ScreenStatus status;
    ASSERT_TRUE(AnalyseUntilKind(screen, game, 8, &status));
    EXPECT_EQ(status, "........X..X...");
    EXPECT_EQ(RecognisedBoard.size(), 0);
    const ActionList actions = engine.GetNextAction(status);
    ASSERT_EQ(actions, ActionList{8});

    ASSERT_TRUE(PlayInFront(screen, actions));
    ASSERT_TRUE(game.WaitForState(StateIs("games", "1"), testing_support::kDeadlineMs));
    EXPECT_EQ(game.State()["screen"], "board");
    ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind, &status));
}

} // namespace
