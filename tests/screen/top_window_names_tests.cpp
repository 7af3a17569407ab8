#include "screen/top_window_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

TEST(TopWindowNames, SkipsByClassFragmentAndStoreTitleCaseSensitively)
{
    struct Case {
        std::string className, title;
        bool skipped;
        const char* why;
    };
    const Case cases[] = {
        {"Chrome_WidgetWin_1", "Game - Chrome", false, "a browser"},
        {"MozillaWindowClass", "Game", false, "another browser"},
        {"Button", "OK", true, "exactly a listed class"},
        {"button", "OK", false, "lower case is another class"},
        {"SysHeader32", "x", true, "begins with a listed class"},
        {"WindowsForms10.Window.8.app", "x", true, "begins with a listed class"},
        {"HwndWrapper[App;;1234]", "x", true, "begins with a listed class"},
        {"MyTForm1Host", "x", true, "a listed class in the middle"},
        {"#32770", "Options", true, "the system's dialog class"},
        {"Qt5QWindow", "x", true, "the last entry"},
        {"ThumbnailClass", "x", true, "the first entry"},
        {"IEFrame", "Microsoft Store", true, "the store's title"},
        {"IEFrame", "Get it at the Microsoft Store today", true, "the store among other words"},
        {"IEFrame", "microsoft store", false, "the store's words in lower case"},
        {"IEFrame", "Microsoft  Store", false, "not the same words"},
        {"", "", false, "names are not tested for emptiness here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSkippedTopWindowName(c.className, c.title), c.skipped) << c.why;
}

// The 40 class names of windows that are never the game, in the order they are tested.
constexpr std::array<std::string_view, 40> kSkippedClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

TEST(TopWindowNames, EveryListedClassIsSkippedOnItsOwn)
{
    for (std::string_view name : kSkippedClasses) {
        EXPECT_TRUE(IsSkippedTopWindowName(name, "title")) << name;
        EXPECT_TRUE(IsSkippedTopWindowName("pre " + std::string(name) + " post", "title")) << name;
        // One letter less is another name.
        EXPECT_FALSE(IsSkippedTopWindowName(name.substr(1), "title")) << name;
    }
    EXPECT_TRUE(std::equal(TopWindowSkipClasses.begin(), TopWindowSkipClasses.end(), kSkippedClasses.begin(),
                           kSkippedClasses.end()))
        << "the same names in the same order";
}

} // namespace
