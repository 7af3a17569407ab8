// Tessaro.exe playing the practice game on its own: whole games through every screen, each
// move the solver's best for the board the game holds, and the ways auto-play stops; what the
// dialog says is read from the screen's pixels.
#include "child_process.h"
#include "dialog_face.h"
#include "play_hint.h"
#include "practice_game_fixture.h"
#include "practice_game_process.h"
#include "program_settings.h"
#include "tessaro_autoplay_fixture.h"

#include "app/skin_dialog.h"
#include "resources/resource_ids.h"
#include "screen/mouse_input.h"
#include "solver/engine.h"
#include "solver/solver_state.h"
#include "tests/practice-game/practice_board.h"
#include "tests/practice-game/practice_cells.h"
#include "tests/practice-game/practice_layout.h"
#include "tests/support/mouse_input.h"
#include "tests/support/process_state_test.h"
#include "tests/support/test_window.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testing_support::kDeadlineMs;
using testing_support::PumpUntil;

namespace {

// The solver's best move for a board of the game, as the program reads it: the cells as the
// game shows them, at their window points, with the moves left that the game shows.
Move BestMoveFor(const PracticeGameProcess& game, const std::string& tokens, int movesLeft)
{
    Board board = ShownBoard(BoardFromTokens(tokens));
    for (int index = 0; index < board.size(); ++index) {
        const POINT at = game.WindowPointOfView(
            practice_layout::CellCentre(practice_layout::kBoardAnchor, index / 9, index % 9));
        board[index].x = at.x;
        board[index].y = at.y;
    }
    ResetSolverState();
    SearchMovesLeft = movesLeft;
    int accumulator = 0;
    return Engine::SearchBestMove(board, accumulator);
}

// Every swap the game logged is the solver's best move for the board it held before it; the
// number of swaps checked.
int ExpectEverySwapIsTheBestMove(const PracticeGameProcess& game)
{
    int checked = 0;
    for (const std::string& record : game.Records("swap")) {
        const std::vector<std::string> words = SplitWords(record); // first second moves-left board
        if (words.size() != 4) {
            ADD_FAILURE() << "swap record: " << record;
            continue;
        }
        const Move best = BestMoveFor(game, words[3], std::atoi(words[2].c_str()));
        EXPECT_EQ(std::to_string(best.first) + "-" + std::to_string(best.second), words[0] + "-" + words[1])
            << "moves left " << words[2] << ", board " << words[3];
        ++checked;
    }
    return checked;
}

// Three whole games: the moves of each level, its end-game button, its pop-ups (twelve kinds
// over the three levels), its "next" screen and the play button; the program presses the
// button of every screen and nothing else, and counts the three games.
TEST_F(TessaroAutoPlay, PlaysThreeWholeGamesThroughEveryScreenAndCountsThem)
{
    ASSERT_TRUE(Start({kFastPlay, kPlayAgain, kNoTimeLimit}));
    PracticeGameProcess game(31, 2, {0, 0}, {848, 600}, 4);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(StartAutoPlay());

    ASSERT_TRUE(game.WaitForState(StateIs("games", "3"), 240000))
        << "games " << game.StateNumber("games") << ", screen " << game.State()["screen"] << ", swaps "
        << game.StateNumber("swaps");
    EXPECT_EQ(face_->WaitForText(kGamesSlot, {"Games: 3"}, kDeadlineMs), "Games: 3")
        << face_->DifferencesFrom(kGamesSlot, "Games: 3") << " pixels differ";
    CommandAutoPlay();
    EXPECT_EQ(Status({"Monitoring game..."}, kDeadlineMs), "Monitoring game...")
        << "the status shows \"" << Status(kPlaying, 0) << "\"; the game's screen " << game.State()["screen"];

    // Every screen of the three levels showed, and each was left by a press on its button.
    std::string screenList = game.State()["screens"];
    for (char& c : screenList)
        c = c == ',' ? ' ' : c;
    const std::set<std::string> kinds = [&] {
        const std::vector<std::string> names = SplitWords(screenList);
        return std::set<std::string>(names.begin(), names.end());
    }();
    EXPECT_EQ(kinds.size(), 16u) << screenList;
    const int buttons = ExpectEveryClickOnACellOrAButton(game);
    // The screens left so far, but the boards (left by swaps) and the marker (by itself).
    const std::vector<std::string> screens = SplitWords(screenList);
    int leftByButton = 0;
    for (std::size_t i = 0; i + 1 < screens.size(); ++i)
        leftByButton += screens[i] != "board" && screens[i] != "marker";
    EXPECT_EQ(buttons, leftByButton) << screenList;
    EXPECT_EQ(game.StateNumber("rejected"), 0);
    const int swaps = ExpectEverySwapIsTheBestMove(game);
    EXPECT_GE(swaps, 6);
    std::printf("[   INFO   ] 3 games: %d screens pressed through (%zu shown, %zu kinds), %d swaps checked "
                "against the best move\n",
                buttons, screens.size(), kinds.size(), swaps);
    RecordProperty("games", 3);
    RecordProperty("buttons", buttons);
    RecordProperty("swaps", swaps);
}

// With AlwaysPlayAgain off, auto-play stops at the end of a game: the "next" screen is seen and
// counted but not pressed.
TEST_F(TessaroAutoPlay, StopsAtTheEndOfAGameWhenAlwaysPlayAgainIsOff)
{
    ASSERT_TRUE(Start({kFastPlay, kStopAtTheEnd, kNoTimeLimit}));
    PracticeGameProcess game(41, 1, {0, 0}, {848, 600}, 1);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(StartAutoPlay());
    ASSERT_TRUE(game.WaitForState(StateIs("screen", "next"), 60000)) << game.State()["screen"];
    EXPECT_EQ(Status({"Monitoring game..."}, kDeadlineMs), "Monitoring game...") << "auto-play stopped";
    EXPECT_EQ(face_->WaitForText(kGamesSlot, {"Games: 1"}, kDeadlineMs), "Games: 1") << "the game counted";

    // No press reached the "next" screen: a later press of ours is the first to arrive there.
    const POINT corner = game.WindowPointOfView(PracticeGameProcess::kQuietViewPoint);
    ClickInRectOnce(game.top(), {corner.x, corner.y, corner.x + 1, corner.y + 1}, 0, false, 0, 20);
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<std::string> clicks = game.Records("click");
        return !clicks.empty() && clicks.back() == "next 4 590 none";
    }));
    std::vector<std::string> onNext;
    for (const std::string& click : game.Records("click"))
        if (click.rfind("next ", 0) == 0)
            onNext.push_back(click);
    EXPECT_EQ(onNext, std::vector<std::string>{"next 4 590 none"});
    EXPECT_EQ(game.State()["screen"], "next");
    EXPECT_EQ(game.StateNumber("games"), 0);
}

// The game window closed during auto-play: auto-play stops and the dialog says the game is not
// found; a game that comes back is monitored again and played by "Play Hint".
TEST_F(TessaroAutoPlay, AGameClosedDuringAutoPlayStopsItAndAReturningGameIsPickedUp)
{
    ASSERT_TRUE(Start({kFastPlay, kPlayAgain, kNoTimeLimit}));
    {
        PracticeGameProcess game(61, 30);
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(AutoPlaysASwap(game));
        ASSERT_TRUE(game.Close());
    }
    EXPECT_EQ(Status({"Game Not Found"}, kDeadlineMs), "Game Not Found");

    PracticeGameProcess game(62, 30);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(Status({"Monitoring game..."}, 30000), "Monitoring game...") << "picked up, not playing";
    EXPECT_EQ(game.StateNumber("swaps"), 0);
    ASSERT_TRUE(PlayHintPlaysASwap(*face_, game));
    EXPECT_EQ(ExpectEverySwapIsTheBestMove(game), 1);
}

} // namespace
