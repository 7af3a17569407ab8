// Tessaro.exe started a second time while a copy runs: the second start shows the running
// copy's dialog in front and ends, whatever state that dialog is in, and leaves the settings
// file as it was.
#include "child_process.h"

#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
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

} // namespace
