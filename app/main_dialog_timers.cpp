// The main loop: every running behaviour of the program hangs on the dialog's timers. Each
// branch kills its own timer before it works and arms it again at its end, because the
// click player pumps messages while it waits and a branch must never re-enter itself.
#include "app/main_dialog.h"

#include "state/app_state.h"
#include "state/settings_file.h"
#include "app/tray_icon.h"
#include "imaging/geometry.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"

namespace {

// The support library's bug-report window: while it is open the game is left alone.
bool BugReportWindowOpen()
{
    return FindWindowA("libBRDlg", "Send Bug Report") != nullptr;
}

bool MoveFound()
{
    const POINT first = MovePoints[0].Load();
    return first.x >= 0 && first.y >= 0;
}

} // namespace

ULONGLONG CBaseTemplateDlg::LocalTimeNow()
{
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME asFileTime{};
    SystemTimeToFileTime(&local, &asFileTime);
    return (static_cast<ULONGLONG>(asFileTime.dwHighDateTime) << 32) | asFileTime.dwLowDateTime;
}

bool CBaseTemplateDlg::SolverThinking()
{
    // Acquire: a clear flag makes the worker's final move points visible here.
    return EngineThinking.load(std::memory_order_acquire) != 0;
}

UINT CBaseTemplateDlg::AutoPlayPeriod()
{
    return static_cast<UINT>(PlaySpeed) * AUTOPLAY_STEP_MS;
}

void CBaseTemplateDlg::OnTimer(UINT_PTR timerId)
{
    switch (timerId) {
    case IDT_MINIMIZE_TO_TRAY:
        OnMinimizeToTrayTimer();
        break;
    case IDT_HINT_WAIT:
        OnHintWaitTimer();
        break;
    case IDT_MONITOR:
        OnMonitorTimer();
        break;
    case IDT_AUTOPLAY:
        OnAutoPlayTimer();
        break;
    case IDT_AUTOPLAY_WAIT:
        OnAutoPlayWaitTimer();
        break;
    case IDT_PLAY_TIME:
        OnPlayTimeTimer();
        break;
    case IDT_CLOCK_START:
        OnClockStartTimer();
        break;
    case IDT_CLOCK:
        OnClockTimer();
        break;
    case IDT_KEEP_FOREGROUND:
        OnKeepForegroundTimer();
        break;
    default:
        break;
    }
    Default();
}

void CBaseTemplateDlg::OnMinimizeToTrayTimer()
{
    KillTimer(IDT_MINIMIZE_TO_TRAY);
    ShowWindow(GetSafeHwnd(), SW_HIDE);
    AddTrayIcon(TrayIconData);
}

void CBaseTemplateDlg::OnHintWaitTimer()
{
    if (SolverThinking())
        return; // poll again in 20 ms
    KillTimer(IDT_HINT_WAIT);
    ActionList move{ActionMove};
    const std::string status = Screen.Analyse();
    if (!MoveFound())
        return;
    Display.SetScreenStatus(status);
    Display.ShowMoves(move);
}

void CBaseTemplateDlg::OnMonitorTimer()
{
    KillTimer(IDT_MONITOR);
    if (!BugReportWindowOpen()) {
        if (Screen.IsReady() || Screen.Locate())
            MonitorStep();
        else
            SetText(TXT_STATUS, NotLocatedStatusText(Screen.HasWindow(), NewWindowPending), TRUE);
    }
    SetTimer(IDT_MONITOR, kMonitorPeriodMs);
}

void CBaseTemplateDlg::OnAutoPlayTimer()
{
    KillTimer(IDT_AUTOPLAY);
    // A step still waiting for the solver is not repeated.
    if (StepDone)
        AutoPlayStep();
    if (!Screen.HasWindow())
        OnAutoPlay(); // the game window is gone: stop
    CheckUserOverride();
    if (Playing)
        SetTimer(IDT_AUTOPLAY, AutoPlayPeriod());
}

void CBaseTemplateDlg::CheckUserOverride()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    if (!Override.HeldStill(IsMouseButtonDown(0), Playing, cursor, GetTickCount(), MouseButtonHeldSince(0)))
        return;
    // Pressing the AutoPlay button itself is no override: its click stops auto-play anyway.
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != GetDlgItem(IDC_AUTOPLAY))
        OnAutoPlay();
}

void CBaseTemplateDlg::OnAutoPlayWaitTimer()
{
    if (SolverThinking())
        return; // poll again in 20 ms
    KillTimer(IDT_AUTOPLAY_WAIT);
    ActionList move{ActionMove};
    (void)Screen.Analyse(); // refreshes the snapshots the preview draws
    if (MoveFound()) {
        if (Playing)
            (void)Screen.PlayClicks(move);
        // Read afresh: the clicks pump messages, and a click on "AutoPlay" may have stopped us.
        if (OneShot)
            OnAutoPlay();
    }
    StepDone = true;
    if (Playing)
        SetTimer(IDT_AUTOPLAY, AutoPlayPeriod());
}

void CBaseTemplateDlg::OnPlayTimeTimer()
{
    KillTimer(IDT_PLAY_TIME);
    // The next end-of-game screen stops auto-play; the settings file keeps its value.
    AlwaysPlayAgain = false;
}

void CBaseTemplateDlg::OnClockStartTimer()
{
    KillTimer(IDT_CLOCK_START);
    ClockEnabled = true;
}

void CBaseTemplateDlg::OnClockTimer()
{
    if (!ClockEnabled)
        return;
    const auto elapsed = static_cast<std::int64_t>(LocalTimeNow() - PlayStartTime);
    SetText(TXT_CLOCK, ElapsedClockText(elapsed), TRUE);
}

void CBaseTemplateDlg::OnKeepForegroundTimer()
{
    KillTimer(IDT_KEEP_FOREGROUND);
    const KeepForegroundAction action = KeepForeground.Next(Screen.IsForeground(), IsMouseButtonDown(0));
    if (action == KeepForegroundAction::BringToFront)
        Screen.BringToFront();
    SetTimer(IDT_KEEP_FOREGROUND, KeepForegroundRule::PeriodAfter(action));
}
