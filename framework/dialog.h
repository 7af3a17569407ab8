// CDialog: a modal dialog made from a dialog-template resource of the program.
//
// The object is attached to the dialog window as the window is made, before its first
// message, so the messages of creation (WM_NCCREATE, WM_CREATE, the first WM_SIZE) reach
// the handlers as every later one does. Messages come through the window's subclass chain;
// what the handlers leave goes to the dialog manager's own processing.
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
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    CWnd* parent_;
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
