// The assistant's own analysis, engine and click player in the test process against the
// practice game: seeded boards holding every kind of cell read back cell for cell, and every
// screen of the game is recognised with the status slots it shows, and left by the button
// that the engine answers with.
#include "practice_game_fixture.h"

#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "tests/practice-game/practice_screens.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the reader makes of each of the game's screens: the screen kind and the status slots
// of the screen it stands for.
struct ExpectedScreen {
    const char* name;
    int kind;
    const char* status;
};
constexpr ExpectedScreen kExpectedScreens[] = {
    {"board", 10, "..............."},         {"board_end_game", 10, ".......X......."},
    {"pink_panel", 1, ".X............."},     {"lilac_panel", 2, "..X............"},
    {"invite", 3, "...X..........."},         {"world_alive", 3, "...X..........."},
    {"completed", 3, "...X..........."},      {"curved_panel", 4, "....X.........."},
    {"continue", 5, ".....X........."},       {"skip", 6, "......X........"},
    {"end_game", 7, ".......X......."},       {"next", 8, "........X..X..."},
    {"wooden_panel", 9, ".........X....."},   {"marker", 11, "..............."},
    {"action_button", 12, "X.............."}, {"yellow_bar", 13, "..........X...."},
};

const ExpectedScreen* FindExpected(const std::string& name)
{
    for (const ExpectedScreen& screen : kExpectedScreens)
        if (name == screen.name)
            return &screen;
    return nullptr;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// The last word of a line.
std::string LastWord(const std::string& line)
{
    return line.substr(line.rfind(' ') + 1);
}

// Every board holds each kind of cell: plain pieces of the six colours, line pieces clearing
// their row and their column, a square piece, a colour piece, a lock, an underlay, a sinker,
// both obstacles, and squares with nothing (the holes and an empty square).
void ExpectEveryKindOfCell(const std::vector<std::string>& cells, int board)
{
    std::string all;
    int nothing = 0;
    for (const std::string& cell : cells) {
        all += cell;
        nothing += cell == ".";
    }
    for (const char mark : std::string("123456HVQCLUSFM"))
        EXPECT_NE(all.find(mark), std::string::npos) << "board " << board << " lacks " << mark;
    EXPECT_GE(nothing, 3) << "board " << board;
}

TEST_F(PracticeGameTest, SeededBoardsHoldingEveryKindOfCellReadBackCellForCell)
{
    constexpr int kBoards = 24;
    PracticeGameProcess game(101, 20);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    int cellsCompared = 0;
    for (int board = 0; board < kBoards; ++board) {
        if (board > 0) {
            ASSERT_TRUE(game.Reload()) << board;
        }
        // The same moves left as the board before: the reader would keep the better of the two
        // readings, so it is asked for a fresh one, as after a change of board.
        BoardNeedsReread = 1;
        ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind)) << board;
        const std::vector<std::string> expected = Split(ShownGameBoard(game), ',');
        const std::vector<std::string> read = Split(ShownTokens(RecognisedBoard), ',');
        ASSERT_EQ(expected.size(), 81u) << board;
        ASSERT_EQ(read.size(), 81u) << board;
        ExpectEveryKindOfCell(expected, board);
        for (std::size_t cell = 0; cell < expected.size(); ++cell, ++cellsCompared)
            EXPECT_EQ(read[cell], expected[cell])
                << "board " << board << " (seed " << game.State()["seed"] << "), cell " << cell;
        EXPECT_EQ(MovesLeft, 20) << board;
    }
    std::printf("[   INFO   ] %d boards, %d cells read back\n", kBoards, cellsCompared);
    RecordProperty("boards", kBoards);
    RecordProperty("cells", cellsCompared);
}

// The marker screen as long as a test may need to read it; the test then ends its time.
constexpr DWORD kHeldMarkerMs = 3600000;

// One level with every pop-up: the reader recognises each screen with its slots, the engine
// answers with the screen's button (a move on the board), and the click player's press on it
// moves the game on; the marker has nothing to press.
TEST_F(PracticeGameTest, EveryScreenIsRecognisedWithItsSlotsAndItsButtonMovesTheGameOn)
{
    PracticeGameProcess game(7, 1, {0, 0}, {848, 600}, 12, kHeldMarkerMs);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    Engine engine;
    std::set<std::string> seen;
    int screensRead = 0;
    for (int step = 0; step < 40 && seen.size() < std::size(kExpectedScreens); ++step) {
        ASSERT_TRUE(game.WaitUntilShown());
        const std::string name = game.State()["screen"];
        const ExpectedScreen* expected = FindExpected(name);
        ASSERT_NE(expected, nullptr) << name;
        ScreenStatus status;
        ASSERT_TRUE(AnalyseUntilKind(screen, game, expected->kind, &status)) << name;
        EXPECT_EQ(status, expected->status) << name;
        ++screensRead;
        seen.insert(name);
        const std::size_t clicks = game.Records("click").size();
        if (name == "board") {
            ASSERT_TRUE(EngineFindsMove(engine, status));
            const int swaps = game.StateNumber("swaps");
            ASSERT_TRUE(PlayInFront(screen, {ActionMove}));
            ASSERT_TRUE(
                game.WaitForState(StateIs("swaps", std::to_string(swaps + 1)), testing_support::kDeadlineMs));
            continue;
        }
        if (name == "marker") {
            EXPECT_TRUE(engine.GetNextAction(status).empty()) << "nothing to press";
            EXPECT_EQ(game.State()["screen"], "marker") << "held until read";
            game.EndMarkerTime();
            ASSERT_TRUE(game.WaitForState(StateIsNot("screen", "marker"), testing_support::kDeadlineMs));
            EXPECT_EQ(game.Records("click").size(), clicks);
            continue;
        }
        const ActionList actions = engine.GetNextAction(status);
        ASSERT_EQ(actions, ActionList{static_cast<ActionCode>(std::string(expected->status).find('X'))})
            << name;
        ASSERT_TRUE(PlayInFront(screen, actions)) << name;
        ASSERT_TRUE(game.WaitForState(StateIsNot("screen", name), testing_support::kDeadlineMs)) << name;
        const std::vector<std::string> pressed = game.Records("click");
        ASSERT_EQ(pressed.size(), clicks + 1) << name;
        EXPECT_EQ(pressed.back().substr(0, name.size()), name);
        EXPECT_EQ(LastWord(pressed.back()), "button") << name;
    }
    EXPECT_EQ(seen.size(), std::size(kExpectedScreens));
    EXPECT_EQ(game.StateNumber("games"), 1);
    std::printf("[   INFO   ] %d screens read back, %zu kinds of screen\n", screensRead, seen.size());
    RecordProperty("screens", screensRead);
}

// The marker screen goes on by itself, without a press: a level whose only pop-up is the
// marker, played and ended by the engine's answers, comes to its "next" screen.
TEST_F(PracticeGameTest, TheMarkerScreenGoesOnByItself)
{
    constexpr DWORD kShortMarkerMs = 200;
    std::uint32_t seed = 1;
    while (LevelEnding(seed, 0, 1) != std::vector{PracticeScreen::BoardEndGame, PracticeScreen::Marker,
                                                  PracticeScreen::Next, PracticeScreen::ActionButton})
        ++seed;
    PracticeGameProcess game(seed, 1, {0, 0}, {848, 600}, 1, kShortMarkerMs);
    ASSERT_TRUE(game.Started());
    GameScreen screen;
    Engine engine;
    ASSERT_TRUE(PlayTheLastMove(screen, game, engine));
    ScreenStatus status;
    ASSERT_TRUE(AnalyseUntilKind(screen, game, kBoardScreenKind, &status));
    ASSERT_EQ(status, FindExpected("board_end_game")->status);
    ASSERT_TRUE(PlayInFront(screen, engine.GetNextAction(status)));

    ASSERT_TRUE(game.WaitForState(StateIs("screen", "next"), testing_support::kDeadlineMs))
        << game.State()["screens"];
    EXPECT_EQ(game.State()["screens"], "board,board_end_game,marker,next");
    for (const std::string& click : game.Records("click"))
        EXPECT_NE(click.rfind("marker ", 0), 0u) << click;
}

} // namespace
