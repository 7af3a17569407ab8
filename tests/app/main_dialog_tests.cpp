// The main dialog under Wine: start-up, the timer loop with real timers, the steps that need
// no located game, and the user override with real mouse input.
#include "main_dialog_under_test.h"
#include "app/tray_icon.h"
#include "state/app_state.h"
#include "state/settings_file.h"
#include "resources/resource_ids.h"
#include "resources/template_ids.h"
#include "screen/screen_state.h"
#include "tests/screen/click_recorder.h"
#include "tests/screen/template_scene.h"
#include "tests/support/mouse_input.h"
#include "tests/support/process_state.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using testing_support::BrowserStandIn;
using testing_support::ClickRecorder;
using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

RECT ClientRectOf(HWND child, HWND parent)
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SIZE IconSize(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return SIZE{0, 0};
    BITMAP bitmap{};
    GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

// --- start-up ---

TEST_F(MainDialogTest, StartUpLeavesTheDialogMonitoring)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        const HWND window = d.Window();
        EXPECT_EQ(d.Text(TXT_GAMES), "Games: 0");
        EXPECT_TRUE(d.StepDone);
        EXPECT_FALSE(d.ClockEnabled);
        EXPECT_EQ(MainWindowHandle, window);

        // The tray icon is described, not added yet.
        EXPECT_EQ(TrayIconData.hWnd, window);
        EXPECT_EQ(TrayIconData.uID, 1u);
        EXPECT_EQ(TrayIconData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(TrayIconData.uCallbackMessage, 0x419u);
        EXPECT_EQ(TrayIconData.hIcon, d.Icon);
        EXPECT_STREQ(TrayIconData.szTip, "Tessaro");
        EXPECT_NE(d.Icon, nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0)), d.Icon);

        // The sound buttons' icons, 16 x 16.
        for (const HICON icon : {PlayIcon, BrowseIcon}) {
            const SIZE size = IconSize(icon);
            EXPECT_EQ(size.cx, 16);
            EXPECT_EQ(size.cy, 16);
        }

        // The buttons in client pixels, 106 x 32.
        const struct {
            int id, x, y;
        } buttons[] = {{IDC_SHOWHINT, 5, 235},
                       {IDC_PLAYHINT, 5, 269},
                       {IDC_AUTOPLAY, 114, 235},
                       {IDC_COLLAPSE, 114, 269}};
        for (const auto& b : buttons) {
            const RECT r = ClientRectOf(d.GetDlgItem(b.id), window);
            EXPECT_EQ(r.left, b.x) << b.id;
            EXPECT_EQ(r.top, b.y) << b.id;
            EXPECT_EQ(r.right - r.left, 106) << b.id;
            EXPECT_EQ(r.bottom - r.top, 32) << b.id;
        }
        // The preview is attached to its control.
        EXPECT_EQ(d.Display.GetSafeHwnd(), d.GetDlgItem(IDC_PREVIEW));

        // Monitoring runs; the clock may not show during the first minute.
        EXPECT_TRUE(d.TimerArmed(IDT_MONITOR));
        EXPECT_TRUE(d.TimerArmed(IDT_CLOCK_START));
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY));
    });
}

// Template 102 (151 x 202 dialog units of "MS Sans Serif" 8) comes out exactly as large as the
// 227 x 328 skin: no strip beside it, no part of it cut off.
TEST_F(MainDialogTest, ClientAreaIsTheSkinsSize)
{
    MainDialog dialog;
    RECT client{};
    dialog.RunScript([&](MainDialog& d) { ::GetClientRect(d.Window(), &client); });
    EXPECT_EQ(client.right - client.left, 227);
    EXPECT_EQ(client.bottom - client.top, 328);
}

TEST_F(MainDialogTest, AlwaysOnTopSettingChoosesTheZOrder)
{
    const struct {
        const char* value;
        bool topmost;
    } cases[] = {{"1", true}, {"0", false}};
    for (const auto& c : cases) {
        ScopedSetting setting("GENERAL", "AlwaysOnTop:", c.value);
        bool topmost = !c.topmost;
        MainDialog dialog;
        dialog.RunScript(
            [&](MainDialog& d) { topmost = (GetWindowLongA(d.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; });
        EXPECT_EQ(topmost, c.topmost) << c.value;
    }
}

TEST_F(MainDialogTest, HighDpiScreensEnlargeTheWindowAndThePreview)
{
    const struct {
        int dpi;
        bool resized;
        SIZE window;
    } cases[] = {
        {96, false, {}},
        {120, true, {233, 387}},
        {144, true, {233, 396}},
        {192, true, {233, 455}},
    };
    for (const auto& c : cases) {
        MainDialog dialog;
        dialog.RunScript([&](MainDialog& d) {
            RECT before{};
            GetWindowRect(d.Window(), &before);
            const RECT previewBefore = ClientRectOf(d.GetDlgItem(IDC_PREVIEW), d.Window());
            d.LayOutForDpi(c.dpi, c.dpi);
            RECT after{};
            GetWindowRect(d.Window(), &after);
            const RECT preview = ClientRectOf(d.GetDlgItem(IDC_PREVIEW), d.Window());
            EXPECT_EQ(after.left, before.left) << c.dpi; // the position is kept
            EXPECT_EQ(after.top, before.top) << c.dpi;
            if (c.resized) {
                EXPECT_EQ(after.right - after.left, c.window.cx) << c.dpi;
                EXPECT_EQ(after.bottom - after.top, c.window.cy) << c.dpi;
                EXPECT_EQ(preview.left, 8);
                EXPECT_EQ(preview.top, 11);
                EXPECT_EQ(preview.right - preview.left, 220);
                EXPECT_EQ(preview.bottom - preview.top, 180);
            } else {
                EXPECT_EQ(after.right - after.left, before.right - before.left);
                EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
                EXPECT_EQ(preview.left, previewBefore.left);
                EXPECT_EQ(preview.right, previewBefore.right);
            }
        });
    }
}

TEST_F(MainDialogTest, StartSoundIsResolvedBesideTheProgram)
{
    const std::string folder = GetModuleDirectory();
    const struct {
        const char* playOnStart;
        const char* file;
        std::string expected;
    } cases[] = {
        {"1", "ding.wav", folder + "\\ding.wav"},
        {"1", "sounds\\ding.wav", folder + "\\sounds\\ding.wav"},
        {"1", "E:\\media\\ding.wav", "E:\\media\\ding.wav"},
        {"1", "", ""}, // an empty name plays nothing
        {"0", "ding.wav", ""},
    };
    for (const auto& c : cases) {
        ScopedSetting play("SOUND", "PlaySoundOnStart2:", c.playOnStart);
        ScopedSetting file("SOUND", "SoundFile:", c.file);
        CBaseTemplateDlg::LoadSettings();
        EXPECT_EQ(CBaseTemplateDlg::StartSoundPath(), c.expected) << c.playOnStart << " " << c.file;
    }
    CBaseTemplateDlg::LoadSettings();
}

// --- timers ---

TEST_F(MainDialogTest, MonitoringWithoutAGameSaysSoAndBugReportWindowPausesIt)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        // The real 500 ms timer: no browser with the game exists in the test desktop.
        EXPECT_TRUE(PumpUntil([&] { return d.Text(TXT_STATUS) == "Game Not Found"; }));

        // While the support library's bug-report window is open nothing is read or written.
        TestWindow bugReport("libBRDlg", RECT{600, 400, 700, 460});
        SetWindowTextA(bugReport.handle(), "Send Bug Report");
        d.SetText(TXT_STATUS, "unchanged", TRUE);
        d.OnTimer(IDT_MONITOR);
        EXPECT_EQ(d.Text(TXT_STATUS), "unchanged");
        EXPECT_TRUE(d.TimerArmed(IDT_MONITOR)); // armed again in every case
    });
}

TEST_F(MainDialogTest, MonitorStepWhilePlayingOnlySetsTheStatus)
{
    const struct {
        bool thinking;
        const char* text;
    } cases[] = {{false, "Playing..."}, {true, "Thinking..."}};
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        Playing = true;
        for (const auto& c : cases) {
            EngineThinking.store(c.thinking ? 1 : 0);
            d.MonitorStep();
            EXPECT_EQ(d.Text(TXT_STATUS), c.text);
        }
        EngineThinking.store(0);
        Playing = false;
    });
}

TEST_F(MainDialogTest, AutoPlayWithoutAGameChangesNothing)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        d.OnAutoPlay();
        EXPECT_FALSE(Playing);
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY));
        EXPECT_FALSE(d.TimerArmed(IDT_CLOCK));
        EXPECT_FALSE(d.TimerArmed(IDT_KEEP_FOREGROUND));
        EXPECT_TRUE(d.PlayHintButton.IsWindowEnabled());
    });
}

TEST_F(MainDialogTest, PlayHintWhoseStartFailsLeavesNoOneShotBehind)
{
    // A browser window whose page shows no game: the game area was known, but locating it
    // again fails.
    TestWindow game("Chrome_WidgetWin_1", RECT{500, 100, 900, 500});
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        d.Screen.gameWindow = game.handle();
        d.Screen.GameAreaAnchor = POINT{10, 10};
        d.OnPlayHint();
        EXPECT_FALSE(Playing);
        EXPECT_FALSE(OneShot);
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY));
        d.Screen.gameWindow = nullptr;
    });
}

TEST_F(MainDialogTest, StartingAutoPlayArmsItsTimersAndStoppingEndsThem)
{
    const struct {
        const char* why;
        bool viaPlayHint;
        LONG cursorMovedUp;
    } cases[] = {
        {"AutoPlay moves the cursor up off its button", false, 25},
        {"Play Hint leaves the cursor where it is", true, 0},
    };
    for (const auto& c : cases) {
        ShownGame game;
        ASSERT_TRUE(game.shown);
        MainDialog dialog;
        dialog.RunScript([&](MainDialog& d) {
            ASSERT_TRUE(LocateTheGame(d)) << c.why;
            // A play-time limit that has run out before.
            PlayTime = 2;
            AlwaysPlayAgain = false;
            SetCursorPos(600, 600);
            if (c.viaPlayHint)
                d.OnPlayHint();
            else
                d.OnAutoPlay();

            ASSERT_TRUE(Playing) << c.why;
            EXPECT_EQ(OneShot, c.viaPlayHint) << c.why;
            POINT cursor{};
            GetCursorPos(&cursor);
            EXPECT_EQ(cursor.x, 600) << c.why;
            EXPECT_EQ(cursor.y, 600 - c.cursorMovedUp) << c.why;
            EXPECT_TRUE(AlwaysPlayAgain) << c.why; // restored by the start
            EXPECT_NE(d.PlayStartTime, 0u) << c.why;
            EXPECT_FALSE(d.PlayHintButton.IsWindowEnabled()) << c.why;
            for (const UINT_PTR id : {IDT_AUTOPLAY, IDT_PLAY_TIME, IDT_CLOCK, IDT_KEEP_FOREGROUND})
                EXPECT_TRUE(d.TimerArmed(id)) << c.why << " timer " << id;

            d.OnAutoPlay(); // stop
            EXPECT_FALSE(Playing) << c.why;
            EXPECT_FALSE(OneShot) << c.why;
            EXPECT_TRUE(d.PlayHintButton.IsWindowEnabled()) << c.why;
            for (const UINT_PTR id : {IDT_AUTOPLAY, IDT_PLAY_TIME, IDT_CLOCK, IDT_KEEP_FOREGROUND})
                EXPECT_FALSE(d.TimerArmed(id)) << c.why << " timer " << id;
        });
    }
}

TEST_F(MainDialogTest, AutoPlayStopsWhenTheGameWindowIsGone)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        Playing = true;
        d.StepDone = false; // a step waits for the solver: only the checks run
        d.SetTimer(IDT_CLOCK, 1000);
        d.OnTimer(IDT_AUTOPLAY);
        EXPECT_FALSE(Playing);
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY));
        EXPECT_FALSE(d.TimerArmed(IDT_CLOCK));
    });
}

TEST_F(MainDialogTest, PlayTimeTimerFollowsTheSetting)
{
    const struct {
        int playTime;
        bool armedBefore;
        bool armedAfter;
    } cases[] = {
        {0, false, true}, {5, false, true}, {6, true, false}, {9, true, true}, {9, false, false},
    };
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        const int saved = PlayTime;
        for (const auto& c : cases) {
            d.KillTimer(IDT_PLAY_TIME);
            if (c.armedBefore)
                d.SetTimer(IDT_PLAY_TIME, 100000);
            PlayTime = c.playTime;
            d.SetPlayTimeTimer();
            EXPECT_EQ(d.TimerArmed(IDT_PLAY_TIME), c.armedAfter) << c.playTime;
        }
        PlayTime = saved;
        d.KillTimer(IDT_PLAY_TIME);
    });
}

TEST_F(MainDialogTest, PlayTimeEndClearsPlayAgainOnly)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        AlwaysPlayAgain = true;
        d.SetTimer(IDT_PLAY_TIME, 100000);
        d.OnTimer(IDT_PLAY_TIME);
        EXPECT_FALSE(AlwaysPlayAgain);
        EXPECT_FALSE(d.TimerArmed(IDT_PLAY_TIME));
        AlwaysPlayAgain = true;
    });
}

TEST_F(MainDialogTest, ClockShowsElapsedTimeOnlyAfterItsFirstMinute)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        SYSTEMTIME local{};
        GetLocalTime(&local);
        FILETIME now{};
        SystemTimeToFileTime(&local, &now);
        const ULONGLONG nowTicks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
        constexpr ULONGLONG kSecond = 10000000;
        d.PlayStartTime = nowTicks - kSecond * (25 * 3600 + 10); // 25 hours and 10 seconds ago

        d.OnTimer(IDT_CLOCK);
        EXPECT_EQ(d.Text(TXT_CLOCK), ""); // the first minute: nothing written

        d.OnTimer(IDT_CLOCK_START);
        EXPECT_TRUE(d.ClockEnabled);
        EXPECT_FALSE(d.TimerArmed(IDT_CLOCK_START));
        d.OnTimer(IDT_CLOCK);
        EXPECT_EQ(d.Text(TXT_CLOCK).substr(0, 6), "01:00:"); // a whole day wraps
    });
}

TEST_F(MainDialogTest, SolverWaitPollsUntilTheSearchEnds)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        d.StepDone = false;
        EngineThinking.store(1);
        d.SetTimer(IDT_AUTOPLAY_WAIT, 20);
        ASSERT_TRUE(testing_support::PumpUntilTimerRan(d.Window(), IDT_AUTOPLAY_WAIT, 3));
        EXPECT_FALSE(d.StepDone);
        EXPECT_TRUE(d.TimerArmed(IDT_AUTOPLAY_WAIT)); // still polling
        d.KillTimer(IDT_AUTOPLAY_WAIT);
        d.SetTimer(IDT_AUTOPLAY_WAIT, 20);

        // The search ends without a move: nothing is played, the step is done, and with
        // auto-play stopped no round is armed.
        EngineThinking.store(0);
        EXPECT_TRUE(PumpUntil([&] { return d.StepDone; }));
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY_WAIT));
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY));
    });
}

// A browser with the game area taken as known, in front, that records the clicks it gets.
struct PlantedGame {
    BrowserStandIn browser{"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", RECT{400, 100, 900, 600}};
    ClickRecorder clicks{browser.view()};

    void PlantIn(MainDialog& d)
    {
        // The window search takes only titled windows.
        SetWindowTextA(browser.top(), "Match three - Chromium");
        d.KillTimer(IDT_MONITOR); // it would look for a real game and drop this one
        d.Screen.gameWindow = browser.top();
        d.Screen.GameAreaAnchor = POINT{10, 10};
        SetForegroundWindow(browser.top());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.top(); }));
    }
};

// Playing a found move needs the game itself on the screen (the wait re-reads it first); the
// end-to-end tests cover that. Without a move the run goes on to its next round.
TEST_F(MainDialogTest, SolverWaitWithoutAMoveClicksNothingAndArmsTheNextRound)
{
    PlantedGame game;
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        game.PlantIn(d);
        Playing = true;
        OneShot = true;
        d.StepDone = false;
        d.SetTimer(IDT_AUTOPLAY_WAIT, 20);
        ASSERT_TRUE(PumpUntil([&] { return d.StepDone; }));
        EXPECT_EQ(game.clicks.Count(WM_LBUTTONDOWN), 0);
        EXPECT_TRUE(Playing);
        EXPECT_TRUE(OneShot); // a one-move run ends only after its move or after 3 s
        EXPECT_FALSE(d.TimerArmed(IDT_AUTOPLAY_WAIT));
        EXPECT_TRUE(d.TimerArmed(IDT_AUTOPLAY));
        Playing = false;
        OneShot = false;
    });
}

// The run ends at the first round whose step ends 3000 ms or more after the press. A round
// reads the tick after it began, so every whole step before the last one began before the
// 3000 ms were over, however a busy machine spaces the rounds.
TEST_F(MainDialogTest, OneMoveRunWithoutAnythingToPlayEndsThreeSecondsAfterThePress)
{
    PlantedGame game;
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        game.PlantIn(d);
        // As "Play Hint" leaves it: a one-move run, rounds driven by the real timers. The
        // empty board gives the solver nothing to play.
        Playing = true;
        OneShot = true;
        OneShotStartTick = GetTickCount();
        d.autoPlayRounds.clear();
        d.SetTimer(IDT_AUTOPLAY, 10);
        EXPECT_TRUE(PumpUntil([] { return !Playing; }, 3000 + testing_support::kDeadlineMs)) << "never ended";
        const std::vector<AutoPlayRound>& rounds = d.autoPlayRounds;
        ASSERT_FALSE(rounds.empty());
        const AutoPlayRound& last = rounds.back();
        EXPECT_FALSE(last.playingAfter) << "ended by a round";
        EXPECT_TRUE(last.wholeStep) << "ended by a round's step";
        EXPECT_GE(last.endTick - OneShotStartTick, 3000u) << "never before 3 s";
        const auto late = std::find_if(rounds.begin(), rounds.end() - 1, [](const AutoPlayRound& round) {
            return round.wholeStep && round.startTick - OneShotStartTick >= 3000u;
        });
        EXPECT_TRUE(late == rounds.end() - 1) << "round " << late - rounds.begin() << " came after 3 s";
        EXPECT_FALSE(OneShot);
        EXPECT_TRUE(d.StepDone);
        EXPECT_EQ(game.clicks.Count(WM_LBUTTONDOWN), 0);
        Playing = false;
    });
}

TEST_F(MainDialogTest, FinishedLevelCountsOnceAndShowsTheCount)
{
    MainDialog dialog;
    dialog.RunScript([](MainDialog& d) {
        d.UpdateCounters("...........X...");
        d.UpdateCounters("...........X...");
        EXPECT_EQ(GamesPlayed, 1);
        EXPECT_EQ(d.Text(TXT_GAMES), "Games: 1");
    });
}

TEST_F(MainDialogTest, MinimiseHidesIntoTheTrayOnlyWhenAskedAndOnlyForTheExactCommand)
{
    const struct {
        const char* setting;
        WPARAM command;
        bool hidden;
    } cases[] = {
        {"1", SC_MINIMIZE, true},
        {"0", SC_MINIMIZE, false},
        {"1", SC_MINIMIZE | 2, false}, // minimises too, but is not the exact command
    };
    for (const auto& c : cases) {
        ScopedSetting setting("GENERAL", "MinimizeToTray:", c.setting);
        MainDialog dialog;
        dialog.RunScript([&](MainDialog& d) {
            SendMessageA(d.Window(), WM_SYSCOMMAND, c.command, 0);
            EXPECT_TRUE(IsIconic(d.Window()));
            const bool hidden =
                PumpUntil([&] { return !IsWindowVisible(d.Window()); }, c.hidden ? 2000 : 400);
            EXPECT_EQ(hidden, c.hidden) << c.setting << " " << c.command;
            ShowWindow(d.Window(), SW_RESTORE);
            Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
        });
    }
}

TEST_F(MainDialogTest, KeepForegroundBringsTheGameBackAfterOneWait)
{
    TestWindow game("Chrome_WidgetWin_1", RECT{500, 100, 900, 500});
    TestWindow other("OtherApp", RECT{520, 520, 700, 600});
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        d.KillTimer(IDT_MONITOR); // it would drop the stand-in game window
        d.Screen.gameWindow = game.handle();
        d.Screen.GameAreaAnchor = POINT{10, 10};
        SetForegroundWindow(other.handle());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.handle(); }));

        d.OnTimer(IDT_KEEP_FOREGROUND); // lost: wait 3 s first
        EXPECT_TRUE(d.KeepForeground.Waiting);
        testing_support::PumpPending();
        EXPECT_EQ(GetForegroundWindow(), other.handle());

        d.OnTimer(IDT_KEEP_FOREGROUND); // still lost: brought back
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == game.handle(); }));
        EXPECT_FALSE(d.KeepForeground.Waiting);
        EXPECT_TRUE(d.TimerArmed(IDT_KEEP_FOREGROUND));
        d.KillTimer(IDT_KEEP_FOREGROUND);
        d.Screen.gameWindow = nullptr;
    });
}

// The user presses the primary button in another window and holds it there (dragging): real
// input of the user's, unmarked, sent by this test over a window of its own. While it is held
// the game is not brought to the front, however long the hold and however many events of the
// timer come; once it is released, the game comes back after the one 3000 ms wait.
TEST_F(MainDialogTest, KeepForegroundLeavesTheGameBehindWhileTheUserHoldsTheButton)
{
    TestWindow game("Chrome_WidgetWin_1", RECT{500, 100, 900, 500});
    TestWindow other("TessaroDragTarget", RECT{520, 540, 800, 700});
    ClickRecorder otherGets(other.handle());
    const POINT inOther{660, 620};
    // Releases the button whatever becomes of the test, so that no later test finds it held.
    struct HeldButton {
        bool held = false;
        void Press()
        {
            testing_support::PressLeftButton();
            held = true;
        }
        void Release()
        {
            if (held)
                testing_support::ReleaseLeftButton();
            held = false;
        }
        ~HeldButton() { Release(); }
    } button;

    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        d.KillTimer(IDT_MONITOR); // it would drop the stand-in game window
        d.Screen.gameWindow = game.handle();
        d.Screen.GameAreaAnchor = POINT{10, 10};
        // The game in front, the timer running as auto-play starts it.
        SetForegroundWindow(game.handle());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == game.handle(); }));
        d.SetTimer(IDT_KEEP_FOREGROUND, 500);
        ASSERT_TRUE(testing_support::PumpUntilTimerRan(d.Window(), IDT_KEEP_FOREGROUND, 1));

        // The user presses in the other window, which comes to the front, and holds the button.
        testing_support::MoveMouseTo(inOther);
        ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(inOther) == other.handle(); }));
        button.Press();
        ASSERT_TRUE(PumpUntil([&] { return otherGets.Count(WM_LBUTTONDOWN) == 1; })) << "the press landed";
        SetForegroundWindow(other.handle()); // what a click does, with no window manager to do it
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.handle(); }));

        // Each event re-arms the timer with the period it chose.
        const auto periodsOfEvents = [&] {
            std::vector<UINT> periods;
            for (const TimerCall& call : d.timerCalls)
                if (call.id == IDT_KEEP_FOREGROUND && call.period)
                    periods.push_back(*call.period);
            return periods;
        };
        d.timerCalls.clear();
        const DWORD lost = GetTickCount();
        // Held past the time when the first event's 3000 ms wait would have ended and the event
        // after it would have brought the game back; then a while longer, for the foreground to
        // change, were the game brought forward.
        constexpr DWORD kHoldMs = 500 + 3000 + 500 + 1000;
        bool broughtForward = false;
        std::vector<UINT> whileHeld;
        (void)PumpUntil(
            [&] {
                broughtForward = broughtForward || GetForegroundWindow() == game.handle();
                whileHeld = periodsOfEvents();
                return whileHeld.size() >= 2 && GetTickCount() - lost >= kHoldMs;
            },
            kHoldMs + testing_support::kDeadlineMs);
        ASSERT_FALSE(broughtForward) << "the game came to the front while the button was held";
        EXPECT_EQ(GetForegroundWindow(), other.handle());
        ASSERT_GE(whileHeld.size(), 2u) << "the timer ran";
        const auto looksAgainSoon = [](UINT period) { return period == 500; };
        EXPECT_TRUE(std::all_of(whileHeld.begin(), whileHeld.end(), looksAgainSoon))
            << "every event while held only looks again after 500 ms: no wait begins";

        // Released: the next event begins the 3000 ms wait, the one after it brings the game back.
        d.timerCalls.clear();
        const DWORD released = GetTickCount();
        button.Release();
        ASSERT_TRUE(PumpUntil([&] { return otherGets.Count(WM_LBUTTONUP) == 1; })) << "the release landed";
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == game.handle(); },
                              500 + 3000 + testing_support::kDeadlineMs))
            << "the game came back after the release";
        EXPECT_GE(GetTickCount() - released, 3000u) << "not before the wait";
        // An event that came between the release and its arrival still saw the button held.
        const std::vector<UINT> afterRelease = periodsOfEvents();
        const auto wait = std::find(afterRelease.begin(), afterRelease.end(), 3000u);
        ASSERT_NE(wait, afterRelease.end()) << "an event after the release began the wait";
        EXPECT_TRUE(std::all_of(afterRelease.begin(), wait, looksAgainSoon));
        ASSERT_NE(wait + 1, afterRelease.end());
        EXPECT_EQ(*(wait + 1), 500u) << "the event after the wait brought the game back and looks again soon";

        d.KillTimer(IDT_KEEP_FOREGROUND);
        d.Screen.gameWindow = nullptr;
    });
}

// --- the user override, with real mouse input ---

struct OverrideCase {
    const char* why;
    bool holdButton;
    bool onAutoPlayButton;
    bool stops;
};

class UserOverrideTest : public MainDialogTest, public testing::WithParamInterface<OverrideCase> {};

// The held-still period begins in the first round, between its start and its end. Auto-play
// stops at the first round 3000 ms after that: never before, and at the latest at a round that
// begins 3000 ms after the first one ended, however a busy machine spaces the rounds.
TEST_P(UserOverrideTest, HoldingTheButtonStillForThreeSecondsStopsAutoPlay)
{
    const OverrideCase& c = GetParam();
    TestWindow game("Chrome_WidgetWin_1", RECT{500, 100, 900, 500});
    MainDialog dialog;
    dialog.RunScript([&](MainDialog& d) {
        // Monitoring would look for a real game and drop the stand-in window.
        d.KillTimer(IDT_MONITOR);
        d.Screen.gameWindow = game.handle();
        POINT target{700, 300}; // on the game window
        if (c.onAutoPlayButton) {
            RECT button{};
            GetWindowRect(d.GetDlgItem(IDC_AUTOPLAY), &button);
            target = POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
        }
        SetCursorPos(target.x, target.y);
        // Auto-play running with a step waiting for the solver, so a round only checks.
        Playing = true;
        d.StepDone = false;
        d.autoPlayRounds.clear();
        d.SetTimer(IDT_AUTOPLAY, 50);
        if (c.holdButton)
            testing_support::PressLeftButton();
        const std::vector<AutoPlayRound>& rounds = d.autoPlayRounds;
        const auto sinceFirstRound = [&](const AutoPlayRound& round) {
            return round.startTick - rounds.front().endTick;
        };
        // Until a round has come that must have stopped a held button.
        (void)PumpUntil(
            [&] { return !Playing || (rounds.size() > 1 && sinceFirstRound(rounds.back()) >= 3000); },
            3000 + testing_support::kDeadlineMs);
        const bool stopped = !Playing;
        if (c.holdButton)
            testing_support::ReleaseLeftButton();
        EXPECT_EQ(stopped, c.stops) << c.why;
        ASSERT_GT(rounds.size(), 1u) << c.why;
        if (stopped) {
            EXPECT_FALSE(rounds.back().playingAfter) << c.why << ": stopped by a round";
            EXPECT_GE(rounds.back().endTick - rounds.front().startTick, 3000u)
                << c.why << ": never before the 3 s";
            const auto late =
                std::find_if(rounds.begin() + 1, rounds.end() - 1,
                             [&](const AutoPlayRound& round) { return sinceFirstRound(round) >= 3000u; });
            EXPECT_TRUE(late == rounds.end() - 1)
                << c.why << ": round " << late - rounds.begin() << " came after the 3 s";
        } else {
            EXPECT_GE(sinceFirstRound(rounds.back()), 3000u) << c.why << ": no round came after the 3 s";
        }
        Playing = false;
        d.KillTimer(IDT_AUTOPLAY);
        d.Screen.gameWindow = nullptr;
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, UserOverrideTest,
                         testing::Values(OverrideCase{"held still on the game", true, false, true},
                                         OverrideCase{"held on the AutoPlay button", true, true, false},
                                         OverrideCase{"not held", false, false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

// --- shutdown ---

// Line pieces on every cell, as a misread screen can hand the solver: a full three-ply search
// takes about nine million evaluations, the longest search there is.
Board LineBlastsEverywhere()
{
    Board board = Board::Full();
    for (int k = 0; k < Board::kCells; ++k) {
        board[k].lineBlast = 1;
        board[k].x = 122 + 71 * (k % Board::kSide);
        board[k].y = 67 + 63 * (k / Board::kSide);
    }
    return board;
}

TEST_F(MainDialogTest, ClosingDuringTheLongestSearchReturnsAtOnce)
{
    std::chrono::steady_clock::time_point closing;
    {
        MainDialog dialog;
        dialog.RunScript([&](MainDialog& d) {
            d.KillTimer(IDT_MONITOR); // no game: its rounds would only say so
            // On one thread the whole search takes seconds, so a stall of this thread cannot
            // pass for a search that ran on.
            SearchThreads = 1;
            RecognisedBoard = LineBlastsEverywhere();
            (void)d.MoveEngine.GetNextAction(EmptyScreenStatus);
            ASSERT_TRUE(
                PumpUntil([] { return SearchEvaluations.load(std::memory_order_relaxed) >= 3000; }, 60000));
            closing = std::chrono::steady_clock::now();
            SendMessageA(d.Window(), WM_CLOSE, 0, 0); // the close box
        });
    } // the program's end: the dialog and its engine go away
    const auto waited = std::chrono::steady_clock::now() - closing;
    // Two thirds of the whole search: one stopped at once stays far below that, even when a
    // busy machine holds this thread a while.
    EXPECT_LT(SearchEvaluations.load(), 6000000u) << "the search ran on";
    EXPECT_LT(waited, std::chrono::milliseconds(testing_support::kDeadlineMs)) << "closing waited";
    EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0);
    EXPECT_EQ(MovePoints[0].Load().x, -1) << "the stopped search's move was handed over";
    EXPECT_EQ(MovePoints[1].Load().x, -1);
}

} // namespace
