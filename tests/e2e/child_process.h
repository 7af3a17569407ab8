// A program that a test starts and owns: when the object goes, the program is asked to close
// (WM_CLOSE to its window) and killed if it has not ended within a few seconds, so a failing
// test never leaves it behind; one that outlives even that fails the test, as the next test's
// copy of the program would meet it.
#pragma once

#include "framework/program_folder.h" // ProgramFolder(): where the programs under test lie

#include <windows.h>

#include <string>

class ChildProcess {
  public:
    // Starts `exe` with `arguments` in the program's own folder.
    ChildProcess(const std::string& exe, const std::string& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool Started() const { return process_.hProcess != nullptr; }
    // Waits, dispatching this thread's messages, for a visible top-level window of the
    // program whose class is `className`; none after `timeoutMs`. The first window found is
    // the one asked to close.
    [[nodiscard]] HWND WaitForWindow(const char* className, DWORD timeoutMs);
    // Whether the program has ended within `timeoutMs`.
    [[nodiscard]] bool WaitForExit(DWORD timeoutMs) const;

  private:
    std::string exe_;
    PROCESS_INFORMATION process_{};
    HWND mainWindow_ = nullptr;
};

// Saves the whole screen as a BMP file beside the test program (a picture of what the
// reader saw when a test failed); the path, or empty when nothing was saved.
std::string SaveScreenPicture(const std::string& name);
