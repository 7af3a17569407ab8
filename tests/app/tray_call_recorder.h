// Records what the program hands to the shell for the tray icon instead of calling it
// (Shell_NotifyIconA answers TRUE under Wine whatever it is given).
#pragma once

#include "app/tray_icon.h"
#include "tests/support/scoped_value.h"

#include <vector>

namespace testing_support {

struct TrayCall {
    DWORD message;
    NOTIFYICONDATAA* data;
};

// While it lives, every tray add or delete is recorded in `calls` instead of reaching the shell.
class TrayCallRecorder {
  public:
    TrayCallRecorder() { Calls().clear(); }

    static std::vector<TrayCall>& Calls()
    {
        static std::vector<TrayCall> calls;
        return calls;
    }

  private:
    static BOOL Record(DWORD message, NOTIFYICONDATAA* data)
    {
        Calls().push_back({message, data});
        return TRUE;
    }
    ScopedValue<TrayNotifier> replaced_{NotifyTray, &Record};
};

} // namespace testing_support
