#include "app/tessaro_app.h"

#include "app/main_dialog.h"
#include "app/running_copy.h"
#include "app/support_params.h"
#include "screen/user_button_watch.h"

CBaseTemplateApp::CBaseTemplateApp()
{
    HandOverSupportParams();
}

BOOL CBaseTemplateApp::InitInstance()
{
    // A second copy would play against the first: it shows the running copy instead and ends
    // before its dialog loads the settings or looks for the game.
    const RunningCopyMark mark;
    if (mark.AnotherCopyRuns()) {
        BringRunningCopyToFront();
        return FALSE;
    }
    // The user's held button must be told from our own clicks for as long as the dialog runs.
    const UserButtonWatch userButtons;
    CBaseTemplateDlg dialog;
    m_pMainWnd = &dialog;
    (void)dialog.DoModal(); // the program ends after the dialog, whatever its result
    m_pMainWnd = nullptr;
    return FALSE;
}

const MessageMap* CBaseTemplateApp::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnCommand<&CWinApp::OnHelp>(ID_HELP), // void OnHelp()
    };
    static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap(), entries);
    return &map;
}
