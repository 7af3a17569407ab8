// CBaseTemplateApp: the application object. The program is one modal dialog: InitInstance
// runs the main dialog and returns FALSE, so the program ends when the dialog closes.
#pragma once

#include "framework/win_app.h"

class CBaseTemplateApp : public CWinApp {
  public:
    // Hands the support library its parameter block, before any window exists.
    CBaseTemplateApp();

    BOOL InitInstance() override;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override;
};
