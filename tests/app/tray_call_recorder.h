// Records what the program hands to the shell for the tray icon instead of calling it
// (Shell_NotifyIconA answers TRUE under Wine whatever it is given).
#pragma once

#include "app/tray_icon.h"

#include <vector>

namespace testing_support {

struct TrayCall {
    DWORD message;
    NOTIFYICONDATAA* data;
};

// While it lives, every tray add or delete is recorded in `calls` instead of reaching the shell.
class TrayCallRecorder {
  public:
    TrayCallRecorder() : saved_(NotifyTray)
    {
        Calls().clear();
        NotifyTray = &Record;
    }
    ~TrayCallRecorder() { NotifyTray = saved_; }
    TrayCallRecorder(const TrayCallRecorder&) = delete;
    TrayCallRecorder& operator=(const TrayCallRecorder&) = delete;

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
    TrayNotifier saved_;
};

} // namespace testing_support
