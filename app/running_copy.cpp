#include "app/running_copy.h"

namespace {

// "Local\": one namespace per logon session, so each user who is logged on may run a copy.
constexpr const char* kMarkName = "Local\\Corvanti.Tessaro.RunningCopy";
constexpr const char* kShowMessageName = "Corvanti.Tessaro.ShowRunningCopy";
// The class of windows made from dialog templates, as the main dialog is.
constexpr const char* kDialogClass = "#32770";
// A busy copy answers within its next message dispatch; a hung one is skipped at once.
constexpr UINT kAnswerTimeoutMs = 3000;

BOOL CALLBACK AskToShow(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == GetCurrentProcessId() || lstrcmpA(className, kDialogClass) != 0)
        return TRUE;
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(window, ShowRunningCopyMessage(), 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            kAnswerTimeoutMs, &answer) == 0 ||
        static_cast<LRESULT>(answer) != kRunningCopyAnswer)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

UINT ShowRunningCopyMessage()
{
    static const UINT message = RegisterWindowMessageA(kShowMessageName);
    return message;
}

RunningCopyMark::RunningCopyMark()
{
    SetLastError(ERROR_SUCCESS);
    mutex_ = CreateMutexA(nullptr, FALSE, kMarkName);
    // Access denied: the mark exists, made by a copy running with other rights.
    const DWORD error = GetLastError();
    anotherCopyRuns_ = error == ERROR_ALREADY_EXISTS || (mutex_ == nullptr && error == ERROR_ACCESS_DENIED);
}

RunningCopyMark::~RunningCopyMark()
{
    if (mutex_ != nullptr)
        CloseHandle(mutex_);
}

HWND BringRunningCopyToFront()
{
    HWND dialog = nullptr;
    EnumWindows(AskToShow, reinterpret_cast<LPARAM>(&dialog));
    if (dialog != nullptr) {
        // A process that the user just started may hand the foreground on; the running copy
        // itself may not take it. An open options dialog or About box comes first.
        SetForegroundWindow(GetLastActivePopup(dialog));
    }
    return dialog;
}
