// SupportLib.dll called through its import library, as the program calls it.
#include "supportlib/bug_report_window.h"
#include "supportlib/support_lib.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// Collects every window of this thread whose class name is libBRDlg. The callback never stops
// enumeration early, and a 32-byte buffer holds that class name.
std::vector<HWND> ReportWindows()
{
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            char name[32] = {};
            GetClassNameA(window, name, sizeof(name));
            if (std::string(name) == "libBRDlg")
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Types the description, presses Send and returns the saved report's path from the status line.
std::string SendReport(HWND window, const char* description)
{
    SetDlgItemTextA(window, kReportTextId, description);
    // SendMessage runs the dialog's IDOK handling before it returns, so the status line is already
    // updated when it is read back.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    char status[MAX_PATH + 64] = {};
    GetDlgItemTextA(window, kReportStatusId, status, sizeof(status));
    const std::string prefix = "Report saved: ";
    const std::string text = status;
    // rfind at position 0 matches only a leading prefix; any other status yields an empty path,
    // which the tests treat as failure.
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : std::string();
}

class SupportLibrary : public testing::Test {
  protected:
    // Windows are destroyed and registered files removed even when a test stopped early, so a
    // later test's FindWindowA does not find a leftover window.
    void TearDown() override
    {
        for (const HWND window : ReportWindows())
            DestroyWindow(window);
        for (const std::string& file : written_)
            std::remove(file.c_str());
    }
    void Written(const std::string& file) { written_.push_back(file); }

  private:
    std::vector<std::string> written_;
};

TEST_F(SupportLibrary, KeepsTheParametersItIsGiven)
{
    SupportParams fresh{};
    // Reads the library's defaults first, so the given parameters differ from them only in the two
    // slots under test.
    GetSupportParams(&fresh);
    static const char product[] = "Tessaro Web 1.z2";
    static const char password[] = "Qz7rTm2LxW9vKd4";
    SupportParams given = fresh;
    given.productVersion = product;
    given.uploadPassword = password;
    SetSupportParams(&given);

    SupportParams back{};
    GetSupportParams(&back);
    EXPECT_EQ(back.productVersion, product);
    EXPECT_EQ(back.uploadPassword, password);
    EXPECT_EQ(back.homePage, fresh.homePage) << "slots the program left keep the library's values";
    // Both calls with null must be ignored: the read-back afterwards still holds the product set
    // earlier.
    GetSupportParams(nullptr); // harmless
    SetSupportParams(nullptr);
    GetSupportParams(&back);
    EXPECT_EQ(back.productVersion, product);
}

TEST_F(SupportLibrary, BugReportShowsOneSendBugReportWindowAndReturns)
{
    char tag[] = "hlpmenu";
    BugReport(tag, nullptr);
    const HWND window = FindWindowA("libBRDlg", "Send Bug Report");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    // The second call is made while the first window is still open; counting class matches checks
    // that no second window was created.
    BugReport(tag, nullptr);
    EXPECT_EQ(ReportWindows().size(), 1u) << "a second call brings the open window forward";

    // WM_CLOSE is sent rather than posted, so its handling has finished before the emptiness
    // check.
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ReportWindows().empty());
}

TEST_F(SupportLibrary, SendingSavesTheTextAndTheGameWindowsPicture)
{
    constexpr COLORREF kGameColour = RGB(30, 160, 90);
    TestWindow game("TessaroGameWindow", {60, 420, 260, 540}, nullptr, [](HDC dc, RECT client) {
        const HBRUSH brush = CreateSolidBrush(kGameColour);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    });
    // Polls the screen pixel at the window's centre, (60 + 260) / 2 = 160 and (420 + 540) / 2 =
    // 480, so the later capture sees the painted colour.
    ASSERT_TRUE(PumpUntil([] {
        const HDC screen = GetDC(nullptr);
        const COLORREF shown = GetPixel(screen, 160, 480);
        ReleaseDC(nullptr, screen);
        return shown == kGameColour;
    })) << "the game window reached the screen";

    char tag[] = "hlpmenu";
    BugReport(tag, game.handle());
    const HWND window = FindWindowA("libBRDlg", "Send Bug Report");
    ASSERT_NE(window, nullptr);
    const std::string report = SendReport(window, "The hint pointed at an empty cell.");
    ASSERT_FALSE(report.empty());
    // The picture's path is the report's path with its last four characters (the extension and its
    // dot) replaced by .bmp.
    const std::string picture = report.substr(0, report.size() - 4) + ".bmp";
    Written(report);
    Written(picture);

    const std::string text = ReadFile(report);
    EXPECT_NE(text.find("Source: hlpmenu"), std::string::npos) << text;
    EXPECT_NE(text.find("The hint pointed at an empty cell."), std::string::npos) << text;
    EXPECT_NE(text.find("class TessaroGameWindow"), std::string::npos) << text;
    EXPECT_NE(report.find("\\reports\\bugreport-"), std::string::npos) << "beside the program: " << report;

    const std::string bmp = ReadFile(picture);
    // 54 bytes is the file header plus the info header, before any pixel data.
    ASSERT_GT(bmp.size(), 54u);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    std::memcpy(&file, bmp.data(), sizeof(file));
    std::memcpy(&info, bmp.data() + sizeof(file), sizeof(info));
    EXPECT_EQ(file.bfType, 0x4D42);
    // The bitmap matches the game window's size, 260 - 60 = 200 by 540 - 420 = 120, with a
    // positive height, so its rows run bottom-up.
    EXPECT_EQ(info.biWidth, 200);
    EXPECT_EQ(info.biHeight, 120);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_EQ(file.bfSize, bmp.size());
    // The middle pixel (bottom-up rows, BGR) shows the game's colour.
    const std::size_t stride = (200 * 3 + 3) & ~std::size_t{3};
    const auto* middle =
        reinterpret_cast<const unsigned char*>(bmp.data() + file.bfOffBits + 60 * stride + 100 * 3);
    EXPECT_EQ(RGB(middle[2], middle[1], middle[0]), kGameColour);
}

TEST_F(SupportLibrary, WithoutGameWindowOnlyTheTextIsSavedAndNothingIsOverwritten)
{
    char tag[] = "hlpmenu";
    BugReport(tag, nullptr);
    const HWND window = FindWindowA("libBRDlg", "Send Bug Report");
    ASSERT_NE(window, nullptr);
    const std::string first = SendReport(window, "first");
    const std::string second = SendReport(window, "second");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    Written(first);
    Written(second);
    EXPECT_NE(first, second) << "a report never replaces an earlier one";
    EXPECT_NE(ReadFile(first).find("Game window: none"), std::string::npos);
    EXPECT_NE(ReadFile(first).find("first"), std::string::npos);
    EXPECT_NE(ReadFile(second).find("second"), std::string::npos);
    const std::string noPicture = first.substr(0, first.size() - 4) + ".bmp";
    // With no game window, no picture is written beside the report, so the .bmp path must not
    // exist.
    EXPECT_EQ(GetFileAttributesA(noPicture.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
