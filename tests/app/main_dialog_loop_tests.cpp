// The main loop through the dialog's own handlers: the period of every timer it arms, and the
// branches of the hint, monitoring and auto-play steps on game screens the reader recognises.
#include "main_dialog_under_test.h"

#include "state/app_state.h"
#include "app/tray_icon.h"
#include "imaging/gdi_handles.h"
#include "tests/framework/pixels.h"
#include "resources/resource_ids.h"
#include "screen/screen_state.h"
#include "screen/screen_texts.h"
#include "solver/solver_state.h"
#include "tests/screen/word_backdrop.h"
#include "tests/support/test_window.h"
#include "tray_call_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// --- the periods ---

struct TimerCase {
    const char* why;
    std::function<void(MainDialog&)> trigger; // none: what the dialog armed as it started
    UINT_PTR id;
    UINT periodMs;
};

// Every timer the dialog arms, with the id and period the loop's description gives it. The
// cases run in order in one dialog: auto-play is started half-way and stopped again.
TEST_F(MainDialogTest, EveryTimerIsArmedWithItsPeriod)
{
    ShownGame game;
    ASSERT_TRUE(game.shown);
    TestWindow other("TessaroOtherApp", RECT{520, 560, 700, 640});
    const auto playSpeed = [](int speed) {
        return [speed](MainDialog& d) {
            PlaySpeed = speed;
            d.StepDone = false; // a step waits for the solver: the event only arms the next
            d.OnTimer(105);
        };
    };
    const auto playTime = [](int choice) {
        return [choice](MainDialog& d) {
            PlayTime = choice;
            d.SetPlayTimeTimer();
        };
    };
    const auto inFront = [](HWND window) {
        return [window](MainDialog& d) {
            SetForegroundWindow(window);
            ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; }));
            d.OnTimer(109);
        };
    };
    const TimerCase cases[] = {
        {"monitoring starts with the dialog", nullptr, 104, 500},
        {"the clock may show one minute after the start", nullptr, 108, 60000},
        {"monitoring goes on after each event", [](MainDialog& d) { d.OnTimer(104); }, 104, 500},
        {"minimising to the tray hides the window after a moment",
         [](MainDialog& d) {
             MinimizeToTray = true;
             SendMessageA(d.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
             d.StopTimer(103);
             ShowWindow(d.Window(), SW_RESTORE);
         },
         103, 100},
        {"auto-play's first round",
         [](MainDialog& d) {
             PlayTime = 0;
             d.OnAutoPlay();
         },
         105, 500},
        {"the elapsed clock while auto-play runs", nullptr, 107, 1000},
        {"keeping the game in front while auto-play runs", nullptr, 109, 500},
        {"a play time of one hour", nullptr, 106, 3600000},
        {"the next round at PlaySpeed 7", playSpeed(7), 105, 7 * 301},
        {"the next round at PlaySpeed 1", playSpeed(1), 105, 301},
        {"the next round at PlaySpeed 10", playSpeed(10), 105, 3010},
        {"the next round once the solver's wait ends",
         [](MainDialog& d) {
             PlaySpeed = 4;
             d.StepDone = false;
             d.OnTimer(112);
         },
         105, 1204},
        {"a play time of two hours", playTime(1), 106, 7200000},
        {"a play time of four hours", playTime(2), 106, 14400000},
        {"a play time of eight hours", playTime(3), 106, 28800000},
        {"a play time of sixteen hours", playTime(4), 106, 57600000},
        {"a play time of a day", playTime(5), 106, 86400000},
        {"the game is in front: look again soon", inFront(game.scene.window()), 109, 500},
        {"the game lost the front: wait before bringing it back", inFront(other.handle()), 109, 3000},
        {"brought back after the wait: look again soon", [](MainDialog& d) { d.OnTimer(109); }, 109, 500},
        {"Show Hint waits for the solver",
         [](MainDialog& d) {
             d.OnAutoPlay(); // stop: Show Hint works only while auto-play does not run
             ASSERT_TRUE(PumpUntil([] { return EngineThinking.load() == 0; })); // no real search runs
             EngineThinking.store(1);
             d.OnShowHint();
             EngineThinking.store(0);
             d.StopTimer(110);
         },
         110, 20},
        {"an auto-play round waits for the solver",
         [](MainDialog& d) {
             ASSERT_TRUE(PumpUntil([] { return EngineThinking.load() == 0; }));
             EngineThinking.store(1);
             d.AutoPlayStep();
             EngineThinking.store(0);
             d.StopTimer(112);
         },
         112, 20},
    };

    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        ASSERT_TRUE(LocateTheGame(d));
        const std::vector<TimerCall> atStart = d.timerCalls;
        std::vector<TimerCall> lastTrigger = atStart;
        for (const TimerCase& c : cases) {
            if (c.trigger) {
                d.timerCalls.clear();
                c.trigger(d);
                lastTrigger = d.timerCalls;
                // The real timers stay quiet: only the handlers the cases call run.
                for (UINT_PTR id = 103; id <= 112; ++id)
                    d.StopTimer(id);
            }
            d.timerCalls = lastTrigger;
            EXPECT_EQ(d.LastArmed(c.id), std::optional<UINT>(c.periodMs)) << c.why;
        }
    });
    EngineThinking.store(0);
}

// --- the game beside the dialog ---

// A screen that carries words: the next level, the action buttons.
struct WordScreen {
    WORD id;
    const ScreenTextReading* reading;
    const char* words;
};
const WordScreen kNextScreen{180, &NextTextTest.reading, "nxt"};          // slots 8 and 11
const WordScreen kActionScreen{171, &ActionButtonTextTest.reading, "pa"}; // slot 0

// Runs `body` in a fresh dialog beside a game window whose area it has located: a pop-up panel
// with nothing to click, or `words` when given.
void RunBesideALocatedGame(const std::function<void(MainDialog&)>& body, const WordScreen* words = nullptr)
{
    ResetProcessState();
    CxImage backdrop;
    std::optional<ShownGame> game;
    if (words != nullptr) {
        const POINT at{500, 300};
        FillBackdrop(backdrop, TemplateScene::kSize, RGB(15, 25, 60));
        PaintTestWords(backdrop, *words->reading, TemplateHit(words->id, at), words->words);
        game.emplace(std::vector<PastedTemplate>{{words->id, at}}, &backdrop);
    } else {
        game.emplace();
    }
    ASSERT_TRUE(game->shown);
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        ASSERT_TRUE(LocateTheGame(d));
        body(d);
    });
}

// --- Show Hint ---

// "Show Hint" while the solver searches waits for it, then shows the move it found; a search
// that ends without a move shows nothing.
TEST_F(MainDialogTest, ShowHintShowsTheMoveOnceTheSolverHasFoundIt)
{
    const struct {
        POINT move;
        bool shown;
    } cases[] = {{{300, 200}, true}, {{-1, -1}, false}};
    for (const auto& c : cases) {
        RunBesideALocatedGame([&](MainDialog& d) {
            EngineThinking.store(1); // a search runs
            NewHints = 0;
            d.timerCalls.clear();
            d.OnShowHint();
            EXPECT_EQ(d.LastArmed(110), std::optional<UINT>(20));
            EXPECT_EQ(NewHints, 0) << "nothing shown while the solver searches";

            MovePoints[0].Store(c.move);
            MovePoints[1].Store({c.move.x + 71, c.move.y});
            EngineThinking.store(0); // the search ends
            ASSERT_TRUE(testing_support::PumpUntilTimerRan(d.Window(), 110, 1));
            EXPECT_EQ(d.LastArmed(110), std::nullopt) << "the wait ends with the search";
            EXPECT_EQ(NewHints, c.shown ? 1 : 0) << c.move.x;
            EXPECT_EQ(d.Display.HintPoints[0].x >= 0, c.shown) << c.move.x;
        });
    }
}

// --- monitoring and auto-play rounds ---

TEST_F(MainDialogTest, MonitoringHintsOnlyWhenAlwaysHintIsOn)
{
    for (const bool alwaysHint : {true, false}) {
        RunBesideALocatedGame(
            [&](MainDialog& d) {
                AlwaysHint = alwaysHint;
                NewHints = 0;
                d.MonitorStep();
                // In both: the screen is read, the finished level counted, the status shown.
                EXPECT_EQ(d.Display.StatusString, "........X..X...") << alwaysHint;
                EXPECT_EQ(GamesPlayed, 1) << alwaysHint;
                EXPECT_EQ(d.Text(TXT_GAMES), "Games: 1") << alwaysHint;
                // Only with AlwaysHint is the solver asked and its answer, the next button, shown.
                EXPECT_EQ(NewHints, alwaysHint ? 1 : 0) << alwaysHint;
                EXPECT_EQ(d.Display.HintPoints[0].x >= 0, alwaysHint) << alwaysHint;
                EXPECT_EQ(d.Text(TXT_STATUS), "Monitoring game...") << alwaysHint;
            },
            &kNextScreen);
    }
}

TEST_F(MainDialogTest, AnEndOfGameScreenStopsAutoPlayUnlessItPlaysAgain)
{
    const struct {
        const char* why;
        WordScreen screen;
        bool playAgain;
        bool stops;
        int games;
    } cases[] = {
        {"a finished level", kNextScreen, false, true, 1},
        {"the action buttons", kActionScreen, false, true, 0},
        {"a finished level, playing again", kNextScreen, true, false, 1},
    };
    for (const auto& c : cases) {
        RunBesideALocatedGame(
            [&](MainDialog& d) {
                d.OnAutoPlay();
                ASSERT_TRUE(Playing) << c.why;
                AlwaysPlayAgain = c.playAgain;
                d.AutoPlayStep();
                EXPECT_EQ(Playing, !c.stops) << c.why;
                EXPECT_EQ(d.TimerArmed(105), !c.stops) << c.why;
                // The round counts the finished level before it decides.
                EXPECT_EQ(GamesPlayed, c.games) << c.why;
                EXPECT_EQ(d.Text(TXT_GAMES), "Games: " + std::to_string(c.games)) << c.why;
                if (Playing)
                    d.OnAutoPlay();
            },
            &c.screen);
    }
}

// A one-move run ("Play Hint") ends after the round that played its action, whether the
// action came at once (a pop-up's button) or after the solver's wait (a move).
TEST_F(MainDialogTest, AOneMoveRunEndsAfterItsAction)
{
    RunBesideALocatedGame(
        [](MainDialog& d) {
            AlwaysPlayAgain = false; // a one-move run ignores the end of the game
            d.OnPlayHint();
            ASSERT_TRUE(Playing);
            ASSERT_TRUE(OneShot);
            d.AutoPlayStep();
            EXPECT_FALSE(Playing) << "the round played the next button";
            EXPECT_FALSE(OneShot);
            EXPECT_FALSE(d.TimerArmed(105));
            EXPECT_TRUE(d.StepDone);
        },
        &kNextScreen);
    RunBesideALocatedGame([](MainDialog& d) {
        d.OnPlayHint();
        ASSERT_TRUE(Playing);
        d.StepDone = false; // the round waits for the solver
        MovePoints[0].Store({480, 400});
        MovePoints[1].Store({480, 463});
        d.timerCalls.clear();
        d.OnTimer(112);
        EXPECT_FALSE(Playing) << "the wait played the move";
        EXPECT_FALSE(OneShot);
        EXPECT_TRUE(d.StepDone);
        EXPECT_EQ(d.LastArmed(105), std::nullopt) << "no further round";
    });
}

// An expired play time clears AlwaysPlayAgain; starting or stopping auto-play sets it again
// while a limit is chosen, never with "no limit".
TEST_F(MainDialogTest, StoppingAutoPlayRestoresPlayingAgainAfterAnExpiredPlayTime)
{
    const struct {
        int playTime;
        bool restored;
    } cases[] = {{0, true}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        RunBesideALocatedGame([&](MainDialog& d) {
            d.OnAutoPlay();
            ASSERT_TRUE(Playing);
            PlayTime = c.playTime;
            AlwaysPlayAgain = false;
            d.OnAutoPlay(); // stop
            EXPECT_FALSE(Playing);
            EXPECT_EQ(AlwaysPlayAgain, c.restored) << c.playTime;
        });
    }
}

// --- the board preview, with the board moving in the game window ---

// The centre of the cell in row `row` and column `column` of the board whose anchor (the
// board symbol's centre) is `anchor`, in game-window coordinates.
POINT CellCentreOf(POINT anchor, int row, int column)
{
    return {anchor.x + 122 + 71 * column, anchor.y - 533 + 63 * row};
}

// Where the preview shows game-window point `window` of the board picture: the picture covers
// (ax + 80, ay - 571)..(ax + 734, ay + 9) of the game window, 655 x 581 pixels,
// shown 210 x 160 at (1, 6) of the control, each factor taken in double precision and the
// point cut toward zero.
POINT PreviewPointOf(POINT anchor, POINT window)
{
    const LONG left = anchor.x + 80;
    const LONG top = anchor.y - 571;
    const double xScale = 210.0 / 655.0;
    const double yScale = 160.0 / 581.0;
    return {static_cast<LONG>((window.x - left) * xScale + 1),
            static_cast<LONG>((window.y - top) * yScale + 6)};
}

// What the screen shows of a hint marker at preview point `at`: how many pixels of its ring
// (bitmap 158 drawn 12 pixels up and left of the point, white being transparent) differ, and
// how many of the 3 x 3 pixels round the point, inside the ring, show the cell's colour.
struct MarkerOnScreen {
    int ringDifferences = 0;
    int cellPixels = 0;
    [[nodiscard]] bool OnTheCell() const { return ringDifferences == 0 && cellPixels == 9; }
};
MarkerOnScreen ShownMarker(HWND preview, POINT at, COLORREF cellColour)
{
    RECT control{};
    GetWindowRect(preview, &control);
    const SIZE size{control.right - control.left, control.bottom - control.top};
    const testing_support::Canvas shown(size);
    {
        const imaging_gdi::ScreenDc screen;
        BitBlt(shown.Dc(), 0, 0, size.cx, size.cy, screen.Get(), control.left, control.top, SRCCOPY);
    }
    const testing_support::ResourcePicture marker(IDB_MARKER_HINT);
    MarkerOnScreen result;
    for (int y = 0; y < marker.Size().cy; ++y) {
        for (int x = 0; x < marker.Size().cx; ++x) {
            const COLORREF ring = GetPixel(marker.Dc(), x, y);
            if (ring != RGB(255, 255, 255) && GetPixel(shown.Dc(), at.x - 12 + x, at.y - 12 + y) != ring)
                ++result.ringDifferences;
        }
    }
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            result.cellPixels += GetPixel(shown.Dc(), at.x + dx, at.y + dy) == cellColour ? 1 : 0;
    return result;
}

// The page of the game moves the board within the game window (scrolled, or laid out anew
// when the view is resized back): the board picture's rectangle follows the board, so the
// markers of a hint shown after the move sit on the move's cells in the preview, as the screen
// shows it. The move's two cells carry colours of their own, new at each position, which the
// preview's board picture shows inside the rings (a picture of the board as it was shows others).
TEST_F(MainDialogTest, HintMarkersSitOnTheirCellsAfterTheBoardMovedInTheGameWindow)
{
    const COLORREF magenta = RGB(255, 0, 255), cyan = RGB(0, 255, 255), blue = RGB(0, 0, 255);
    const struct {
        POINT anchor;
        COLORREF firstCell, secondCell;
        const char* why;
    } positions[] = {
        {{40, 600}, magenta, cyan, "where the page first shows the board"},
        {{100, 575}, cyan, magenta, "the page scrolled: the board 60 pixels right and 25 up"},
        {{40, 600}, blue, cyan, "the page back where it was"},
    };
    // The move: two neighbouring cells in the middle of the board.
    constexpr int kRow = 4;
    constexpr int kColumn = 4;
    TemplateScene scene;
    SetWindowTextA(scene.window(), "Match three - Chromium"); // the window search takes titled windows
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        d.KillTimer(IDT_MONITOR); // the test runs the passes
        AlwaysHint = false;       // each hint's markers are drawn on its first paint
        recommend = true;
        ASSERT_TRUE(testing_support::MoveToBottomRight(d.Window()));
        const HWND preview = d.GetDlgItem(IDC_PREVIEW);
        for (const auto& p : positions) {
            const POINT first = CellCentreOf(p.anchor, kRow, kColumn);
            const POINT second = CellCentreOf(p.anchor, kRow, kColumn + 1);
            const auto cellPatch = [](POINT centre, COLORREF colour) {
                return ColourPatch{{centre.x - 12, centre.y - 12, centre.x + 13, centre.y + 13}, colour};
            };
            // The dialog stands aside while the page changes: the scene is on the screen whole
            // only when nothing lies over it.
            ShowWindow(d.Window(), SW_HIDE);
            const bool shown = scene.Show({{IDB_BOARD_SYMBOL, {p.anchor.x - 8, p.anchor.y - 8}}},
                                          {cellPatch(first, p.firstCell), cellPatch(second, p.secondCell)});
            ShowWindow(d.Window(), SW_SHOWNOACTIVATE);
            SetWindowPos(d.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            ASSERT_TRUE(shown) << p.why;
            ASSERT_TRUE(testing_support::WaitUntilScreenShows(d.Window())) << p.why;
            ASSERT_TRUE(LocateTheGame(d)) << p.why;
            ASSERT_EQ(d.Screen.GameAreaAnchor.x, p.anchor.x) << p.why;
            ASSERT_EQ(d.Screen.GameAreaAnchor.y, p.anchor.y) << p.why;

            // "Show Hint" while the solver searches; the search then finds the move.
            EngineThinking.store(1);
            d.OnShowHint();
            MovePoints[0].Store(first);
            MovePoints[1].Store(second);
            EngineThinking.store(0);
            ASSERT_TRUE(testing_support::PumpUntilTimerRan(d.Window(), IDT_HINT_WAIT, 1)) << p.why;

            const POINT firstAt = PreviewPointOf(p.anchor, first);
            const POINT secondAt = PreviewPointOf(p.anchor, second);
            MarkerOnScreen onFirst, onSecond;
            EXPECT_TRUE(PumpUntil(
                [&] {
                    onFirst = ShownMarker(preview, firstAt, p.firstCell);
                    onSecond = ShownMarker(preview, secondAt, p.secondCell);
                    return onFirst.OnTheCell() && onSecond.OnTheCell();
                },
                5000))
                << p.why << ": at (" << firstAt.x << ", " << firstAt.y << ") " << onFirst.ringDifferences
                << " pixels of the ring differ, " << onFirst.cellPixels << " of 9 show the cell; at ("
                << secondAt.x << ", " << secondAt.y << ") " << onSecond.ringDifferences << " and "
                << onSecond.cellPixels << "; the board picture covers (" << BoardSnapshotRect.left << ", "
                << BoardSnapshotRect.top << ")..(" << BoardSnapshotRect.right << ", "
                << BoardSnapshotRect.bottom << ")";
        }
    });
}

TEST_F(MainDialogTest, MinimisingIntoTheTrayAddsTheIcon)
{
    const testing_support::TrayCallRecorder recorder;
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        MinimizeToTray = true;
        SendMessageA(d.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(d.Window()); }));
        const auto& calls = testing_support::TrayCallRecorder::Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_ADD));
        EXPECT_EQ(calls[0].data, &TrayIconData);
        EXPECT_EQ(calls[0].data->uID, 1u);
        EXPECT_EQ(d.LastArmed(103), std::nullopt) << "once";
        ShowWindow(d.Window(), SW_RESTORE);
    });
}

} // namespace
