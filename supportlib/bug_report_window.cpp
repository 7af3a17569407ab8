/*
 * Runs the bug report window: a top-level window with a description box, a status line and Send
 * and Close buttons. Its state lives in a BugReportWindow object tied to the window. The object is
 * passed as creation data, stored in the window's user data at WM_NCCREATE and deleted at
 * WM_NCDESTROY, so it lives exactly as long as the window. Send reads the text and calls
 * SaveBugReport with the current tag and game window. ShowBugReportWindow first looks for an open
 * window on the calling thread and retargets it, and only creates a new one when there is none.
 */
#include "supportlib/bug_report_window.h"

#include "supportlib/bug_report_file.h"

#include <memory>

namespace {

constexpr const char* kClassName = "libBRDlg";
constexpr const char* kTitle = "Send Bug Report";

class BugReportWindow {
  public:
    // The parameters are copied here. A later SetSupportParams does not reach an open window,
    // because Retarget changes only the tag and the game window.
    BugReportWindow(std::string tag, HWND game, const SupportParams& params)
        : tag_(std::move(tag)), game_(game), params_(params)
    {
    }

    void Retarget(std::string tag, HWND game)
    {
        tag_ = std::move(tag);
        game_ = game;
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Messages that arrive before this find no object and go to the default procedure.
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<BugReportWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr)
            return DefWindowProcA(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            // The user data is cleared first, so any later message for this handle finds null
            // rather than the deleted object.
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            delete self; // the window owns its object
            return DefWindowProcA(window, message, wParam, lParam);
        }
        // No exception may unwind into the system's code.
        try {
            LRESULT result = 0;
            // Handle returns false to leave a message to the default procedure, as it does for
            // unknown command ids.
            if (self->Handle(window, message, wParam, lParam, result))
                return result;
        } catch (...) {
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

  private:
    bool Handle(HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result)
    {
        switch (message) {
        case WM_CREATE:
            CreateControls(window);
            return true;
        case WM_COMMAND:
            // Send leaves the window open, so the status line can show the result.
            if (LOWORD(wParam) == IDOK)
                Send(window);
            else if (LOWORD(wParam) == IDCANCEL)
                DestroyWindow(window);
            else
                return false;
            return true;
        // Both closing the window and the Close button destroy it, which ends in WM_NCDESTROY and
        // the object's deletion.
        case WM_CLOSE:
            DestroyWindow(window);
            return true;
        default:
            result = 0;
            return false;
        }
    }

    void CreateControls(HWND window)
    {
        // The controls are created in the module the window itself was created with.
        const HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
        const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
        const struct {
            const char* className;
            const char* text;
            DWORD style;
            int id, x, y, w, h;
        } controls[] = {
            {"STATIC", "Please describe what went wrong:", 0, -1, 10, 10, 340, 16},
            {"EDIT", "", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
             kReportTextId, 10, 30, 340, 140},
            {"STATIC", "", SS_LEFTNOWORDWRAP | SS_PATHELLIPSIS, kReportStatusId, 10, 178, 340, 16},
            {"BUTTON", "Send", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 170, 204, 85, 26},
            {"BUTTON", "Close", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 265, 204, 85, 26},
        };
        for (const auto& c : controls) {
            const HWND control =
                CreateWindowExA(0, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, c.x, c.y, c.w, c.h,
                                window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), module, nullptr);
            // Without WM_SETFONT, each control would draw in the system font instead of the stock
            // GUI font.
            SendMessageA(control, WM_SETFONT, font, FALSE);
        }
    }

    void Send(HWND window)
    {
        const HWND edit = GetDlgItem(window, kReportTextId);
        const int length = GetWindowTextLengthA(edit);
        // The length plus one leaves room for the terminator; resize then keeps only the
        // characters actually copied.
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(edit, text.data(), length + 1)));
        // The folder is looked up again on every send, so an empty program folder leads to the
        // failure message.
        const SavedReport saved = SaveBugReport(ReportsFolder(), tag_, text, game_, params_);
        const std::string status =
            saved.textPath.empty() ? "The report could not be saved." : "Report saved: " + saved.textPath;
        SetDlgItemTextA(window, kReportStatusId, status.c_str());
    }

    std::string tag_;
    HWND game_;
    SupportParams params_;
};

bool RegisterWindowClass(HINSTANCE module)
{
    WNDCLASSA windowClass{};
    // A class already registered for this module is reused, so only the first call registers it.
    if (GetClassInfoA(module, kClassName, &windowClass))
        return true;
    windowClass.lpfnWndProc = &BugReportWindow::WindowProc;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

// The open report window of this process, if any.
HWND OpenReportWindow()
{
    HWND found = nullptr;
    // Only the calling thread's top-level windows are searched, and the search stops at the first
    // one with the class name.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            char name[32] = {};
            GetClassNameA(window, name, sizeof(name));
            if (std::string(name) != kClassName)
                return TRUE;
            *reinterpret_cast<HWND*>(param) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

void ShowBugReportWindow(HINSTANCE module, const std::string& sourceTag, HWND gameWindow,
                         const SupportParams& params)
{
    // An open window takes the new tag and game window and is brought forward, so no second window
    // is made.
    if (const HWND open = OpenReportWindow()) {
        if (auto* self = reinterpret_cast<BugReportWindow*>(GetWindowLongPtrA(open, GWLP_USERDATA)))
            self->Retarget(sourceTag, gameWindow);
        ShowWindow(open, SW_SHOW);
        SetForegroundWindow(open);
        return;
    }
    if (!RegisterWindowClass(module))
        return;
    auto self = std::make_unique<BugReportWindow>(sourceTag, gameWindow, params);
    // The client area is 360 by 240; AdjustWindowRectEx enlarges it to the outer size the frame
    // and caption need.
    RECT frame{0, 0, 360, 240};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    const HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME, kClassName, kTitle, style, CW_USEDEFAULT,
                                        CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                        nullptr, nullptr, module, self.get());
    // If creation fails, the unique_ptr still owns the object and deletes it on return.
    if (window != nullptr)
        (void)self.release(); // owned by the window from now on, freed at WM_NCDESTROY
}
