// A window-class object that records the command ids reaching the window it subclasses, so a
// test can see which menu item or control a real click chose.
#pragma once

#include "framework/wnd.h"

#include <vector>

namespace testing_support {

class CommandSink : public CWnd {
  public:
    std::vector<UINT> commands;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&CommandSink::OnCommandMessage>(WM_COMMAND), // bool (WPARAM, LPARAM, LRESULT&)
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

  private:
    bool OnCommandMessage(WPARAM wParam, LPARAM, LRESULT& result)
    {
        commands.push_back(LOWORD(wParam));
        result = 0;
        return true;
    }
};

} // namespace testing_support
