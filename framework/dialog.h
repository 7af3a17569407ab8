// CDialog: a modal dialog made from a dialog-template resource of the program.
//
// The object attaches itself to the dialog window at the window's first message (before
// WM_INITDIALOG, so the WM_SIZE of creation reaches the handlers too) through DWLP_USER.
// IDOK and IDCANCEL run OnOK and OnCancel; menu commands that the dialog's tables leave
// go on to the application object.
#pragma once

#include "framework/wnd.h"

#include <string>

class CDataExchange;

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog until EndDialog; returns its result, -1 when the template is missing.
    INT_PTR DoModal();
    void EndDialog(int result);
    // Moves values between the controls and the members: FALSE = members into controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

  protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    [[nodiscard]] const MessageMap* GetMessageMap() const override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    CWnd* parent_;
    // The message whose default processing a handler asked for: while the dialog manager
    // runs it, it comes back through DialogProc, which must then leave it alone.
    struct DefaultRequest {
        bool active = false;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    } defaultRequest_;
};

// What DoDataExchange works with: the dialog and the direction of the exchange.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }
    [[nodiscard]] HWND Control(int controlId) const;

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate; // TRUE: controls into members
};

// Attaches `control` to the dialog's control once (later exchanges keep it).
void DDX_Control(CDataExchange* exchange, int controlId, CWnd& control);
// A check box's state: BST_UNCHECKED (0) or BST_CHECKED (1).
void DDX_Check(CDataExchange* exchange, int controlId, BOOL& value);
// An edit's text.
void DDX_Text(CDataExchange* exchange, int controlId, std::string& value);
// A combo box's selected index, -1 for none.
void DDX_CBIndex(CDataExchange* exchange, int controlId, int& index);
// A track bar's position.
void DDX_Slider(CDataExchange* exchange, int controlId, int& position);
