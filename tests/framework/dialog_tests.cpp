/*
 * Drives the framework's dialog, message-table, application and subclassing code through real
 * modal dialogs. Each test hands ScriptedDialog a script with Run, calls DoModal, and then checks
 * what the script saw and which handlers logged their names into calls. The order and content of
 * those vectors are the test's record of how messages were dispatched. Derived tables chain to
 * their base table through MakeMessageMap, and a command that no dialog entry takes reaches
 * whichever application object is alive at the time. Values are read inside the script and copied
 * into locals, because the window is gone once DoModal returns.
 */
#include "framework/win_app.h"
#include "scripted_dialog.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

using testing_support::PumpPending;
using testing_support::PumpUntil;

namespace {

using Calls = std::vector<std::string>;

// Returns the control's window handle. The tests use it to read and set controls, and also as the
// lParam of WM_COMMAND, which names the control that sent the notification.
HWND Item(CWnd& dialog, int id)
{
    return dialog.GetDlgItem(id);
}

TEST(Dialog, RunsModallyFromItsTemplateAndReturnsTheEndResult)
{
    ScriptedDialog dialog;
    bool sawWindow = false;
    // The script runs while the dialog is shown and initialised, so the visible window and its
    // template title can be checked before EndDialog(42) makes DoModal return 42.
    dialog.Run([&](ScriptedDialog& d) {
        char title[64] = {};
        GetWindowTextA(d.GetSafeHwnd(), title, sizeof(title));
        sawWindow = IsWindowVisible(d.GetSafeHwnd()) && std::string(title) == "Framework test";
        d.EndDialog(42);
    });
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(dialog.calls, Calls{"init"});
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the object lets go of the window when it ends";
}

TEST(Dialog, MissingTemplateFailsWithoutRunning)
{
    // 4321 has no dialog template behind it, so DoModal gives -1; the dialog never initialises,
    // and no script runs, so calls stays empty.
    ScriptedDialog dialog(4321);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(dialog.calls.empty());
}

TEST(Dialog, ExchangesCheckEditComboAndSliderBothWays)
{
    ScriptedDialog dialog;
    // Members set before DoModal are what the exchange puts into the controls at init. The script
    // reads them back from the controls themselves, not from the members.
    dialog.checked = TRUE;
    dialog.text = "Corvanti.wav";
    dialog.comboIndex = 2;
    dialog.sliderPosition = 7;

    struct Shown {
        LRESULT check, comboSelection, sliderPosition;
        std::string text;
    } shown{};
    dialog.Run([&](ScriptedDialog& d) {
        shown.check = SendMessageA(Item(d, IDC_TEST_CHECK), BM_GETCHECK, 0, 0);
        shown.comboSelection = SendMessageA(Item(d, IDC_TEST_COMBO), CB_GETCURSEL, 0, 0);
        shown.sliderPosition = SendMessageA(Item(d, IDC_TEST_SLIDER), TBM_GETPOS, 0, 0);
        char text[64] = {};
        GetWindowTextA(Item(d, IDC_TEST_EDIT), text, sizeof(text));
        shown.text = text;
        // The user changes every control, then presses OK.
        SendMessageA(Item(d, IDC_TEST_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
        SetWindowTextA(Item(d, IDC_TEST_EDIT), "C:\\sounds\\start.wav");
        SendMessageA(Item(d, IDC_TEST_COMBO), CB_SETCURSEL, 0, 0);
        SendMessageA(Item(d, IDC_TEST_SLIDER), TBM_SETPOS, TRUE, 3);
        // Pressing OK through WM_COMMAND makes the dialog exchange the controls back into the
        // members. That is why the members after DoModal hold the script's edits: FALSE, the new
        // path, index 0 and position 3.
        SendMessageA(d.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Item(d, IDOK)));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown.check, BST_CHECKED);
    EXPECT_EQ(shown.text, "Corvanti.wav");
    EXPECT_EQ(shown.comboSelection, 2);
    EXPECT_EQ(shown.sliderPosition, 7);
    EXPECT_EQ(dialog.checked, FALSE);
    EXPECT_EQ(dialog.text, "C:\\sounds\\start.wav");
    EXPECT_EQ(dialog.comboIndex, 0);
    EXPECT_EQ(dialog.sliderPosition, 3);
    EXPECT_EQ(dialog.calls, (Calls{"init", "ok"}));
}

TEST(Dialog, CancelLeavesTheMembersAsTheyWere)
{
    ScriptedDialog dialog;
    dialog.text = "kept";
    dialog.comboIndex = 1;
    // IDCANCEL ends the dialog without the exchange back, so the typed text and the combo index 2
    // never reach the members.
    dialog.Run([](ScriptedDialog& d) {
        SetWindowTextA(Item(d, IDC_TEST_EDIT), "typed");
        SendMessageA(Item(d, IDC_TEST_COMBO), CB_SETCURSEL, 2, 0);
        SendMessageA(d.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Item(d, IDCANCEL)));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.text, "kept");
    EXPECT_EQ(dialog.comboIndex, 1);
    EXPECT_EQ(dialog.calls, (Calls{"init", "cancel"}));
}

// A dialog with command, notification and raw bindings, and an application behind it.
class BindingDialog : public ScriptedDialog {
  public:
    bool letBaseHandle = false;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        // The table is static, so it is built once for the type. The OnCommand entry for the
        // button matches only BN_CLICKED, as the BN_DOUBLECLICKED case shows by running nothing.
        static const MessageEntry entries[] = {
            OnCommand<&BindingDialog::OnButton>(IDC_TEST_BUTTON),                 // void OnButton()
            OnNotify<&BindingDialog::OnSelChange>(CBN_SELCHANGE, IDC_TEST_COMBO), // void OnSelChange()
            OnCommand<&BindingDialog::OnFirst>(IDM_TEST_FIRST),                   // void OnFirst()
            OnMessage<&BindingDialog::OnCustom>(WM_APP + 1), // bool (WPARAM, LPARAM, LRESULT&)
            OnWmTimer<&BindingDialog::OnTimer>(),            // void OnTimer(UINT_PTR id)
            OnWmClose<&BindingDialog::OnClose>(),            // void OnClose()
        };
        // Chaining to ScriptedDialog's table keeps its init, OK and cancel handlers working for
        // this dialog as well.
        static const MessageMap map = MakeMessageMap(ScriptedDialog::GetMessageMap(), entries);
        return &map;
    }

  public:
    // When false, OnClose skips Default, so the close box leaves the dialog open.
    bool closeRunsDefault = true;
    UINT_PTR lastTimer = 0;

  private:
    void OnButton() { calls.push_back("button"); }
    void OnSelChange() { calls.push_back("selchange"); }
    void OnFirst() { calls.push_back("first"); }
    bool OnCustom(WPARAM wParam, LPARAM, LRESULT& result)
    {
        if (wParam == 0)
            return false; // not ours: the next table in the chain may take it
        calls.push_back("custom");
        // 77 becomes SendMessage's return value to the sender.
        result = 77;
        return true;
    }
    void OnTimer(UINT_PTR id)
    {
        // Killing the timer in its own handler makes the 10 ms timer count once, so lastTimer
        // keeps the first id it saw.
        KillTimer(id);
        lastTimer = id;
    }
    void OnClose()
    {
        calls.push_back("close");
        if (closeRunsDefault)
            Default(); // the dialog manager turns the close box into IDCANCEL
    }
};

// Constructed in a test, this is the application that a WM_COMMAND falls through to when no dialog
// entry takes it; IDM_TEST_SECOND lands here.
class TestApp : public CWinApp {
  public:
    std::vector<std::string> calls;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnCommand<&TestApp::OnSecond>(IDM_TEST_SECOND), // void OnSecond()
        };
        static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap(), entries);
        return &map;
    }

  private:
    void OnSecond() { calls.push_back("app second"); }
};

TEST(MessageTables, CommandsAndNotificationsReachTheirHandlersOnly)
{
    TestApp app;
    struct Case {
        const char* why;
        WPARAM wParam;
        int controlId; // 0: a menu command (no control)
        Calls dialogCalls;
        Calls appCalls;
    } cases[] = {
        {"a click runs its handler",
         MAKEWPARAM(IDC_TEST_BUTTON, BN_CLICKED),
         IDC_TEST_BUTTON,
         {"button"},
         {}},
        {"another notification of the button runs nothing",
         MAKEWPARAM(IDC_TEST_BUTTON, BN_DOUBLECLICKED),
         IDC_TEST_BUTTON,
         {},
         {}},
        {"a combo box selection change",
         MAKEWPARAM(IDC_TEST_COMBO, CBN_SELCHANGE),
         IDC_TEST_COMBO,
         {"selchange"},
         {}},
        {"a menu command of the dialog", MAKEWPARAM(IDM_TEST_FIRST, 0), 0, {"first"}, {}},
        {"a menu command no dialog table takes goes to the application",
         MAKEWPARAM(IDM_TEST_SECOND, 0),
         0,
         {},
         {"app second"}},
    };
    // Each case gets a fresh dialog and an empty application log. The script clears d.calls to
    // drop the "init" entry, so only the command's own effect is compared.
    for (const Case& c : cases) {
        BindingDialog dialog;
        app.calls.clear();
        dialog.Run([&](ScriptedDialog& d) {
            d.calls.clear();
            // Menu commands carry a null lParam; control notifications carry the handle of the
            // control that sent them.
            const HWND control = c.controlId ? Item(d, c.controlId) : nullptr;
            SendMessageA(d.GetSafeHwnd(), WM_COMMAND, c.wParam, reinterpret_cast<LPARAM>(control));
            d.EndDialog(1);
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.calls, c.dialogCalls) << c.why;
        EXPECT_EQ(app.calls, c.appCalls) << c.why;
    }
}

TEST(MessageTables, AHandlerThatDeclinesLeavesTheMessageToTheNextEntry)
{
    BindingDialog dialog;
    LRESULT declined = -1, taken = -1;
    dialog.Run([&](ScriptedDialog& d) {
        d.calls.clear();
        // With wParam 0, OnCustom returns false and nothing else takes the message, so the dialog
        // manager answers 0. With wParam 1, the handler takes it and answers 77.
        declined = SendMessageA(d.GetSafeHwnd(), WM_APP + 1, 0, 0);
        taken = SendMessageA(d.GetSafeHwnd(), WM_APP + 1, 1, 0);
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.calls, Calls{"custom"});
    EXPECT_EQ(declined, 0) << "unhandled: the dialog manager's answer";
    EXPECT_EQ(taken, 77) << "the handler's answer reaches the sender";
}

TEST(MessageTables, TimerEventsReachTheTimerHandler)
{
    BindingDialog dialog;
    dialog.Run([&](ScriptedDialog& d) {
        // Timer id 105 fires every 10 ms. PumpUntil dispatches messages here until OnTimer has
        // recorded an id.
        d.SetTimer(105, 10);
        PumpUntil([&] { return dialog.lastTimer != 0; });
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.lastTimer, 105u);
}

TEST(MessageTables, DefaultRunsTheDialogManagersOwnHandling)
{
    // With Default() the close box becomes IDCANCEL; without it the dialog stays open.
    for (const bool runDefault : {true, false}) {
        BindingDialog dialog;
        dialog.closeRunsDefault = runDefault;
        bool stillOpen = false;
        dialog.Run([&](ScriptedDialog& d) {
            SendMessageA(d.GetSafeHwnd(), WM_CLOSE, 0, 0);
            // With runDefault, the close turns into IDCANCEL and the dialog ends on its own, so
            // stillOpen stays false. Without it, the window is still visible and "close" is last
            // in calls, so the script ends the dialog with 5.
            PumpPending();
            stillOpen = IsWindowVisible(d.GetSafeHwnd()) && d.calls.back() == "close";
            if (stillOpen)
                d.EndDialog(5);
        });
        const INT_PTR result = dialog.DoModal();
        if (runDefault) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(dialog.calls, (Calls{"init", "close", "cancel"}));
        } else {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(result, 5);
        }
    }
}

TEST(Application, ExitCommandClosesTheMainWindow)
{
    TestApp app;
    BindingDialog dialog;
    // No dialog entry takes ID_APP_EXIT, so it goes on to the application, which closes its main
    // window. The log shows close, and then cancel from Default.
    app.m_pMainWnd = &dialog;
    dialog.Run([](ScriptedDialog& d) {
        SendMessageA(d.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
        PumpPending();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.calls, (Calls{"init", "close", "cancel"}));
}

// A modal-dialog program: InitInstance runs the dialog and returns FALSE, so Run returns
// without a message loop.
class DialogProgram : public CWinApp {
  public:
    INT_PTR dialogResult = 0;
    BOOL InitInstance() override
    {
        ScriptedDialog dialog;
        // m_pMainWnd points at a local object, so it is reset before the dialog goes out of scope.
        m_pMainWnd = &dialog;
        dialog.Run([](ScriptedDialog& d) { d.EndDialog(IDOK); });
        dialogResult = dialog.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

TEST(Application, RunEndsWhenInitInstanceDeclinesTheLoop)
{
    DialogProgram program;
    // Constructing the CWinApp makes it the current application.
    EXPECT_EQ(AfxGetApp(), &program);
    // The posted WM_QUIT must still be queued afterwards. Run returns 0 rather than 9, and
    // PeekMessage still finds the quit message, which shows that no loop pumped it; PM_REMOVE then
    // clears it so later tests don't see it.
    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 9, 0); // a loop would end with 9
    EXPECT_EQ(program.Run(), 0);
    EXPECT_EQ(program.dialogResult, IDOK);
    MSG pending;
    EXPECT_TRUE(PeekMessageA(&pending, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "no loop ran";
}

// An owner-drawn button that records how its parent asked it to draw.
class RecordingButton : public CButton {
  public:
    int draws = 0;
    // Reached through the parent's WM_DRAWITEM once the button is subclassed.
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        ++draws;
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
};

TEST(Subclassing, OwnerDrawnControlDrawsItselfAndGivesTheWindowBack)
{
    ScriptedDialog dialog;
    RecordingButton button;
    struct Seen {
        bool attached, secondAttachRefused, detachedProcRestored;
        int drawsAfterRepaint;
    } seen{};
    dialog.Run([&](ScriptedDialog& d) {
        const HWND control = Item(d, IDC_TEST_OWNERDRAW);
        // Saved so the test can check that UnsubclassWindow puts the control's own procedure back.
        const LONG_PTR ownProc = GetWindowLongPtrA(control, GWLP_WNDPROC);
        seen.attached =
            button.SubclassDlgItem(IDC_TEST_OWNERDRAW, &d) && CWnd::FromHandlePermanent(control) == &button;
        RecordingButton other;
        // A window that already has a permanent object refuses a second one.
        seen.secondAttachRefused = !other.SubclassWindow(control);
        InvalidateRect(control, nullptr, TRUE);
        // UpdateWindow forces the paint now, so the draw count is read after WM_DRAWITEM has come
        // through the parent.
        UpdateWindow(control);
        seen.drawsAfterRepaint = button.draws;
        seen.detachedProcRestored = button.UnsubclassWindow() == control &&
                                    GetWindowLongPtrA(control, GWLP_WNDPROC) == ownProc &&
                                    CWnd::FromHandlePermanent(control) == nullptr;
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_TRUE(seen.attached);
    EXPECT_TRUE(seen.secondAttachRefused);
    EXPECT_GE(seen.drawsAfterRepaint, 1);
    EXPECT_TRUE(seen.detachedProcRestored);
}

TEST(Subclassing, ControlObjectsWorkOnTheirWindowsUntilTheDialogEnds)
{
    ScriptedDialog dialog;
    struct Seen {
        int count, selection, outOfRange, position;
    } seen{};
    dialog.Run([&](ScriptedDialog& d) {
        // The combo and slider members work on the dialog's controls only while the window lives;
        // the template gives the combo three items.
        seen.count = d.combo.GetCount();
        d.combo.SetCurSel(1);
        seen.selection = d.combo.GetCurSel();
        // Index 7 is past the last of the three items, so the control answers CB_ERR and the
        // selection stays at 1.
        seen.outOfRange = d.combo.SetCurSel(7);
        d.slider.SetRange(1, 10);
        d.slider.SetPos(12); // the control keeps it within its range
        // The position 12 is kept within the range 1 to 10, so reading it back gives 10.
        seen.position = d.slider.GetPos();
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_EQ(seen.count, 3);
    EXPECT_EQ(seen.selection, 1);
    EXPECT_EQ(seen.outOfRange, CB_ERR);
    EXPECT_EQ(seen.position, 10);
    EXPECT_EQ(dialog.combo.GetSafeHwnd(), nullptr) << "destroyed with the dialog, detached";
    EXPECT_EQ(dialog.slider.GetSafeHwnd(), nullptr);
}

} // namespace
