// The assistant's own screen reader, engine and click player in the test process, against the
// practice game in its own process: the steps the tests take with them.
#pragma once

#include "practice_game_process.h"

#include "screen/game_screen.h"
#include "screen/screen_status.h"
#include "solver/board.h"
#include "solver/engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Passes of a reader that finds the game's area: two rounds of the six search regions.
inline constexpr int kLocatePasses = 14;

// A test of the game's state: `key` holds `value`.
inline auto StateIs(std::string key, std::string value)
{
    return [key, value](const std::map<std::string, std::string>& state) {
        const auto found = state.find(key);
        return found != state.end() && found->second == value;
    };
}
// A test of the game's state: `key` is there and holds another value than `value`.
inline auto StateIsNot(std::string key, std::string value)
{
    return [key, value](const std::map<std::string, std::string>& state) {
        const auto found = state.find(key);
        return found != state.end() && found->second != value;
    };
}

// The board's cells as the game draws them (what cannot be seen left out), as cell tokens of
// the board text format separated by commas.
[[nodiscard]] std::string ShownTokens(const Board& board);
// The board the game's state says it holds, as ShownTokens gives it; empty without a board.
[[nodiscard]] std::string ShownGameBoard(const PracticeGameProcess& game);

class PracticeGameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Analyses until the reader reports `kind`; each pass reads the screen only once it shows
    // the game's latest picture (a pass may resize the page view, which repaints it).
    [[nodiscard]] static bool AnalyseUntilKind(GameScreen& screen, const PracticeGameProcess& game, int kind,
                                               ScreenStatus* status = nullptr);
    // Analyses the shown board until the reading matches the game's own board (the reader
    // keeps the better of two readings, so a changed board can take a second pass).
    [[nodiscard]] static bool ReadsGameBoard(GameScreen& screen, const PracticeGameProcess& game);
    // Asks the engine until its search has found a move; the move points are then set.
    [[nodiscard]] static bool EngineFindsMove(Engine& engine, const ScreenStatus& status);
    // Recognises the board and lets the engine search it: the move points are then set.
    [[nodiscard]] static bool FindMoveOnBoard(GameScreen& screen, const PracticeGameProcess& game,
                                              Engine& engine);
    // Plays the engine's move on a board with one move left: the game then shows the board
    // with its end-game button.
    [[nodiscard]] static bool PlayTheLastMove(GameScreen& screen, const PracticeGameProcess& game,
                                              Engine& engine);
    // One play step as the dialog's one-move run does it, with the game in front; false when
    // the game could not be brought to the front.
    [[nodiscard]] static bool PlayInFront(GameScreen& screen, const ActionList& actions);
};
