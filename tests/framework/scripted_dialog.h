// A test dialog that runs a script inside its own modal loop once it is up, so a test can
// send it messages and look at it while DoModal runs.
#pragma once

#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework_test_ids.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

class ScriptedDialog : public CDialog {
public:
    explicit ScriptedDialog(UINT templateId = IDD_FRAMEWORK_TEST) : CDialog(templateId) {}

    std::function<void(ScriptedDialog&)> script; // runs once, after OnInitDialog
    std::vector<std::string> calls;              // the handlers that ran, in order

    // Exchanged values and attached controls.
    BOOL checked = FALSE;
    std::string text;
    int comboIndex = -1;
    int sliderPosition = 0;
    CComboBox combo;
    CSliderCtrl slider;

    BOOL OnInitDialog() override
    {
        calls.push_back("init");
        for (const char* item : {"zero", "one", "two"})
            SendDlgItemMessageA(GetSafeHwnd(), IDC_TEST_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendDlgItemMessageA(GetSafeHwnd(), IDC_TEST_SLIDER, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
        CDialog::OnInitDialog();
        PostMessageA(GetSafeHwnd(), WM_APP, 0, 0);
        return TRUE;
    }
    void OnOK() override
    {
        calls.push_back("ok");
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
        DDX_Control(exchange, IDC_TEST_COMBO, combo);
        DDX_Control(exchange, IDC_TEST_SLIDER, slider);
        DDX_Check(exchange, IDC_TEST_CHECK, checked);
        DDX_Text(exchange, IDC_TEST_EDIT, text);
        DDX_CBIndex(exchange, IDC_TEST_COMBO, comboIndex);
        DDX_Slider(exchange, IDC_TEST_SLIDER, sliderPosition);
    }
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&ScriptedDialog::OnRunScript>(WM_APP), // bool (WPARAM, LPARAM, LRESULT&)
        };
        static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
        return &map;
    }

private:
    bool OnRunScript(WPARAM, LPARAM, LRESULT& result)
    {
        if (script) {
            auto run = std::move(script);
            script = nullptr;
            run(*this);
        }
        result = 0;
        return true;
    }
};
