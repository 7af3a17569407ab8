// Tessaro.exe started a second time while a copy runs: the second start shows the running
// copy's dialog in front and ends, whatever state that dialog is in, and leaves the settings
// file as it was. It takes the running copy's own dialog among other programs' dialogs, and a
// dialog that the running copy has open over its main dialog comes to the front in its place.
#include "child_process.h"

#include "resources/resource_ids.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// The caption of the main dialog's template.
constexpr const char* kMainDialogCaption = "Tessaro 1.2 - Web version";
// Minimising hides the window behind the tray icon; the dialog is topmost, as by default.
constexpr const char* kSettings = "[GENERAL]\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=1\r\n";

struct FileState {
    std::string bytes;
    FILETIME written{};
};

FileState ReadFileState(const std::string& path)
{
    FileState state;
    std::ifstream in(path, std::ios::binary);
    state.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes))
        state.written = attributes.ftLastWriteTime;
    return state;
}

BOOL CALLBACK CollectMainDialog(HWND window, LPARAM found)
{
    char className[16] = {};
    char caption[64] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string(className) == "#32770" && std::string(caption) == kMainDialogCaption)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// Every main dialog on the desktop, shown or hidden in the tray.
std::vector<HWND> MainDialogs()
{
    std::vector<HWND> found;
    EnumWindows(CollectMainDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The top-level windows from the top of the Z order down (topmost ones first).
std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Whether `upper` lies above `lower` in the Z order of the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (const HWND window : TopLevelWindows()) {
        if (window == upper)
            return true;
        if (window == lower)
            return false;
    }
    return false;
}

// Whether the thread of `window` has made it its active window. A dialog that has just opened
// takes the activation, and with it the foreground when its program had it; the test moves the
// foreground only after that, or the dialog's activation could come after the move.
bool ActiveInItsThread(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

// Makes `window` the foreground window and waits until it is. A dialog that has just opened
// can take the foreground back once after the request (Wine hands its program the focus event
// of the dialog's activation late), so the request is made again while it has not held.
bool MakeForeground(HWND window)
{
    constexpr DWORD kAskAgainMs = 500;
    DWORD askedAt = GetTickCount() - kAskAgainMs;
    return PumpUntil([&] {
        if (GetForegroundWindow() == window)
            return true;
        if (GetTickCount() - askedAt >= kAskAgainMs) {
            SetForegroundWindow(window);
            askedAt = GetTickCount();
        }
        return false;
    });
}

// A message box of another program than Tessaro (this test's, on a thread of its own that
// runs the box's modal loop, as a program does): a top-level dialog of class "#32770" that
// does not know the running copy's message. Closed when the object goes.
class OtherProgramsMessageBox {
  public:
    explicit OtherProgramsMessageBox(std::string title) : title_(std::move(title))
    {
        thread_ = std::thread(
            [this] { MessageBoxA(nullptr, "Another program asks something.", title_.c_str(), MB_OK); });
        (void)PumpUntil([&] {
            box_ = FindWindowA("#32770", title_.c_str());
            return box_ != nullptr && IsWindowVisible(box_) && ActiveInItsThread(box_);
        });
    }
    ~OtherProgramsMessageBox()
    {
        // Its OK button ends the box; the thread then returns. A box that never showed leaves
        // its thread behind rather than the test waiting for it for ever.
        if (box_ == nullptr)
            (void)PumpUntil([&] { return (box_ = FindWindowA("#32770", title_.c_str())) != nullptr; });
        if (box_ == nullptr) {
            thread_.detach();
            return;
        }
        PostMessageA(box_, WM_COMMAND, IDOK, 0);
        thread_.join();
    }
    OtherProgramsMessageBox(const OtherProgramsMessageBox&) = delete;
    OtherProgramsMessageBox& operator=(const OtherProgramsMessageBox&) = delete;

    [[nodiscard]] HWND handle() const { return box_; }

  private:
    std::string title_;
    std::thread thread_;
    HWND box_ = nullptr;
};

// The visible top-level dialog titled `caption` that the program of process `processId` shows.
HWND ProgramsDialog(DWORD processId, const char* caption)
{
    for (const HWND window : TopLevelWindows()) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char className[16] = {};
        char title[64] = {};
        GetClassNameA(window, className, sizeof className);
        GetWindowTextA(window, title, sizeof title);
        if (process == processId && std::string(className) == "#32770" && std::string(title) == caption &&
            IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

// The program in a folder of its own, beside its support library and a settings file of
// this test's.
class RunningCopy : public testing::Test {
  protected:
    void SetUp() override
    {
        CreateDirectoryA(folder_.c_str(), nullptr);
        for (const char* file : {"Tessaro.exe", "SupportLib.dll"})
            ASSERT_TRUE(CopyFileA((ProgramFolder() + file).c_str(), (folder_ + file).c_str(), FALSE)) << file;
        std::ofstream(settingsPath_, std::ios::binary) << kSettings;
    }

    const std::string folder_ = ProgramFolder() + "running_copy\\";
    const std::string exe_ = folder_ + "Tessaro.exe";
    const std::string settingsPath_ = folder_ + "Corvanti.ini";
};

TEST_F(RunningCopy, ASecondStartShowsTheRunningCopyInFrontAndEnds)
{
    ChildProcess first(exe_, "");
    ASSERT_TRUE(first.Started());
    const HWND dialog = first.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    TestWindow other("TessaroForegroundWindow", {20, 20, 220, 120});

    struct Case {
        const char* why;
        bool (*arrange)(HWND dialog); // whether the dialog reached the state
    };
    const Case cases[] = {
        {"shown, behind another window", [](HWND) { return true; }},
        {"minimised",
         [](HWND dialog) {
             ShowWindow(dialog, SW_MINIMIZE);
             return PumpUntil([&] { return IsIconic(dialog) != FALSE; });
         }},
        {"hidden in the tray",
         [](HWND dialog) {
             PostMessageA(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
             return PumpUntil([&] { return IsWindowVisible(dialog) == FALSE; });
         }},
    };
    for (const Case& c : cases) {
        SetForegroundWindow(other.handle());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.handle(); })) << c.why;
        ASSERT_TRUE(c.arrange(dialog)) << c.why;
        const FileState settingsBefore = ReadFileState(settingsPath_);

        ChildProcess second(exe_, "");
        ASSERT_TRUE(second.Started()) << c.why;
        EXPECT_TRUE(second.WaitForExit(20000)) << c.why << ": the second copy ends by itself";

        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == dialog; }, 5000)) << c.why;
        EXPECT_TRUE(IsWindowVisible(dialog)) << c.why;
        EXPECT_FALSE(IsIconic(dialog)) << c.why;
        const std::vector<HWND> dialogs = MainDialogs();
        ASSERT_EQ(dialogs.size(), 1u) << c.why;
        EXPECT_EQ(dialogs[0], dialog) << c.why;

        const FileState settingsAfter = ReadFileState(settingsPath_);
        EXPECT_EQ(settingsAfter.bytes, settingsBefore.bytes) << c.why;
        EXPECT_EQ(CompareFileTime(&settingsAfter.written, &settingsBefore.written), 0) << c.why;
    }

    // The first copy still runs and still ends with its dialog.
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(10000));
}

// Other programs' dialogs are of the class "#32770" too: whether they lie above or below the
// running copy's dialog, the second start finds the running copy's own and never brings
// another program's dialog to the front.
TEST_F(RunningCopy, ASecondStartPassesOverOtherProgramsDialogsInAnyZOrder)
{
    ChildProcess first(exe_, "");
    ASSERT_TRUE(first.Started());
    const HWND dialog = first.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    TestWindow other("TessaroForegroundWindow", {20, 20, 220, 120});
    OtherProgramsMessageBox upper("Another program above");
    OtherProgramsMessageBox lower("Another program below");
    ASSERT_NE(upper.handle(), nullptr);
    ASSERT_NE(lower.handle(), nullptr);

    struct Case {
        const char* why;
        HWND upperLayer; // HWND_TOPMOST lays the box over the running copy's topmost dialog
        HWND lowerLayer;
    };
    const Case cases[] = {
        {"one box above the dialog, one below", HWND_TOPMOST, HWND_NOTOPMOST},
        {"both boxes above the dialog", HWND_TOPMOST, HWND_TOPMOST},
        {"both boxes below the dialog", HWND_NOTOPMOST, HWND_NOTOPMOST},
    };
    constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (const Case& c : cases) {
        // The dialog stays topmost, as its settings ask; the boxes go where the case puts them.
        SetWindowPos(lower.handle(), c.lowerLayer, 0, 0, 0, 0, kKeep);
        SetWindowPos(upper.handle(), c.upperLayer, 0, 0, 0, 0, kKeep);
        ASSERT_TRUE(MakeForeground(other.handle())) << c.why;
        const auto inPlace = [&] {
            return Above(upper.handle(), dialog) == (c.upperLayer == HWND_TOPMOST) &&
                   Above(lower.handle(), dialog) == (c.lowerLayer == HWND_TOPMOST);
        };
        ASSERT_TRUE(PumpUntil(inPlace)) << c.why << ": the boxes did not get into their places";

        ChildProcess second(exe_, "");
        ASSERT_TRUE(second.Started()) << c.why;
        EXPECT_TRUE(second.WaitForExit(20000)) << c.why << ": the second copy ends by itself";

        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == dialog; }, 5000))
            << c.why << ": the foreground is " << GetForegroundWindow() << ", the dialog " << dialog
            << ", the boxes " << upper.handle() << " and " << lower.handle();
        EXPECT_NE(GetForegroundWindow(), upper.handle()) << c.why;
        EXPECT_NE(GetForegroundWindow(), lower.handle()) << c.why;
        EXPECT_EQ(MainDialogs().size(), 1u) << c.why;
    }

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(10000));
}

// With the running copy's Options dialog or About box open, the main dialog is disabled under
// it and cannot take input: the open dialog is what comes to the front, over the main dialog
// (shown again when it hid in the tray).
TEST_F(RunningCopy, ASecondStartBringsTheOpenOptionsDialogOrAboutBoxToTheFront)
{
    ChildProcess first(exe_, "");
    ASSERT_TRUE(first.Started());
    const HWND dialog = first.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    TestWindow other("TessaroForegroundWindow", {20, 20, 220, 120});

    const struct {
        const char* why;
        bool fromTheTray; // the dialog hides in the tray, whose menu opens the Options dialog
        UINT command;     // the menu item that opens it
        const char* caption;
    } cases[] = {
        {"the Options dialog (Options > Program options)", false, ID_OPTIONS_PROGRAM, "Program options"},
        {"the About box (Help > About)", false, ID_HELP_ABOUT, "About Tessaro"},
        {"the Options dialog opened from the tray menu", true, ID_TRAY_OPTIONS, "Program options"},
    };
    for (const auto& c : cases) {
        if (c.fromTheTray) {
            PostMessageA(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(dialog) == FALSE; })) << c.why;
        }
        PostMessageA(dialog, WM_COMMAND, c.command, 0);
        HWND open = nullptr;
        const auto opened = [&] {
            open = ProgramsDialog(processId, c.caption);
            return open != nullptr && ActiveInItsThread(open);
        };
        ASSERT_TRUE(PumpUntil(opened)) << c.why << " did not open";
        // Closed again whatever the checks find, so that the next case starts from the main dialog.
        struct Closer {
            HWND open, dialog;
            ~Closer()
            {
                PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
                EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(dialog) != FALSE; }));
            }
        } closer{open, dialog};
        ASSERT_FALSE(IsWindowEnabled(dialog)) << c.why << ": the main dialog is disabled under it";
        ASSERT_TRUE(MakeForeground(other.handle())) << c.why;

        ChildProcess second(exe_, "");
        ASSERT_TRUE(second.Started()) << c.why;
        EXPECT_TRUE(second.WaitForExit(20000)) << c.why << ": the second copy ends by itself";

        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == open; }, 5000))
            << c.why << ": the foreground is " << GetForegroundWindow() << ", the open dialog " << open
            << ", the main dialog " << dialog;
        EXPECT_TRUE(IsWindowVisible(open)) << c.why << " is still open";
        EXPECT_FALSE(IsWindowEnabled(dialog)) << c.why;
        EXPECT_TRUE(IsWindowVisible(dialog)) << c.why << ": the main dialog shows under it";
        EXPECT_FALSE(IsIconic(dialog)) << c.why;
        EXPECT_EQ(MainDialogs().size(), 1u) << c.why;
    }

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(10000));
}

} // namespace
