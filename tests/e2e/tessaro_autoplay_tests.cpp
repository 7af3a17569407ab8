// Tessaro.exe playing the practice game on its own: whole games through every screen, each
// move the solver's best for the board the game holds, and the ways auto-play stops; what the
// dialog says is read from the screen's pixels.
#include "child_process.h"
#include "dialog_face.h"
#include "play_hint.h"
#include "practice_game_fixture.h"
#include "practice_game_process.h"
#include "program_settings.h"
#include "user_press.h"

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

// The settings keys as the settings file holds them.
constexpr ProgramSetting kFastPlay{"SPEED", "PlaySpeed:", "1"};
constexpr ProgramSetting kPlayAgain{"AUTO-PLAY", "AlwaysPlayAgain:", "1"};
constexpr ProgramSetting kStopAtTheEnd{"AUTO-PLAY", "AlwaysPlayAgain:", "0"};
// No play-time limit: with one, the program would always play again.
constexpr ProgramSetting kNoTimeLimit{"AUTO-PLAY", "PlayTime:", "6"};

const std::initializer_list<std::string> kPlaying = {"Playing...", "Thinking..."};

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

// Tessaro.exe with its dialog in the bottom-right corner, read from the screen.
class TessaroAutoPlay : public testing_support::ProcessStateTest {
  protected:
    // Writes the settings and starts the program; false when the settings were not written or
    // its dialog did not come or could not be placed.
    [[nodiscard]] bool Start(std::initializer_list<ProgramSetting> settings)
    {
        settings_ = std::make_unique<ProgramSettings>(settings);
        if (!settings_->Written())
            return false;
        tessaro_ = std::make_unique<ChildProcess>(ProgramFolder() + "Tessaro.exe", "");
        dialog_ = PlacedDialog(*tessaro_);
        if (dialog_ == nullptr)
            return false;
        face_ = std::make_unique<DialogFace>(dialog_);
        return true;
    }
    [[nodiscard]] bool Press(int button) const { return face_->Press(button); }
    [[nodiscard]] std::string Status(std::initializer_list<std::string> texts, DWORD timeoutMs) const
    {
        return face_->WaitForText(kStatusSlot, texts, timeoutMs);
    }
    // Presses AutoPlay and waits until the dialog says that it plays.
    [[nodiscard]] bool StartAutoPlay() const
    {
        return !Status({"Monitoring game..."}, 30000).empty() && Press(IDC_AUTOPLAY) &&
               !Status(kPlaying, kDeadlineMs).empty();
    }
    // Sends the AutoPlay button's command, as its click does, without moving the pointer: a click
    // of the test's while the program plays could cross the program's own clicks, which move
    // the pointer to the game's cells and press wherever it is then.
    void CommandAutoPlay() const
    {
        PostMessageA(dialog_, WM_COMMAND, MAKEWPARAM(IDC_AUTOPLAY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog_, IDC_AUTOPLAY)));
    }
    // Presses AutoPlay and waits until the program has played a swap in the game.
    [[nodiscard]] bool AutoPlaysASwap(const PracticeGameProcess& game) const
    {
        return StartAutoPlay() && game.WaitForState(StateIsNot("swaps", "0"), 30000);
    }

    // The settings go back only once the program has ended.
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<ChildProcess> tessaro_;
    HWND dialog_ = nullptr;
    std::unique_ptr<DialogFace> face_;
};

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
    int buttons = 0;
    for (const std::string& click : game.Records("click")) {
        const std::vector<std::string> words = SplitWords(click); // screen x y target
        ASSERT_EQ(words.size(), 4u) << click;
        if (words[0] == "board")
            EXPECT_EQ(words[3].rfind("cell:", 0), 0u) << click;
        else
            EXPECT_EQ(words[3], "button") << click;
        buttons += words[3] == "button";
    }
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

// The user presses the primary button once, at a chosen moment of a move, and holds it still
// (away from the AutoPlay button): auto-play stops at the first round 3 s or more after the
// press, and no press or release of the program's reaches the game while the button is held.
// The program's own release in the middle of a move must not erase the hold.
TEST_F(TessaroAutoPlay, HoldingTheMouseButtonStillForThreeSecondsStopsAutoPlayWhereverInAMoveItBegins)
{
    ASSERT_TRUE(Start({kFastPlay, kPlayAgain, kNoTimeLimit}));
    PracticeGameProcess game(51, 40);
    ASSERT_TRUE(game.Started());

    // The held-still time, and a round of auto-play at PlaySpeed 1: the timer's 301 ms and the
    // round's own work (reading the screen, the hand-over to the solver), which a busy machine
    // stretches.
    constexpr DWORD kHoldMs = 3000;
    constexpr DWORD kRoundMs = 301 + 150;
    // A move: the first cell's press and release, 100 ms until the pointer's return, 25 ms, the
    // move to the second cell, 150 ms, its press and release.
    const UserPress::Moment moments[] = {
        {"before a round, after a whole move", WM_LBUTTONUP, 2, 200},
        {"right after the first cell's release", WM_LBUTTONUP, 1, 0},
        {"in the wait between the cells", WM_LBUTTONUP, 1, 150},
        {"while the first cell is pressed", WM_LBUTTONDOWN, 1, 0},
        {"while the second cell is pressed", WM_LBUTTONDOWN, 2, 0},
    };
    constexpr int kTimesEach = 2;
    // Where the pointer rests between the program's clicks (they put it back): a point of the
    // game's page where a press does nothing.
    POINT rest = game.WindowPointOfView(PracticeGameProcess::kQuietViewPoint);
    RECT top{};
    GetWindowRect(game.top(), &top);
    rest = {rest.x + top.left, rest.y + top.top};

    for (int time = 0; time < kTimesEach; ++time) {
        for (const UserPress::Moment& moment : moments) {
            SCOPED_TRACE(moment.name);
            ASSERT_FALSE(Status({"Monitoring game..."}, 30000).empty());
            const std::size_t buttonsBefore = game.Records("button").size();
            // The program's clicks put the pointer back where it rests now. (SetCursorPos: under
            // Wine a move sent as input was seen undone by the program's own SetCursorPos.)
            SetCursorPos(rest.x, rest.y);
            UserPress user(moment);
            ASSERT_TRUE(user.Watching());
            user.Arm();
            // Started by the button's command: the pointer stays where it rests, and every
            // marked input from here on is the program's.
            CommandAutoPlay();
            ASSERT_TRUE(face_->WaitForButtonFace(IDC_AUTOPLAY, {IDB_STOP_NORMAL, IDB_STOP_HOVER}, kDeadlineMs));
            ASSERT_FALSE(Status(kPlaying, kDeadlineMs).empty());
            ASSERT_TRUE(testing_support::PumpUntil([&] { return user.PressedAt().has_value(); }, 60000))
                << "the program made no such move";
            const DWORD pressedAt = *user.PressedAt();
            POINT pressedOver{};
            GetCursorPos(&pressedOver);
            // What the game saw, for a failure's message.
            const auto gameSaw = [&] {
                std::string seen = "pressed at " + std::to_string(pressedAt) + " over " +
                                   std::to_string(pressedOver.x) + "," + std::to_string(pressedOver.y) +
                                   "; the game's screen " + game.State()["screen"] + ", its buttons:";
                const std::vector<std::string> all = game.Records("button");
                for (std::size_t i = buttonsBefore; i < all.size(); ++i)
                    seen += " [" + all[i] + "]";
                return seen;
            };
            // The stop shows at once on the AutoPlay button, whose face turns back from "Stop".
            const bool stopped = face_->WaitForButtonFace(IDC_AUTOPLAY, {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER},
                                                          kHoldMs + kDeadlineMs);
            const DWORD stoppedMs = GetTickCount() - pressedAt;
            user.Release();
            ASSERT_TRUE(stopped) << "auto-play went on for " << stoppedMs << " ms of the hold; " << gameSaw();
            EXPECT_GE(stoppedMs, kHoldMs);
            EXPECT_LE(stoppedMs, kHoldMs + 2 * kRoundMs);
            EXPECT_EQ(Status({"Monitoring game..."}, kDeadlineMs), "Monitoring game...");

            // The game's log of left-button events from this run on, "down|up TIME EXTRA" with
            // the time the input was sent: none of the program's was sent after the user's press
            // and before the release. (The game may take one of the program's sent just before
            // the press after it: input from two processes is queued in the order the hooks let
            // it through.)
            std::vector<std::vector<std::string>> events;
            ASSERT_TRUE(game.WaitForState(
                [&](const auto&) {
                    events.clear();
                    const std::vector<std::string> all = game.Records("button");
                    for (std::size_t i = buttonsBefore; i < all.size(); ++i)
                        events.push_back(SplitWords(all[i]));
                    return std::any_of(events.begin(), events.end(), [](const std::vector<std::string>& e) {
                        return e.size() == 3 && e[0] == "up" && e[2] == "0x0";
                    });
                },
                kDeadlineMs))
                << "the user's release did not reach the game; " << gameSaw();
            const auto sentAt = [](const std::vector<std::string>& event) {
                return static_cast<DWORD>(std::strtoul(event[1].c_str(), nullptr, 10));
            };
            std::vector<DWORD> usersPresses, usersReleases;
            for (const std::vector<std::string>& event : events) {
                ASSERT_EQ(event.size(), 3u);
                if (event[2] == "0x0")
                    (event[0] == "down" ? usersPresses : usersReleases).push_back(sentAt(event));
            }
            ASSERT_EQ(usersPresses.size(), 1u) << "the user's one press reached the game; " << gameSaw();
            ASSERT_EQ(usersReleases.size(), 1u) << gameSaw();
            std::string before = "nothing"; // the program's last input sent before the user's press
            for (const std::vector<std::string>& event : events) {
                if (event[2] == "0x0")
                    continue;
                const DWORD sent = sentAt(event);
                if (static_cast<LONG>(sent - usersPresses[0]) > 0 && static_cast<LONG>(usersReleases[0] - sent) >= 0)
                    ADD_FAILURE() << "the program's " << event[0] << " came " << sent - usersPresses[0]
                                  << " ms into the hold; " << gameSaw();
                else if (static_cast<LONG>(usersPresses[0] - sent) >= 0)
                    before = "its " + event[0];
            }
            std::printf("[   INFO   ] %s: the user's press came after %s; auto-play stopped %lu ms after it\n",
                        moment.name, before.c_str(), static_cast<unsigned long>(stoppedMs));
        }
    }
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
