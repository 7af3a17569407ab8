#include "framework/dialog.h"

#include "framework/win_app.h"

#include <commctrl.h>

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent)
{
}

INT_PTR CDialog::DoModal()
{
    if (GetSafeHwnd() != nullptr)
        return -1;
    // Track bars and the other common controls of the templates need their classes.
    static const bool commonControlsReady = [] {
        INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)commonControlsReady;
    CreationHook attachOnCreation(*this);
    if (!attachOnCreation.Active())
        return -1;
    const HWND owner = parent_ != nullptr ? parent_->GetSafeHwnd() : nullptr;
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner, &CDialog::DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(int result)
{
    ::EndDialog(GetSafeHwnd(), result);
}

// Every message reaches the object through its link in the window's subclass chain, ahead of
// this procedure, so the dialog manager's procedure asks for nothing more: all it sees is what
// the handlers left. One case remains: a window that could not be attached would run without
// handlers and could never end, so it ends at once.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG && reinterpret_cast<CDialog*>(lParam)->GetSafeHwnd() != window)
        ::EndDialog(window, -1);
    return FALSE;
}

bool CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (CWnd::OnWndMsg(message, wParam, lParam, result))
        return true;
    // A command that no table of the dialog takes (a menu item) goes on to the application.
    if (message == WM_COMMAND && lParam == 0 && AfxGetApp() != nullptr &&
        AfxGetApp()->OnCmdMsg(LOWORD(wParam), HIWORD(wParam))) {
        result = 0;
        return true;
    }
    return false;
}

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmInitDialog<&CDialog::OnInitDialog>(), // BOOL OnInitDialog()
        OnCommand<&CDialog::OnOK>(IDOK),          // void OnOK()
        OnCommand<&CDialog::OnCancel>(IDCANCEL),  // void OnCancel()
    };
    static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
    return &map;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

HWND CDataExchange::Control(int controlId) const
{
    return ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), controlId);
}

void DDX_Control(CDataExchange* exchange, int controlId, CWnd& control)
{
    if (control.GetSafeHwnd() == nullptr)
        control.SubclassDlgItem(controlId, exchange->m_pDlgWnd);
}

void DDX_Check(CDataExchange* exchange, int controlId, BOOL& value)
{
    const HWND box = exchange->Control(controlId);
    if (exchange->m_bSaveAndValidate)
        value = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    else
        SendMessageA(box, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Text(CDataExchange* exchange, int controlId, std::string& value)
{
    const HWND edit = exchange->Control(controlId);
    if (!exchange->m_bSaveAndValidate) {
        SetWindowTextA(edit, value.c_str());
        return;
    }
    const int length = GetWindowTextLengthA(edit);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    value = std::move(text);
}

void DDX_CBIndex(CDataExchange* exchange, int controlId, int& index)
{
    const HWND combo = exchange->Control(controlId);
    if (exchange->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    else
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Slider(CDataExchange* exchange, int controlId, int& position)
{
    const HWND slider = exchange->Control(controlId);
    if (exchange->m_bSaveAndValidate)
        position = static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0));
    else
        SendMessageA(slider, TBM_SETPOS, TRUE, position);
}
