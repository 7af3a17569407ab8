// How messages reach the window objects: from a dialog's creation on, through the platform's
// subclass chain shared with others, and never with an exception escaping into the system.
#include "scripted_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using Calls = std::vector<std::string>;

// A dialog that notes the messages of its own creation. It never moves or resizes itself,
// so the only size message it can get is the one of its creation.
class CreationDialog : public ScriptedDialog {
  public:
    std::vector<SIZE> sizes; // the client sizes that WM_SIZE reported

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&CreationDialog::OnNcCreate>(WM_NCCREATE), // bool (WPARAM, LPARAM, LRESULT&)
            OnMessage<&CreationDialog::OnCreate>(WM_CREATE),     // bool (WPARAM, LPARAM, LRESULT&)
            OnWmSize<&CreationDialog::OnSize>(),                 // void OnSize(UINT type, int cx, int cy)
        };
        static const MessageMap map = MakeMessageMap(ScriptedDialog::GetMessageMap(), entries);
        return &map;
    }

  private:
    bool OnNcCreate(WPARAM, LPARAM, LRESULT&)
    {
        calls.push_back("nccreate");
        return false; // the dialog manager's own creation runs on
    }
    bool OnCreate(WPARAM, LPARAM, LRESULT&)
    {
        calls.push_back("create");
        return false;
    }
    void OnSize(UINT, int cx, int cy)
    {
        calls.push_back("size");
        sizes.push_back(SIZE{cx, cy});
        Default();
    }
};

TEST(MessageRoute, ADialogThatNeverResizesItselfGetsTheMessagesOfItsCreation)
{
    CreationDialog dialog;
    RECT client{};
    dialog.Run([&](ScriptedDialog& d) {
        ::GetClientRect(d.GetSafeHwnd(), &client);
        d.EndDialog(1);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    // The object sees its window from the first message on, before WM_INITDIALOG.
    EXPECT_EQ(dialog.calls, (Calls{"nccreate", "create", "size", "init"}));
    ASSERT_EQ(dialog.sizes.size(), 1u);
    EXPECT_EQ(dialog.sizes[0].cx, client.right) << "the creation-time size is the client size";
    EXPECT_EQ(dialog.sizes[0].cy, client.bottom);
    EXPECT_GT(client.right, 0);
}

// A window object that counts the probe messages reaching it, and throws when asked to.
constexpr UINT kProbe = WM_APP + 5;
class ProbeWnd : public CWnd {
  public:
    int probes = 0;
    using CWnd::SendMessage;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnMessage<&ProbeWnd::OnProbe>(kProbe), // bool (WPARAM throwIt, LPARAM, LRESULT&)
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

  private:
    bool OnProbe(WPARAM throwIt, LPARAM, LRESULT&)
    {
        ++probes;
        if (throwIt != 0)
            throw std::runtime_error("probe handler gave up");
        return false; // the rest of the chain sees it too
    }
};

// Another party's subclass of the same window, through the platform's chain.
LRESULT CALLBACK CountingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR counter)
{
    if (message == kProbe)
        ++*reinterpret_cast<int*>(counter);
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST(MessageRoute, ASubclassAddedAfterOursKeepsItsMessagesWhenOursIsRemoved)
{
    ScriptedDialog dialog;
    struct Seen {
        int oursBoth, otherBoth, oursAfter, otherAfter;
        std::string textAfter;
    } seen{};
    dialog.Run([&](ScriptedDialog& d) {
        const HWND control = d.GetDlgItem(IDC_TEST_BUTTON);
        ProbeWnd ours;
        int other = 0;
        ASSERT_TRUE(ours.SubclassWindow(control));
        ASSERT_TRUE(SetWindowSubclass(control, &CountingSubclass, 1, reinterpret_cast<DWORD_PTR>(&other)));
        SendMessageA(control, kProbe, 0, 0);
        seen.oursBoth = ours.probes;
        seen.otherBoth = other;

        EXPECT_EQ(ours.UnsubclassWindow(), control);
        SendMessageA(control, kProbe, 0, 0);
        seen.oursAfter = ours.probes;
        seen.otherAfter = other;
        char text[32] = {};
        GetWindowTextA(control, text, sizeof(text)); // the button's own procedure still ends the chain
        seen.textAfter = text;
        RemoveWindowSubclass(control, &CountingSubclass, 1);
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_EQ(seen.oursBoth, 1);
    EXPECT_EQ(seen.otherBoth, 1);
    EXPECT_EQ(seen.oursAfter, 1) << "ours is out of the chain";
    EXPECT_EQ(seen.otherAfter, 2) << "the later subclass still gets its messages";
    EXPECT_EQ(seen.textAfter, "Button");
}

// Collects what the process writes to the debug output: OutputDebugString raises a
// DBG_PRINTEXCEPTION_C that a vectored handler sees before anything else.
class DebugOutputCapture {
  public:
    DebugOutputCapture() : handler_(AddVectoredExceptionHandler(1, &Handler)) { text_.clear(); }
    ~DebugOutputCapture() { RemoveVectoredExceptionHandler(handler_); }
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;
    [[nodiscard]] static const std::string& Text() { return text_; }

  private:
    static LONG CALLBACK Handler(EXCEPTION_POINTERS* info)
    {
        const EXCEPTION_RECORD* record = info->ExceptionRecord;
        if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2)
            text_ += reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        return EXCEPTION_CONTINUE_SEARCH;
    }
    static inline std::string text_;
    PVOID handler_;
};

TEST(MessageRoute, AnExceptionStoppedAtTheWindowProcedureIsWrittenToTheDebugOutput)
{
    ScriptedDialog dialog;
    struct Seen {
        LRESULT answer = -1;
        int probes = 0;
        bool stillAttached = false;
        std::string debugText;
    } seen;
    dialog.Run([&](ScriptedDialog& d) {
        ProbeWnd probe;
        ASSERT_TRUE(probe.SubclassDlgItem(IDC_TEST_BUTTON, &d));
        {
            DebugOutputCapture capture;
            seen.answer = probe.SendMessage(kProbe, 1, 0);
            seen.debugText = DebugOutputCapture::Text();
        }
        seen.probes = probe.probes;
        seen.stillAttached = CWnd::FromHandlePermanent(probe.GetSafeHwnd()) == &probe;
        d.EndDialog(1);
    });
    dialog.DoModal();
    EXPECT_EQ(seen.probes, 1);
    EXPECT_EQ(seen.answer, 0) << "the message is answered 0 and the program goes on";
    EXPECT_TRUE(seen.stillAttached);
    EXPECT_NE(seen.debugText.find("probe handler gave up"), std::string::npos) << seen.debugText;
}

} // namespace
