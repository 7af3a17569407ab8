// The main dialog as the Windows tests drive it: run modally with a script inside its own
// loop, its timer calls recorded with their periods, a setting written for one test, and game
// screens the reader recognises.
#pragma once

#include "app/main_dialog.h"
#include "state/app_state.h"
#include "state/settings_file.h"
#include "resources/template_ids.h"
#include "tests/screen/template_scene.h"
#include "tests/support/process_state_test.h"
#include "tests/support/script_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One SetTimer or KillTimer of the dialog; a kill has no period.
struct TimerCall {
    UINT_PTR id;
    std::optional<UINT> period;
};

// One auto-play round: an IDT_AUTOPLAY event as the dialog handled it.
struct AutoPlayRound {
    DWORD startTick;   // GetTickCount as the event reached the dialog
    DWORD endTick;     // GetTickCount once the dialog had handled it
    bool wholeStep;    // StepDone before and after: a step ran to its end (not only the
                       // checks, nor a step left waiting for the solver)
    bool playingAfter; // Playing once it was handled: false when the round stopped auto-play
};

// The main dialog with a script that runs inside its modal loop, after OnInitDialog.
class MainDialog : public ScriptRunner<CBaseTemplateDlg> {
  public:
    void RunScript(std::function<void(MainDialog&)> body)
    {
        script = [body = std::move(body)](ScriptRunner<CBaseTemplateDlg>& runner) {
            auto& self = static_cast<MainDialog&>(runner);
            body(self);
            self.EndDialog(IDCANCEL);
        };
        DoModal();
    }

    // Lets the tests drive the timer branches and read the private rules.
    using CBaseTemplateDlg::OnTimer;
    [[nodiscard]] HWND Window() const { return GetSafeHwnd(); }
    [[nodiscard]] const std::string& Text(UINT slot) const { return Texts[slot]; }

    // Every timer call of the dialog, from its start on.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs) override
    {
        timerCalls.push_back({id, elapseMs});
        return CBaseTemplateDlg::SetTimer(id, elapseMs);
    }
    BOOL KillTimer(UINT_PTR id) override
    {
        timerCalls.push_back({id, std::nullopt});
        return CBaseTemplateDlg::KillTimer(id);
    }
    std::vector<TimerCall> timerCalls;

    // The period of the last call for `id` since the record was cleared; none when that call
    // killed it or there was none.
    [[nodiscard]] std::optional<UINT> LastArmed(UINT_PTR id) const
    {
        for (auto call = timerCalls.rbegin(); call != timerCalls.rend(); ++call)
            if (call->id == id)
                return call->period;
        return std::nullopt;
    }
    // Every auto-play round of the dialog, from its start on.
    std::vector<AutoPlayRound> autoPlayRounds;

    // Whether the window has the timer now; the check leaves no trace in the record.
    [[nodiscard]] bool TimerArmed(UINT_PTR id)
    {
        // KillTimer tells whether the timer existed; put it back when it did.
        if (!CBaseTemplateDlg::KillTimer(id))
            return false;
        CBaseTemplateDlg::SetTimer(id, 100000);
        return true;
    }
    // Ends a timer without a trace in the record.
    void StopTimer(UINT_PTR id) { CBaseTemplateDlg::KillTimer(id); }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_TIMER || wParam != IDT_AUTOPLAY)
            return ScriptRunner<CBaseTemplateDlg>::WindowProc(message, wParam, lParam);
        const DWORD startTick = GetTickCount();
        const bool stepDue = StepDone;
        const LRESULT result = ScriptRunner<CBaseTemplateDlg>::WindowProc(message, wParam, lParam);
        autoPlayRounds.push_back({startTick, GetTickCount(), stepDue && StepDone, Playing});
        return result;
    }
};

// A setting written into the settings file beside the test for one test, removed after.
class ScopedSetting {
  public:
    ScopedSetting(const char* section, const char* key, const char* value) : section_(section), key_(key)
    {
        WritePrivateProfileStringA(section, key, value, IniPath().c_str());
    }
    ~ScopedSetting() { WritePrivateProfileStringA(section_, key_, nullptr, IniPath().c_str()); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

  private:
    static std::string IniPath() { return GetModuleDirectory() + "\\Corvanti.ini"; }
    const char* section_;
    const char* key_;
};

// No worker runs between tests: each dialog's engine joined its own. No window of an earlier
// test is remembered as the game.
class MainDialogTest : public testing_support::ProcessStateTest {};

// Runs location passes until two in a row find the game area: each pass searches one region,
// and after a find the passes keep to the region around it. Monitoring is stopped first: it
// would locate on its own meanwhile.
[[nodiscard]] inline bool LocateTheGame(MainDialog& d)
{
    d.StopTimer(IDT_MONITOR);
    int found = 0;
    for (int pass = 0; pass < 15 && found < 2; ++pass)
        found = d.Screen.Locate() ? found + 1 : 0;
    return found == 2;
}

// A game screen the reader recognises, in a titled window the window search takes, right of
// the main dialog, which stands at the screen's top-left corner.
struct ShownGame {
    TemplateScene scene;
    bool shown = false; // the screen showed the scene before the dialog opened over its corner

    // A pop-up panel without its button: a known screen with nothing to click.
    ShownGame() : ShownGame({{IDB_PINK_PANEL, POINT{420, 300}}}) {}
    explicit ShownGame(const std::vector<PastedTemplate>& pieces, const CxImage* backdrop = nullptr)
    {
        shown = scene.Show(pieces, {}, backdrop);
        SetWindowTextA(scene.window(), "Match three - Chromium");
    }
};
