// The program's main dialog monitoring the practice game pass after pass: whatever a pass
// makes (captures, snapshots of the board and the buttons, the preview's buffers, the
// solver's worker) it gives back, so a program left monitoring for hours does not grow.
#include "child_process.h"
#include "practice_game_process.h"

#include "app/main_dialog.h"
#include "state/app_state.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/process_handle_count.h"
#include "tests/support/process_state_test.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using testing_support::GdiObjectCount;
using testing_support::ProcessHandleCount;
using testing_support::PumpPending;
using testing_support::PumpUntil;

namespace {

constexpr int kPasses = 1000;
// Before counting: the first passes locate the game and build what lives for the whole run
// (function statics, the first search's worker, the preview's first paint).
constexpr int kWarmUpPasses = 20;

class MonitoringDialog : public ScriptRunner<CBaseTemplateDlg> {
  public:
    using CBaseTemplateDlg::OnTimer;
};

struct Counts {
    DWORD gdiObjects = 0;
    DWORD handles = 0;
};

Counts ProcessCounts()
{
    Counts counts;
    counts.gdiObjects = GdiObjectCount();
    counts.handles = ProcessHandleCount();
    return counts;
}

// One whole monitoring pass as the 500 ms timer runs it (location when needed, analysis,
// status texts), then the preview's paint; true when the pass asked the preview to repaint.
bool MonitoringPass(MonitoringDialog& dialog)
{
    dialog.OnTimer(IDT_MONITOR);
    dialog.KillTimer(IDT_MONITOR); // the test runs the passes, not the timer
    const bool repaintAsked = GetUpdateRect(dialog.Display.GetSafeHwnd(), nullptr, FALSE) != FALSE;
    UpdateWindow(dialog.Display.GetSafeHwnd());
    PumpPending();
    return repaintAsked;
}

// Warms up, then runs the passes between two counts; its assertions end it early, never
// the dialog, which the caller closes.
void RunPassesAndCount(MonitoringDialog& d)
{
    d.KillTimer(IDT_MONITOR);
    // Beside the game, which needs the screen's width (the reader takes only a game window
    // that lies wholly on the screen).
    ASSERT_TRUE(testing_support::MoveToBottomRight(d.GetSafeHwnd()));
    AlwaysHint = true; // every pass asks the engine and draws its hint too

    for (int pass = 0; pass < kWarmUpPasses; ++pass)
        (void)MonitoringPass(d);
    // Locating the game can take more passes on a busy machine: on until one reads its board.
    ASSERT_TRUE(PumpUntil([&] {
        if (ScreenKind == kBoardScreenKind)
            return true;
        (void)MonitoringPass(d);
        return false;
    })) << "the passes see the game's board";
    ASSERT_TRUE(PumpUntil([] { return EngineThinking.load() == 0; }, 30000)) << "the first search ends";
    (void)MonitoringPass(d);

    const Counts before = ProcessCounts();
    ASSERT_GT(before.gdiObjects, 0u);
    ASSERT_GT(before.handles, 0u);
    const auto start = std::chrono::steady_clock::now();
    int boardPasses = 0;
    int repaints = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        repaints += MonitoringPass(d);
        boardPasses += ScreenKind == kBoardScreenKind;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Counts after = ProcessCounts();
    std::printf("%d monitoring passes in %.1f s; GDI objects %lu -> %lu, handles %lu -> %lu\n", kPasses,
                seconds, before.gdiObjects, after.gdiObjects, before.handles, after.handles);

    EXPECT_EQ(boardPasses, kPasses) << "every pass read the board";
    EXPECT_EQ(repaints, kPasses) << "every pass repainted the preview";
    EXPECT_EQ(d.Texts[TXT_STATUS], "Monitoring game...");
    EXPECT_LE(after.gdiObjects, before.gdiObjects) << "GDI objects grew over the passes";
    EXPECT_LE(after.handles, before.handles) << "handles grew over the passes";
}

class MonitoringLeaks : public testing_support::ProcessStateTest {};

TEST_F(MonitoringLeaks, AThousandPassesOverThePracticeGameKeepGdiObjectsAndHandles)
{
    PracticeGameProcess game(21, 20);
    ASSERT_TRUE(game.Started());
    // The dialog will cover a corner of the game, which then never shows its picture whole:
    // the passes read the screen once it shows the game.
    ASSERT_TRUE(game.WaitUntilShown());
    MonitoringDialog dialog;
    dialog.script = [](ScriptRunner<CBaseTemplateDlg>& runner) {
        auto& d = static_cast<MonitoringDialog&>(runner);
        RunPassesAndCount(d);
        d.EndDialog(IDCANCEL);
    };
    dialog.DoModal();
}

} // namespace
