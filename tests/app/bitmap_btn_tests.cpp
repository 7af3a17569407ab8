#include "app/hand_cursor.h"
#include "tests/framework/pixels.h"
#include "skin_test_dialog.h"
#include "tests/support/mouse_input.h"

#include <gtest/gtest.h>

using testing_support::MoveMouseTo;
using testing_support::PressLeftButton;
using testing_support::PumpUntil;
using testing_support::ReleaseLeftButton;
using testing_support::ShowsPicture;

namespace {

// The centre of a control in screen coordinates.
POINT CentreOf(const CWnd& control)
{
    RECT r;
    GetWindowRect(control.GetSafeHwnd(), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A point of the dialog's skin away from every button.
constexpr POINT kOverSkin{SkinTestDialog::kOrigin.x + 100, SkinTestDialog::kOrigin.y + 50};

// Moves the mouse onto the skin and lets every window see the move.
void RestOverSkin()
{
    MoveMouseTo(kOverSkin);
    PumpUntil([] {
        POINT at;
        return GetCursorPos(&at) && at.x == kOverSkin.x && at.y == kOverSkin.y;
    });
    testing_support::PumpPending();
}

// Moves the mouse onto `button`; true once the button has noticed.
bool HoverOver(const CBitmapBtn& button)
{
    MoveMouseTo(CentreOf(button));
    return PumpUntil([&] { return button.Hovering != FALSE; });
}

TEST(BitmapButton, StartsWithNormalFacesAndNoHover)
{
    RestOverSkin();
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        const struct {
            const CBitmapBtn& button;
            UINT face;
        } buttons[] = {{d.AutoPlayButton, IDB_AUTOPLAY_NORMAL},
                       {d.PlayHintButton, IDB_PLAYHINT_NORMAL},
                       {d.ShowHintButton, IDB_SHOWHINT_NORMAL},
                       {d.CollapseButton, IDB_COLLAPSE_NORMAL}};
        for (const auto& b : buttons) {
            EXPECT_FALSE(b.button.Hovering);
            EXPECT_TRUE(ShowsPicture(b.button.GetSafeHwnd(), b.face)) << b.face;
            EXPECT_EQ(b.button.GetStyle() & WS_TABSTOP, 0u) << "picture buttons are not tab stops";
            EXPECT_EQ(b.button.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));
        }
    });
}

TEST(BitmapButton, RealMouseShowsHoverPressedAndNormalFaces)
{
    SkinTestDialog dialog;
    struct Seen {
        bool hovering, hoverFace, downFace, clicked, left, normalFace, captureReleased;
    } seen{};
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        CBitmapBtn& button = d.AutoPlayButton;
        RestOverSkin(); // let the move arrive before the next one

        seen.hovering = HoverOver(button);
        d.PaintNow();
        seen.hoverFace = ShowsPicture(button.GetSafeHwnd(), IDB_AUTOPLAY_HOVER);

        PressLeftButton();
        seen.downFace = PumpUntil([&] {
            d.PaintNow();
            return ShowsPicture(button.GetSafeHwnd(), IDB_AUTOPLAY_DOWN);
        });
        ReleaseLeftButton();
        seen.clicked = PumpUntil([&] { return d.autoPlayClicks == 1; });

        MoveMouseTo(kOverSkin);
        seen.left = PumpUntil([&] { return button.Hovering == FALSE; });
        d.PaintNow();
        seen.normalFace = ShowsPicture(button.GetSafeHwnd(), IDB_AUTOPLAY_NORMAL);
        seen.captureReleased = GetCapture() == nullptr;
    });
    EXPECT_TRUE(seen.hovering);
    EXPECT_TRUE(seen.hoverFace);
    EXPECT_TRUE(seen.downFace) << "pressed wins over hovering";
    EXPECT_TRUE(seen.clicked) << "the click reaches the dialog's command table";
    EXPECT_TRUE(seen.left);
    EXPECT_TRUE(seen.normalFace);
    EXPECT_TRUE(seen.captureReleased);
}

TEST(BitmapButton, DisabledFaceUnlessHovering)
{
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        RestOverSkin();
        d.PlayHintButton.EnableWindow(FALSE);
        d.PaintNow();
        EXPECT_TRUE(ShowsPicture(d.PlayHintButton.GetSafeHwnd(), IDB_PLAYHINT_DISABLED));

        // Hover first, then disable: the hover face stays.
        ASSERT_TRUE(HoverOver(d.ShowHintButton));
        d.ShowHintButton.EnableWindow(FALSE);
        d.PaintNow();
        EXPECT_TRUE(ShowsPicture(d.ShowHintButton.GetSafeHwnd(), IDB_SHOWHINT_HOVER));
        RestOverSkin();
    });
}

TEST(BitmapButton, LoadingFacesClearsHoverAndReleasesTheCapture)
{
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        RestOverSkin();
        ASSERT_TRUE(HoverOver(d.CollapseButton));
        EXPECT_EQ(GetCapture(), d.CollapseButton.GetSafeHwnd());
        d.CollapseButton.LoadBitmaps(IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_DOWN,
                                     IDB_EXPAND_DISABLED);
        EXPECT_FALSE(d.CollapseButton.Hovering);
        EXPECT_EQ(GetCapture(), nullptr);
        // Painted before any further mouse message can light it again.
        RedrawWindow(d.CollapseButton.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(ShowsPicture(d.CollapseButton.GetSafeHwnd(), IDB_EXPAND_NORMAL));
        RestOverSkin();
    });
}

TEST(BitmapButton, LosingFocusEndsTheHoverButACaptureChangeKeepsTheFlag)
{
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        RestOverSkin();
        ASSERT_TRUE(HoverOver(d.PlayHintButton));
        // Another window takes the capture: the button lets go but stays lit.
        SetCapture(d.GetSafeHwnd());
        EXPECT_TRUE(d.PlayHintButton.Hovering);
        EXPECT_NE(GetCapture(), d.PlayHintButton.GetSafeHwnd());
        // Losing the focus clears the hover state.
        SendMessageA(d.PlayHintButton.GetSafeHwnd(), WM_KILLFOCUS, 0, 0);
        EXPECT_FALSE(d.PlayHintButton.Hovering);
        ReleaseCapture();
        RestOverSkin();
    });
}

// The help viewer's hand cursor as the button must find it: a copy of cursor 106 of
// winhlp32.exe in the Windows folder, or nothing when the file or the cursor is missing.
HCURSOR HelpViewerHandCursor()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return CopyCursorFromResourceFile(std::string(folder) + "\\winhlp32.exe", 106);
}

const HCURSOR kArrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW, shared

TEST(BitmapButton, HandCursorOverTheButtonOrTheCursorLeftAsItWas)
{
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        CBitmapBtn& button = d.PlayHintButton;
        const HWND window = button.GetSafeHwnd();
        const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
        // With a hand cursor (the system's hand, as a private copy) the button shows it.
        char system[MAX_PATH] = {};
        GetSystemDirectoryA(system, MAX_PATH);
        const HCURSOR hand = CopyCursorFromResourceFile(std::string(system) + "\\user32.dll", 32649);
        ASSERT_NE(hand, nullptr);
        const HCURSOR own = std::exchange(button.HandCursor, hand);
        SetCursor(kArrow);
        EXPECT_EQ(SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), hit), TRUE);
        EXPECT_EQ(GetCursor(), hand);

        // Without a hand cursor the message is answered FALSE and the cursor stays.
        button.HandCursor = nullptr;
        DestroyCursor(hand);
        const HCURSOR cross = LoadCursorA(nullptr, MAKEINTRESOURCEA(32515)); // IDC_CROSS
        SetCursor(cross);
        EXPECT_EQ(SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), hit), FALSE);
        EXPECT_EQ(GetCursor(), cross);
        button.HandCursor = own;
    });
}

TEST(BitmapButton, WithoutTheHelpViewersCursorTheMouseKeepsTheOrdinaryCursor)
{
    const HCURSOR viewerHand = HelpViewerHandCursor();
    SkinTestDialog dialog;
    struct Seen {
        bool buttonHasHand = false, hovering = false;
        HCURSOR overButton = nullptr;
    } seen;
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        RestOverSkin();
        seen.buttonHasHand = d.ShowHintButton.HandCursor != nullptr;
        seen.hovering = HoverOver(d.ShowHintButton);
        seen.overButton = GetCursor();
        RestOverSkin();
    });
    EXPECT_TRUE(seen.hovering);
    EXPECT_EQ(seen.buttonHasHand, viewerHand != nullptr) << "the hand comes from the help viewer or not at all";
    if (viewerHand == nullptr)
        EXPECT_EQ(seen.overButton, kArrow) << "no stand-in hand cursor";
    else
        DestroyCursor(viewerHand);
}

TEST(HandCursor, ComesFromTheHelpViewerFileOrNotAtAll)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    EXPECT_EQ(CopyCursorFromResourceFile("C:\\no\\such\\file.exe", 106), nullptr);
    EXPECT_EQ(CopyCursorFromResourceFile(self, 106), nullptr) << "a file without that cursor";
    // A system file that holds cursors, mapped as data only: its hand cursor comes back as a copy.
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const HCURSOR copied = CopyCursorFromResourceFile(std::string(system) + "\\user32.dll", 32649);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))) << "a private copy, not the shared cursor";
    EXPECT_TRUE(DestroyCursor(copied));

    // The program's hand is the help viewer's cursor 106, and nothing else when it has none
    // (under Wine the Windows folder holds no winhlp32.exe).
    const HCURSOR viewerHand = HelpViewerHandCursor();
    const HCURSOR hand = LoadHandCursor();
    EXPECT_EQ(hand != nullptr, viewerHand != nullptr);
    for (const HCURSOR c : {hand, viewerHand}) {
        if (c != nullptr)
            DestroyCursor(c);
    }
}

} // namespace
