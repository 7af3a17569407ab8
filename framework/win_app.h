// CWinApp: the application object. One exists per program; Run() calls InitInstance and,
// only when it returns TRUE, runs a message loop. Commands that no window takes (the exit and
// help commands of menus) reach its message tables.
#pragma once

#include "framework/program_folder.h"
#include "framework/wnd.h"

#include <string>

// The framework's standard command ids.
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP = 57670;

class CWinApp : public CCmdTarget {
  public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // InitInstance, then the message loop when it asked for one; returns the exit code.
    int Run();

    // ID_APP_EXIT: closes the main window, which ends a modal-dialog program.
    void OnAppExit();
    // ID_HELP: opens the help file beside the program (helpFileName) with its viewer, when
    // one is named and present.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    std::string helpFileName; // a file in the program's folder; empty = no help file

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override;
};

// The one application object, or null before it is built.
[[nodiscard]] CWinApp* AfxGetApp();
