// Runs a test's script inside a dialog's own modal loop, once the dialog is up, so the test
// can send it messages, move the mouse and read its pixels while DoModal runs.
#pragma once

#include "framework/dialog.h"

#include <functional>
#include <utility>

template <class DialogBase> class ScriptRunner : public DialogBase {
  public:
    using DialogBase::DialogBase;

    std::function<void(ScriptRunner&)> script; // runs once, after OnInitDialog

    BOOL OnInitDialog() override
    {
        const BOOL result = DialogBase::OnInitDialog();
        PostMessageA(this->GetSafeHwnd(), WM_APP, 0, 0);
        return result;
    }

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&ScriptRunner::OnRunScript>(WM_APP), // bool (WPARAM, LPARAM, LRESULT&)
        };
        static const MessageMap map = MakeMessageMap(DialogBase::GetMessageMap(), entries);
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
