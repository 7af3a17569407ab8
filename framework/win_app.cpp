/*
 * Keeps the first CWinApp built as the program's application object, runs its startup and message
 * loop, and answers the exit and help commands through a message table that MakeMessageMap links
 * to CCmdTarget's.
 */
#include "framework/win_app.h"

#include <shellapi.h>

namespace {
CWinApp* theApplication = nullptr;
} // namespace

CWinApp::CWinApp()
{
    // Only the first object registers; a later one leaves the pointer alone, and the destructor
    // clears it only for the registered object.
    if (theApplication == nullptr)
        theApplication = this;
}

CWinApp::~CWinApp()
{
    if (theApplication == this)
        theApplication = nullptr;
}

CWinApp* AfxGetApp()
{
    return theApplication;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (!InitInstance())
        return 0;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The loop ends on WM_QUIT, whose wParam carries the exit code.
    return static_cast<int>(message.wParam);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelp()
{
    if (helpFileName.empty())
        return;
    const std::string path = ProgramFolder() + helpFileName;
    // A help file that is not there ends quietly instead of asking the shell to open it.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOW);
}

const MessageMap* CWinApp::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnCommand<&CWinApp::OnAppExit>(ID_APP_EXIT), // void OnAppExit()
        OnCommand<&CWinApp::OnHelp>(ID_HELP),        // void OnHelp()
    };
    static const MessageMap map = MakeMessageMap(CCmdTarget::GetMessageMap(), entries);
    return &map;
}
