/*
 * Starts a program under test and keeps its process and the first visible window found of a given
 * class. On destruction it posts WM_CLOSE to that window, waits, and terminates the process if it
 * has not ended. WaitForWindow pumps messages while polling EnumWindows with FindProcessWindow.
 * SaveScreenPicture captures the desktop into a BMP beside the test program.
 */
#include "child_process.h"

#include "imaging/bmp_file.h"
#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

namespace {

// How long a program asked to close has before it is killed.
constexpr DWORD kCloseMs = 5000;

// The search state passed to FindProcessWindow: the process id and class name to match, and found,
// which is set on a match.
struct WindowSearch {
    DWORD processId;
    const char* className;
    HWND found;
};

// Returning FALSE stops EnumWindows at the first visible window that belongs to the process and
// has the class name; hidden windows are passed over.
BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (owner == search->processId && std::string(className) == search->className &&
        IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

ChildProcess::ChildProcess(const std::string& exe, const std::string& arguments) : exe_(exe)
{
    // Quoting the path keeps a path with spaces as one argument. The command is kept in a
    // std::string because CreateProcessA takes a writable command line.
    std::string command = "\"" + exe + "\" " + arguments;
    // The folder keeps its trailing slash. For a bare name with no slash, find_last_of returns
    // npos, and adding 1 wraps to 0, so the folder is empty and the child starts in the current
    // folder.
    const std::string folder = exe.substr(0, exe.find_last_of("\\/") + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // If creation fails, the info is zeroed, so Started, WaitForWindow, WaitForExit and the
    // destructor all see a null process handle.
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process_))
        process_ = {};
}

ChildProcess::~ChildProcess()
{
    if (process_.hProcess == nullptr)
        return;
    // If no window was ever found, nothing is asked to close, and the program is killed once the
    // wait runs out.
    if (mainWindow_ != nullptr)
        PostMessageA(mainWindow_, WM_CLOSE, 0, 0);
    if (!WaitForExit(kCloseMs)) {
        TerminateProcess(process_.hProcess, 1);
        // TerminateProcess does not wait for the process to end, so a second wait follows the
        // kill.
        if (!WaitForExit(testing_support::kDeadlineMs))
            ADD_FAILURE() << exe_ << " still runs after it was killed";
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ChildProcess::WaitForWindow(const char* className, DWORD timeoutMs)
{
    if (process_.hProcess == nullptr)
        return nullptr;
    WindowSearch search{process_.dwProcessId, className, nullptr};
    testing_support::PumpUntil(
        [&] {
            EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    // Only the first window found is kept, so later searches for other classes do not change which
    // window receives WM_CLOSE.
    if (mainWindow_ == nullptr)
        mainWindow_ = search.found;
    return search.found;
}

bool ChildProcess::WaitForExit(DWORD timeoutMs) const
{
    // A program that never started counts as already ended.
    return process_.hProcess == nullptr || WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

std::string SaveScreenPicture(const std::string& name)
{
    // The rectangle is given by the last pixel's coordinates; on a 1024 x 768 screen it is {0, 0,
    // 1023, 767}.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    HBITMAP picture = nullptr;
    const bool captured = CaptureScreenRect(GetDesktopWindow(), screen, &picture, false);
    const imaging_gdi::GdiObject<HBITMAP> owner(picture); // ours even when the copy failed
    if (!captured)
        return {};
    const std::string path = ProgramFolder() + name + ".bmp";
    return SaveBitmapFile(owner.Get(), path.c_str()) ? path : std::string{};
}
