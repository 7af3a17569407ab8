/*
 * These tests run the about box as a real modal dialog and record every page it asks to open in a
 * list, so nothing is launched. Run installs a script that shows and paints the box, drains
 * pending messages, runs the test body and then ends the dialog with IDOK. The first test checks
 * the notice texts, the notices' font metrics, the blue link pixels on screen, and that the GDI
 * object count returns to its earlier value once the box is destroyed. The second test moves the
 * real mouse over each link and over a point beside them, then checks the cursor and the pages
 * opened.
 */
#include "app/about_dialog.h"
#include "app/web_pages.h"
#include "tests/framework/pixels.h"
#include "resources/resource_ids.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/mouse_input.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class AboutUnderTest : public ScriptRunner<CAboutDlg> {
  public:
    AboutUnderTest()
    {
        // Each page the box asks for is appended to `opened`, and the link test clears this list
        // before each case.
        openPage = [this](const std::string& url) { opened.push_back(url); };
    }
    // Runs `body` with the box shown and painted, then closes it.
    INT_PTR Run(std::function<void(AboutUnderTest&, HWND)> body)
    {
        // The stored script receives the base runner, so it casts back to reach `opened` and to
        // hand the derived object to `body`.
        script = [body = std::move(body)](ScriptRunner<CAboutDlg>& runner) {
            auto& self = static_cast<AboutUnderTest&>(runner);
            // The dialog manager shows a modal box only once its queue is empty.
            ::ShowWindow(self.GetSafeHwnd(), SW_SHOW);
            ::UpdateWindow(self.GetSafeHwnd());
            // Pending paint messages are handled here, before the body reads pixels or control
            // state.
            testing_support::PumpPending();
            body(self, self.GetSafeHwnd());
            // Ending with IDOK lets DoModal return, and the first test checks for that value;
            // without it the modal loop would not end.
            self.EndDialog(IDOK);
        };
        return DoModal();
    }
    std::vector<std::string> opened;
};

// The rectangle is in screen coordinates, ready for mouse moves and screen pixel reads; a missing
// control leaves it all zero.
RECT ScreenRectOf(HWND dialog, int controlId)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, controlId), &r);
    return r;
}

// Integer division cuts toward zero; for example, left 10 and right 15 give x 12.
POINT CentreOf(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The move is pumped first, so the control sees the pointer over it before the press and release;
// the second pump lets the click's handling run.
void ClickAt(POINT screen)
{
    testing_support::MoveMouseTo(screen);
    testing_support::PumpPending();
    testing_support::PressLeftButton();
    testing_support::ReleaseLeftButton();
    testing_support::PumpPending();
}

TEST(AboutBox, ShowsLinksAndNoticesAndFreesItsFont)
{
    AboutUnderTest warmUp; // the first box loads what the dialog manager keeps for later ones
    warmUp.Run([](AboutUnderTest&, HWND) {});
    // This baseline is taken after the warm-up box, so anything the dialog manager keeps from its
    // first use is not counted as a leak.
    const DWORD before = testing_support::GdiObjectCount();
    // The box is held by pointer so it can be destroyed before the second count.
    auto about = std::make_unique<AboutUnderTest>();
    const INT_PTR result = about->Run([](AboutUnderTest&, HWND dialog) {
        char text[512] = {};
        GetDlgItemTextA(dialog, IDC_ABOUT_WARNING, text, sizeof(text));
        EXPECT_EQ(std::string(text), AboutLegalWarning());
        GetDlgItemTextA(dialog, IDC_ABOUT_TRADEMARKS, text, sizeof(text));
        EXPECT_EQ(std::string(text), AboutTrademarkNotice());
        // WM_GETFONT returns the control's font handle, and GetObjectA then reads that font's
        // LOGFONT metrics.
        const auto font =
            reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, IDC_ABOUT_TRADEMARKS, WM_GETFONT, 0, 0));
        LOGFONTA description{};
        EXPECT_NE(GetObjectA(font, sizeof(description), &description), 0);
        EXPECT_EQ(description.lfHeight, 11);
        EXPECT_EQ(description.lfWidth, 5);
        EXPECT_EQ(description.lfWeight, 200);

        // Both link areas hold blue text on the dialog's face.
        for (const int link : {IDC_ABOUT_WEB_LINK, IDC_ABOUT_MAIL_LINK}) {
            RECT area = ScreenRectOf(dialog, link);
            // The pixels are polled for up to 2000 ms, because the links may paint after the first
            // pump; more than 10 blue pixels in the control's area counts as drawn.
            EXPECT_TRUE(testing_support::PumpUntil(
                [&] {
                    imaging_gdi::ScreenDc screen;
                    return testing_support::CountColour(screen.Get(), area, RGB(0, 0, 255)) > 10;
                },
                2000))
                << "link " << link;
        }
    });
    EXPECT_EQ(result, IDOK);
    // Destroying the box here must free the notices' font before the count is compared.
    about.reset();
    EXPECT_EQ(testing_support::GdiObjectCount(), before) << "the notices' font ends with the box";
}

TEST(AboutBox, LinksShowTheHandAndOpenTheirPages)
{
    AboutUnderTest about;
    about.Run([](AboutUnderTest& self, HWND dialog) {
        // Each case expects this cursor exactly when its page is non-null.
        const HCURSOR hand = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));
        const struct {
            POINT at;
            const char* page; // null: nothing opens
            const char* why;
        } cases[] = {
            {CentreOf(ScreenRectOf(dialog, IDC_ABOUT_WEB_LINK)), web_pages::kMakerHome, "web address"},
            {CentreOf(ScreenRectOf(dialog, IDC_ABOUT_MAIL_LINK)), web_pages::kMakerContact, "e-mail address"},
            {POINT{ScreenRectOf(dialog, IDC_ABOUT_WEB_LINK).left - 10,
                   CentreOf(ScreenRectOf(dialog, IDC_ABOUT_WEB_LINK)).y},
             nullptr, "between the links"},
        };
        for (const auto& c : cases) {
            self.opened.clear();
            testing_support::MoveMouseTo(c.at);
            // This only waits for the expected cursor; the result is checked on the next line, so
            // a timeout shows up there with the case name.
            testing_support::PumpUntil([&] { return (GetCursor() == hand) == (c.page != nullptr); }, 1000);
            EXPECT_EQ(GetCursor() == hand, c.page != nullptr) << c.why;
            ClickAt(c.at);
            // The wait is short when nothing should open, because then it always runs to its
            // timeout.
            testing_support::PumpUntil([&] { return !self.opened.empty(); }, c.page != nullptr ? 1000 : 200);
            const std::vector<std::string> expected =
                c.page != nullptr ? std::vector<std::string>{c.page} : std::vector<std::string>{};
            EXPECT_EQ(self.opened, expected) << c.why;
        }
    });
}

} // namespace
