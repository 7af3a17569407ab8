// The user's hand on the mouse while Tessaro.exe plays the practice game: a button held still
// stops auto-play, and a pointer the user moves away keeps every press of the program's off
// the user's other windows. Each is placed at chosen moments of the program's clicks, timed
// from the program's own (marked) input as a hook of the test sees it.
#include "tessaro_autoplay_fixture.h"
#include "user_press.h"
#include "user_reaction.h"

#include "resources/resource_ids.h"
#include "tests/practice-game/practice_layout.h"
#include "tests/support/message_tap.h"
#include "tests/support/mouse_input.h"
#include "tests/support/test_window.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using testing_support::kDeadlineMs;
using testing_support::PumpUntil;

namespace {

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

            // The game's log of left-button events from this run on, "down|up TIME EXTRA X Y"
            // with the time the input was sent: none of the program's was sent after the user's
            // press and before the release. (The game may take one of the program's sent just before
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
                        return e.size() == 5 && e[0] == "up" && e[2] == "0x0";
                    });
                },
                kDeadlineMs))
                << "the user's release did not reach the game; " << gameSaw();
            const auto sentAt = [](const std::vector<std::string>& event) {
                return static_cast<DWORD>(std::strtoul(event[1].c_str(), nullptr, 10));
            };
            std::vector<DWORD> usersPresses, usersReleases;
            for (const std::vector<std::string>& event : events) {
                ASSERT_EQ(event.size(), 5u);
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

// A window of the user's own program, shown without taking the foreground from the game; it
// counts the button presses it receives.
class UsersOwnWindow {
  public:
    explicit UsersOwnWindow(RECT screenRect)
        : window_("TessaroUsersOwnWindow", screenRect, nullptr, {}, WS_POPUP),
          tap_(window_.handle(), [this](UINT message, WPARAM, LPARAM) {
              presses_ += message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                          message == WM_MBUTTONDOWN || message == WM_LBUTTONDBLCLK;
          })
    {
        ShowWindow(window_.handle(), SW_SHOWNOACTIVATE);
        UpdateWindow(window_.handle());
    }
    // Presses received so far, once the input queued for the window has been dispatched.
    [[nodiscard]] int Presses() const
    {
        testing_support::PumpPending();
        return presses_;
    }

  private:
    testing_support::TestWindow window_;
    int presses_ = 0;
    testing_support::MessageTap tap_; // last: it counts into presses_
};

// The presses that carry the program's mark, as the game logged them: "down TIME EXTRA X Y".
std::vector<std::vector<std::string>> ProgramPresses(const PracticeGameProcess& game)
{
    std::vector<std::vector<std::string>> presses;
    for (const std::string& record : game.Records("button")) {
        std::vector<std::string> words = SplitWords(record);
        if (words.size() == 5 && words[0] == "down" && words[2] != "0x0")
            presses.push_back(std::move(words));
    }
    return presses;
}

bool Near(POINT a, POINT b, LONG slack)
{
    return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
}

std::string Text(POINT p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// While auto-play runs, the user moves the pointer onto a window of their own beside the game
// (not over it) at a chosen moment of the program's clicks, leaves it there for a second and a
// half, and puts it back. That window never receives a press; every press of the program's
// lands where the program moved the pointer, on the game, on a cell or a button; and once the
// pointer rests again, auto-play goes on playing swaps.
TEST_F(TessaroAutoPlay, APressOfTheProgramsLandsWhereItAimedOrNowhereWhileTheUserMovesThePointer)
{
    ASSERT_TRUE(Start({kFastPlay, kPlayAgain, kNoTimeLimit}));
    // Levels of four moves with two pop-ups: the buttons of a level's end come often.
    PracticeGameProcess game(71, 4, {0, 0}, {848, 600}, 2);
    ASSERT_TRUE(game.Started());

    RECT gameRect{};
    GetWindowRect(game.top(), &gameRect);
    const RECT ownRect{gameRect.right + 8, 40, GetSystemMetrics(SM_CXSCREEN) - 8, 400};
    ASSERT_GE(ownRect.right - ownRect.left, 60) << "no room beside the game";
    UsersOwnWindow own(ownRect);
    const POINT onOwn{(ownRect.left + ownRect.right) / 2, (ownRect.top + ownRect.bottom) / 2};

    // The cells' centres on the screen: a move's cell is clicked within 3 pixels of one.
    std::vector<POINT> cells;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            POINT centre = practice_layout::CellCentre(practice_layout::kBoardAnchor, row, column);
            ClientToScreen(game.view(), &centre);
            cells.push_back(centre);
        }
    }
    const auto onCell = [cells](POINT p) {
        return std::any_of(cells.begin(), cells.end(), [&](POINT c) { return Near(p, c, 3); });
    };
    // Where the pointer rests: a point of the game's page where a press does nothing.
    POINT rest = PracticeGameProcess::kQuietViewPoint;
    ClientToScreen(game.view(), &rest);

    using Input = UserReaction::ProgramInput;
    using Log = std::vector<Input>;
    // Rounds of auto-play are at least its 301 ms timer apart; within a move, the second cell
    // follows the pointer's return after 25 ms. A button is pressed right after the move onto
    // it, a cell 150 ms after.
    constexpr DWORD kRoundGapMs = 250;
    constexpr DWORD kButtonPressMs = 60;
    const auto isCellMove = [onCell](const Input& input) {
        return input.message == WM_MOUSEMOVE && onCell(input.point);
    };
    struct Moment {
        const char* name;
        UserReaction::When when;
        int times;
        bool randomDelay;
    };
    const Moment moments[] = {
        {"right after the move to a move's first cell",
         [&](const Log& log, std::size_t) {
             const std::size_t n = log.size();
             return n >= 2 && isCellMove(log[n - 1]) && log[n - 1].time - log[n - 2].time >= kRoundGapMs;
         },
         3, false},
        {"right after the move to a move's second cell",
         [&](const Log& log, std::size_t) {
             const std::size_t n = log.size();
             return n >= 3 && isCellMove(log[n - 1]) && log[n - 2].message == WM_MOUSEMOVE &&
                    log[n - 3].message == WM_LBUTTONUP && log[n - 1].time - log[n - 2].time < kRoundGapMs;
         },
         3, false},
        {"in a button's wait, right after its release",
         [&](const Log& log, std::size_t) {
             const std::size_t n = log.size();
             return n >= 3 && log[n - 1].message == WM_LBUTTONUP && log[n - 2].message == WM_LBUTTONDOWN &&
                    log[n - 3].message == WM_MOUSEMOVE && log[n - 2].time - log[n - 3].time < kButtonPressMs;
         },
         3, false},
        {"at a random moment",
         [](const Log& log, std::size_t since) { return log.size() == since + 1; },
         6, true},
    };
    std::mt19937 random(24);
    std::uniform_int_distribution<DWORD> randomDelayMs(0, 700);
    // How long the pointer stays on the user's window.
    constexpr DWORD kAwayMs = 1500;

    ASSERT_FALSE(Status({"Monitoring game..."}, 30000).empty());
    UserReaction hand;
    ASSERT_TRUE(hand.Watching());
    SetCursorPos(rest.x, rest.y);
    hand.Arm();
    // Started by the button's command: every marked input from here on is the program's.
    CommandAutoPlay();
    ASSERT_TRUE(face_->WaitForButtonFace(IDC_AUTOPLAY, {IDB_STOP_NORMAL, IDB_STOP_HOVER}, kDeadlineMs));

    int tries = 0;
    for (const Moment& moment : moments) {
        for (int time = 0; time < moment.times; ++time) {
            SCOPED_TRACE(moment.name);
            const DWORD delayMs = moment.randomDelay ? randomDelayMs(random) : 0;
            hand.ActAfter(moment.when, delayMs, [&] { testing_support::MoveMouseTo(onOwn); });
            ASSERT_TRUE(PumpUntil([&] { return hand.ActedAt().has_value(); }, 60000))
                << "the program made no such click; the game's screen " << game.State()["screen"];
            const DWORD actedAt = *hand.ActedAt();
            ++tries;
            // The pointer stays there a while: the program's rounds meanwhile start from there.
            (void)PumpUntil([&] { return GetTickCount() - actedAt >= kAwayMs; }, kAwayMs + kDeadlineMs);
            EXPECT_EQ(own.Presses(), 0);
            // Swaps only grow: another count is a further swap.
            const std::string swaps = game.State()["swaps"];
            testing_support::MoveMouseTo(rest);
            ASSERT_TRUE(game.WaitForState(StateIsNot("swaps", swaps), 30000))
                << "auto-play played no swap once the pointer rested again";

            // Where the user's move fell among the program's inputs, for the record.
            const Log log = hand.Log();
            const Input& trigger = log[*hand.Trigger()];
            std::string next = "no input";
            const auto afterTrigger = log.begin() + static_cast<std::ptrdiff_t>(*hand.Trigger()) + 1;
            const auto later = std::find_if(afterTrigger, log.end(), [&](const Input& input) {
                return static_cast<LONG>(input.time - actedAt) >= 0;
            });
            if (later != log.end())
                next = std::string(later->message == WM_LBUTTONDOWN  ? "a press"
                                   : later->message == WM_LBUTTONUP ? "a release"
                                                                    : "a move") +
                       " " + std::to_string(later->time - actedAt) + " ms";
            std::printf("[   INFO   ] %s (+%lu ms): the user's move came %lu ms after the program's input; "
                        "the program's next input after it: %s later\n",
                        moment.name, static_cast<unsigned long>(delayMs),
                        static_cast<unsigned long>(actedAt - trigger.time), next.c_str());
        }
    }
    CommandAutoPlay();
    ASSERT_TRUE(face_->WaitForButtonFace(IDC_AUTOPLAY, {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER}, kDeadlineMs));

    // Every press of the program's, as the hook saw it, lies where the program had moved the
    // pointer just before, on the game's page.
    const Log log = hand.Log();
    RECT page{};
    GetWindowRect(game.view(), &page);
    std::vector<POINT> presses;
    POINT aimedAt{-1, -1};
    for (const Input& input : log) {
        if (input.message == WM_MOUSEMOVE)
            aimedAt = input.point;
        if (input.message != WM_LBUTTONDOWN)
            continue;
        presses.push_back(input.point);
        EXPECT_TRUE(Near(input.point, aimedAt, 2)) << "a press at " << Text(input.point) << ", aimed at "
                                                   << Text(aimedAt);
        EXPECT_TRUE(PtInRect(&page, input.point)) << "a press at " << Text(input.point) << " beside the game";
    }
    ASSERT_FALSE(presses.empty());
    // The game received each of them, in order, at that point, ...
    std::vector<std::vector<std::string>> received;
    ASSERT_TRUE(PumpUntil([&] {
        received = ProgramPresses(game);
        return received.size() >= presses.size();
    })) << received.size() << " of the program's " << presses.size() << " presses reached the game";
    for (std::size_t i = 0; i < presses.size(); ++i)
        EXPECT_EQ(received[i][3] + "," + received[i][4], Text(presses[i])) << "press " << i;
    // ... each on a cell of the board or on the button of a screen, ...
    (void)ExpectEveryClickOnACellOrAButton(game);
    // ... and the user's own window none.
    EXPECT_EQ(own.Presses(), 0);
    std::printf("[   INFO   ] %d moves of the user's; %zu presses of the program's, all on the game where "
                "aimed, %d on the user's window; %d swaps\n",
                tries, presses.size(), own.Presses(), game.StateNumber("swaps"));
}

} // namespace
