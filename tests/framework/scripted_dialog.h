// The framework's test dialog: every exchanged control kind, and a script that runs inside
// its modal loop.
#pragma once

#include "framework/controls.h"
#include "framework_test_ids.h"
#include "tests/support/script_runner.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ScriptedDialog : public ScriptRunner<CDialog> {
  public:
    explicit ScriptedDialog(UINT templateId = IDD_FRAMEWORK_TEST) : ScriptRunner<CDialog>(templateId) {}

    // Runs once, after OnInitDialog.
    void Run(std::function<void(ScriptedDialog&)> body)
    {
        // The stored callable takes the base runner, so it casts back to reach this dialog's
        // fields.
        script = [body = std::move(body)](ScriptRunner<CDialog>& self) {
            body(static_cast<ScriptedDialog&>(self));
        };
    }
    std::vector<std::string> calls; // the handlers that ran, in order

    // Exchanged values and attached controls.
    BOOL checked = FALSE;
    std::string text;
    // -1 is the combo's value for no selection.
    int comboIndex = -1;
    int sliderPosition = 0;
    CComboBox combo;
    CSliderCtrl slider;

    BOOL OnInitDialog() override
    {
        calls.push_back("init");
        // The three items and the slider range 1..10 are set before the base OnInitDialog runs, so
        // anything it or the script does already sees them.
        for (const char* item : {"zero", "one", "two"})
            SendDlgItemMessageA(GetSafeHwnd(), IDC_TEST_COMBO, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(item));
        // The low word is the minimum and the high word the maximum; FALSE skips the redraw.
        SendDlgItemMessageA(GetSafeHwnd(), IDC_TEST_SLIDER, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
        return ScriptRunner<CDialog>::OnInitDialog();
    }
    void OnOK() override
    {
        calls.push_back("ok");
        // CDialog::OnOK exchanges the controls into the fields before ending the dialog, so tests
        // can read them after OK; OnCancel ends without that exchange.
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        calls.push_back("cancel");
        CDialog::OnCancel();
    }

  protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        // Attaching combo and slider first lets tests use them as controls.
        DDX_Control(exchange, IDC_TEST_COMBO, combo);
        DDX_Control(exchange, IDC_TEST_SLIDER, slider);
        DDX_Check(exchange, IDC_TEST_CHECK, checked);
        DDX_Text(exchange, IDC_TEST_EDIT, text);
        DDX_CBIndex(exchange, IDC_TEST_COMBO, comboIndex);
        DDX_Slider(exchange, IDC_TEST_SLIDER, sliderPosition);
    }
};
