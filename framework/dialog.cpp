#include "framework/dialog.h"

#include "framework/win_app.h"

#include <commctrl.h>

namespace {
// The dialog whose window is being created on this thread, waiting for its first message.
thread_local CDialog* dialogBeingCreated = nullptr;

// Messages whose answer a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return true;
    default:
        return false;
    }
}
} // namespace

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
    dialogBeingCreated = this;
    const HWND owner = parent_ != nullptr ? parent_->GetSafeHwnd() : nullptr;
    const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner,
                                           &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    if (dialogBeingCreated == this)
        dialogBeingCreated = nullptr;
    DetachHandle();
    return result;
}

void CDialog::EndDialog(int result)
{
    ::EndDialog(GetSafeHwnd(), result);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (self == nullptr) {
        self = message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : dialogBeingCreated;
        if (self == nullptr)
            return FALSE;
        dialogBeingCreated = nullptr;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
        self->AttachHandle(window);
    }
    // No exception may unwind into the dialog manager.
    try {
        const INT_PTR answer = self->HandleDialogMessage(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrA(window, DWLP_USER, 0);
            self->DetachHandle();
        }
        return answer;
    } catch (...) {
        return FALSE;
    }
}

INT_PTR CDialog::HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (defaultRequest_.active && defaultRequest_.message == message && defaultRequest_.wParam == wParam &&
        defaultRequest_.lParam == lParam) {
        defaultRequest_.active = false;
        return FALSE; // the dialog manager's own processing, asked for by Default()
    }
    MessageScope scope(*this, message, wParam, lParam);
    LRESULT result = 0;
    bool handled = OnWndMsg(message, wParam, lParam, result);
    // A command that no table of the dialog takes (a menu item) goes on to the application.
    if (!handled && message == WM_COMMAND && lParam == 0 && AfxGetApp() != nullptr)
        handled = AfxGetApp()->OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
    if (!handled)
        return FALSE;
    if (AnswersDirectly(message))
        return static_cast<INT_PTR>(result);
    SetWindowLongPtrA(GetSafeHwnd(), DWLP_MSGRESULT, result);
    return TRUE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const DefaultRequest outer = defaultRequest_;
    defaultRequest_ = {true, message, wParam, lParam};
    const LRESULT result = DefDlgProcA(GetSafeHwnd(), message, wParam, lParam);
    defaultRequest_ = outer;
    return result;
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
