// The steps that turn a reading of the game screen into a hint or into clicks: the three
// buttons, the auto-play and monitoring rounds, the games counter and the play-time limit.
#include "app/main_dialog.h"

#include "state/app_state.h"
#include "state/settings_file.h"
#include "screen/screen_state.h"

namespace {

constexpr UINT kFirstAutoPlayMs = 500;
constexpr UINT kClockMs = 1000;
constexpr UINT kSolverPollMs = 20;
constexpr DWORD kOneShotGiveUpMs = 3000;
// Starting auto-play moves the cursor up off the button the user has just clicked.
constexpr int kCursorNudgeUp = 25;

} // namespace

void CBaseTemplateDlg::OnAutoPlay()
{
    if (!Playing && !Screen.Locate())
        return;
    Playing = !Playing;
    const bool started = Playing;

    if (started && !OneShot) {
        POINT cursor{};
        GetCursorPos(&cursor);
        SetCursorPos(cursor.x, cursor.y - kCursorNudgeUp);
    }
    if (!started)
        OneShot = false;

    if (started) {
        SetTimer(IDT_AUTOPLAY, kFirstAutoPlayMs);
        SetPlayTimeTimer();
        PlayStartTime = LocalTimeNow();
        SetTimer(IDT_CLOCK, kClockMs);
    } else {
        KillTimer(IDT_AUTOPLAY);
        KillTimer(IDT_PLAY_TIME);
        KillTimer(IDT_CLOCK);
    }
    // Undo what an expired play time did, in either direction; the file is not touched.
    if (PlayTime < 6 && !AlwaysPlayAgain)
        AlwaysPlayAgain = true;
    if (started && !Screen.IsForeground())
        Screen.BringToFront();
    if (Playing)
        SetTimer(IDT_KEEP_FOREGROUND, KeepForegroundRule::kCheckMs);
    else
        KillTimer(IDT_KEEP_FOREGROUND);
    SetAutoPlayLook(Playing ? TRUE : FALSE);
}

void CBaseTemplateDlg::OnPlayHint()
{
    if (!Screen.IsReady() || Playing || !StepDone)
        return;
    OneShotStartTick = GetTickCount();
    OneShot = true;
    OnAutoPlay();
    // A start that failed must not leave the flag for the next "AutoPlay", which would
    // otherwise run as a one-move run.
    if (!Playing)
        OneShot = false;
}

void CBaseTemplateDlg::OnShowHint()
{
    if (!Screen.IsReady() || Playing || !StepDone)
        return;
    static std::string status;
    status = Screen.Analyse();
    Display.SetScreenStatus(status);
    UpdateCounters(status);
    ActionList actions = MoveEngine.GetNextAction(status);
    if (SolverThinking())
        SetTimer(IDT_HINT_WAIT, kSolverPollMs);
    else
        Display.ShowMoves(actions);
}

void CBaseTemplateDlg::AutoPlayStep()
{
    static std::string status;
    status = Screen.Analyse();
    UpdateCounters(status);
    Display.SetScreenStatus(status);
    if (!AlwaysPlayAgain && !OneShot && IsEndOfGame(status)) {
        OnAutoPlay();
        return;
    }
    StepDone = false;
    const ActionList actions = MoveEngine.GetNextAction(status);
    if (SolverThinking()) {
        SetTimer(IDT_AUTOPLAY_WAIT, kSolverPollMs);
        return;
    }
    StepDone = Screen.PlayClicks(actions);
    // Read afresh: the clicks pump messages, and the user may have stopped the run meanwhile.
    if (OneShot) {
        if (!actions.empty())
            OnAutoPlay();
        else if (static_cast<DWORD>(GetTickCount() - OneShotStartTick) >= kOneShotGiveUpMs)
            OnAutoPlay();
    }
}

void CBaseTemplateDlg::MonitorStep()
{
    if (!Playing) {
        static std::string status;
        status = Screen.Analyse();
        UpdateCounters(status);
        Display.SetScreenStatus(status);
        // Without the wait timer: a search still running leaves the list empty this round.
        if (AlwaysHint) {
            ActionList actions = MoveEngine.GetNextAction(status);
            Display.ShowMoves(actions);
        }
    }
    SetText(TXT_STATUS, MonitorStatusText(SolverThinking(), Playing), TRUE);
}

void CBaseTemplateDlg::UpdateCounters(std::string status)
{
    if (CountFinishedLevel(status, MarkerOnLeft, Screen.IsForeground(), GamesPlayed, CountGameArmed))
        SetText(TXT_GAMES, GamesText(GamesPlayed), TRUE);
}

void CBaseTemplateDlg::SetPlayTimeTimer()
{
    const PlayTimeTimerChange change = PlayTimeTimerFor(PlayTime);
    if (change.kind == PlayTimeTimerChange::Kind::Start)
        SetTimer(IDT_PLAY_TIME, change.periodMs);
    else if (change.kind == PlayTimeTimerChange::Kind::Kill)
        KillTimer(IDT_PLAY_TIME);
}
