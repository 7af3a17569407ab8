// CBaseTemplateDlg: the program's main dialog. It owns the solver, the game-screen reader and
// the board preview; its window timers are the program's main loop (monitoring every 500 ms,
// auto-play rounds, waiting for the solver's worker, the elapsed clock, the user override),
// its buttons start hints and auto-play, and its menus reach the options, the tray and the
// support library.
//
// The code lives in files by subject: start-up and the few messages of the window itself
// (main_dialog.cpp), the timer loop (main_dialog_timers.cpp), the play, hint and monitor
// steps (main_dialog_steps.cpp), the menus, tray icon and collapse button
// (main_dialog_menus.cpp). User-interface thread only.
#pragma once

#include "app/board_preview.h"
#include "app/loop_rules.h"
#include "app/skin_dialog.h"
#include "app/web_pages.h"
#include "screen/game_screen.h"
#include "solver/engine.h"
#include "supportlib/support_lib.h"

#include <string>

// The main dialog's window timers.
constexpr UINT_PTR IDT_MINIMIZE_TO_TRAY = 103; // 100 ms once: hide into the tray
constexpr UINT_PTR IDT_MONITOR = 104;          // 500 ms: find the game, monitoring round
constexpr UINT_PTR IDT_AUTOPLAY = 105;         // PlaySpeed x AUTOPLAY_STEP_MS: auto-play round
constexpr UINT_PTR IDT_PLAY_TIME = 106;        // 1 to 24 hours once: end the chosen play time
constexpr UINT_PTR IDT_CLOCK = 107;            // 1000 ms: elapsed auto-play time
constexpr UINT_PTR IDT_CLOCK_START = 108;      // 60000 ms once: the clock may show
constexpr UINT_PTR IDT_KEEP_FOREGROUND = 109;  // 500 or 3000 ms: game window back in front
constexpr UINT_PTR IDT_HINT_WAIT = 110;        // 20 ms: show the move once the solver is idle
constexpr UINT_PTR IDT_AUTOPLAY_WAIT = 112;    // 20 ms: play the move once the solver is idle

// Monitoring comes every half second.
constexpr UINT kMonitorPeriodMs = 500;

// The board preview's static control.
constexpr int IDC_PREVIEW = 1009;

class CBaseTemplateDlg : public CSkinDialog {
  public:
    explicit CBaseTemplateDlg(CWnd* parent = nullptr);
    ~CBaseTemplateDlg() override;

    BOOL OnInitDialog() override;

    // Reads the ten settings from the settings file into their globals; uses nothing of
    // the dialog object.
    static void LoadSettings();
    // The start-up sound's full path, or empty when none is to be played.
    [[nodiscard]] static std::string StartSoundPath();
    // Places the buttons, and on screens above 96 dpi enlarges the window and the preview.
    void LayOutForDpi(int dpiX, int dpiY);

    // --- play, hint and monitor steps (main_dialog_steps.cpp) ---
    // Button 1003: starts or stops auto-play; also the stop of the timer loop's rules.
    void OnAutoPlay();
    // Button 1004: computes and shows one hint.
    void OnShowHint();
    // Button 1005: plays one move through a one-shot auto-play run.
    void OnPlayHint();
    // One auto-play round (IDT_AUTOPLAY while no step waits for the solver).
    void AutoPlayStep();
    // One monitoring round (IDT_MONITOR once the game area is known).
    void MonitorStep();
    // Counts a finished level once per finished-level screen; writes "Games: %d".
    void UpdateCounters(std::string status);
    // Starts IDT_PLAY_TIME by the PlayTime setting, kills it for "no limit".
    void SetPlayTimeTimer();

    Engine MoveEngine;
    GameScreen Screen;
    VellinDisplay Display;     // attached to static control 1009 at OnInitDialog
    HICON Icon = nullptr;      // icon 128, shared from the program's resources
    bool ClockEnabled = false; // the elapsed clock may write its text (60 s after start)
    bool StepDone = false;     // the previous auto-play step has finished
    // Local time at which auto-play last started, in 100 ns units (FILETIME scale).
    ULONGLONG PlayStartTime = 0;

    // The menus' calls out of the program: the support library's actions and the web browser.
    // A test records them instead.
    struct OutsideCalls {
        void (*requestAFeature)() = &RequestAFeature;
        void (*forum)() = &Forum;
        void (*helpFile)() = &HelpFile;
        void (*bugReport)(char* sourceTag, HWND gameWindow) = &BugReport;
        void (*openWebPage)(const std::string& url) = &OpenWebPage;
    };
    OutsideCalls Outside;

    // The timer loop's rules that keep state between events.
    UserOverride Override;
    KeepForegroundRule KeepForeground;

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    [[nodiscard]] const MessageMap* GetMessageMap() const override;

    // --- window messages of the dialog itself (main_dialog.cpp) ---
    void OnSysCommand(UINT command, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    // --- timer loop (main_dialog_timers.cpp) ---
    void OnTimer(UINT_PTR timerId);

    // ===== menus, tray icon and collapse button (main_dialog_menus.cpp) =====
    // Their message-map entries form their own table, MenuMessageMap(), which this class's
    // table chains to; it chains to CSkinDialog::GetMessageMap().
    [[nodiscard]] const MessageMap* MenuMessageMap() const;
    void OnOptions();        // menu 32771 and tray menu 32791
    void OnRoomSocial();     // menu 32778
    void OnRoomGameSite();   // menu 32779
    void OnAppAbout();       // menu 32774
    void OnBugReport();      // menu 32777
    void OnRestore();        // tray menu 32789
    void OnClose();          // WM_CLOSE: removes the tray icon, then the default handling
    void OnExpandCollapse(); // button 1006
    // WM_TRAYNOTIFY, bound with OnMessage: wParam = icon id, lParam = mouse message.
    bool OnTrayNotify(WPARAM iconId, LPARAM mouseMessage, LRESULT& result);
    // ShowRunningCopyMessage from a second start: back from the tray or the minimised state;
    // answers kRunningCopyAnswer.
    bool OnShowRunningCopy(WPARAM, LPARAM, LRESULT& result);
    // ===== end of menus, tray icon and collapse button =====

  private:
    // The branches of OnTimer, one per timer.
    void OnMinimizeToTrayTimer();
    void OnHintWaitTimer();
    void OnMonitorTimer();
    void OnAutoPlayTimer();
    void OnAutoPlayWaitTimer();
    void OnPlayTimeTimer();
    void OnClockStartTimer();
    void OnClockTimer();
    void OnKeepForegroundTimer();
    // The user override, step 4 of IDT_AUTOPLAY.
    void CheckUserOverride();
    // IDT_AUTOPLAY's period from the PlaySpeed setting.
    [[nodiscard]] static UINT AutoPlayPeriod();
    // The solver's worker is searching; it then owns the move points and the hint lists.
    [[nodiscard]] static bool SolverThinking();
    // The local date and time now in 100 ns units, the scale of PlayStartTime.
    [[nodiscard]] static ULONGLONG LocalTimeNow();
};
