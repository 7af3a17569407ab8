/*
 * Paints a skinned dialog and compares its client pixels with the skin picture from the resources.
 * Checks that texts appear in their slots in their colours and change nothing else, that text
 * rectangles follow the client size, that fonts are sized for 96 dots per inch, and that button
 * faces and enabling follow the auto-play and collapse state. Also checks that repeated painting
 * leaks no GDI objects. Every check runs inside RunLaidOut while the dialog is up, and PaintNow or
 * RedrawWindow forces the paint before pixels are read through a client DC.
 */
#include "imaging/gdi_handles.h"
#include "tests/framework/pixels.h"
#include "skin_test_dialog.h"
#include "tests/support/gdi_object_count.h"

#include <gtest/gtest.h>

#include <climits>

using imaging_gdi::ClientDc;
using testing_support::CountColour;
using testing_support::CountDifferences;
using testing_support::GdiObjectCount;
using testing_support::ResourcePicture;
using testing_support::ShowsPicture;

namespace {

constexpr int kButtonsTop = 235; // everything above is pure skin while no text is set

// Compares field by field, since RECT has no equality operator.
bool RectsEqual(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(SkinDialog, ShowsTheSkinExpandedAndItsLowerPartCollapsed)
{
    SkinTestDialog dialog;
    int expandedDifferences = -1, collapsedDifferences = -1;
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        const ResourcePicture skin(IDB_SKIN);
        ClientDc dc(d.GetSafeHwnd());
        // Zero differences over the 227-pixel-wide band above the buttons means the skin is drawn
        // unscaled at the client origin.
        expandedDifferences = CountDifferences(dc.Get(), 0, 0, skin.Dc(), 0, 0, 227, kButtonsTop);

        // Collapsed: the window loses 232 rows and shows the skin from row 232 on.
        d.Expanded = FALSE;
        for (const int id : {IDC_SHOWHINT, IDC_PLAYHINT, IDC_AUTOPLAY, IDC_COLLAPSE})
            ShowWindow(d.GetDlgItem(id), SW_HIDE);
        MoveWindow(d.GetSafeHwnd(), 200, 100, 227, 328 - COLLAPSE_OFFSET, TRUE);
        d.Invalidate();
        d.PaintNow();
        collapsedDifferences = CountDifferences(dc.Get(), 0, 0, skin.Dc(), 0, COLLAPSE_OFFSET, 227, 96);
    });
    EXPECT_EQ(expandedDifferences, 0);
    EXPECT_EQ(collapsedDifferences, 0);
}

TEST(SkinDialog, TextsAppearInTheirSlotsInTheirColours)
{
    // Slots 0 to 4, by name or by number; the status and clock slots are drawn in white, the other
    // three in black.
    struct Case {
        UINT slot;
        COLORREF colour;
    } cases[] = {
        {TXT_STATUS, RGB(255, 255, 255)},
        {TXT_CLOCK, RGB(255, 255, 255)},
        {TXT_GAMES, RGB(0, 0, 0)},
        {3, RGB(0, 0, 0)},
        {4, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SkinTestDialog dialog;
        int inSlot = 0, changedOutside = -1;
        dialog.RunLaidOut([&](SkinTestDialog& d) {
            // The same text in every slot, so the colour counts compare like with like.
            ASSERT_TRUE(d.SetText(c.slot, "Games: 88", TRUE));
            d.PaintNow();
            ClientDc dc(d.GetSafeHwnd());
            const RECT slot = d.TextRects[c.slot];
            inSlot = CountColour(dc.Get(), slot, c.colour);
            // Outside the slot (above the buttons) the skin is untouched.
            const ResourcePicture skin(IDB_SKIN);
            const int all = CountDifferences(dc.Get(), 0, 0, skin.Dc(), 0, 0, 227, kButtonsTop);
            // The height is clipped at kButtonsTop, so only the part of the slot that lies inside
            // the compared band is subtracted. Slots 0 and 1 start at row 309, below that band, so
            // their height is negative, and max(inside, 0) drops whatever negative count results.
            const int inside =
                CountDifferences(dc.Get(), slot.left, slot.top, skin.Dc(), slot.left, slot.top,
                                 slot.right - slot.left, std::min<LONG>(slot.bottom, kButtonsTop) - slot.top);
            changedOutside = all - std::max(inside, 0);
        });
        // More than 20 pixels of the slot's colour shows the text was drawn there.
        EXPECT_GT(inSlot, 20) << "slot " << c.slot;
        EXPECT_EQ(changedOutside, 0) << "slot " << c.slot;
    }
}

TEST(SkinDialog, SetTextRefusesAnIndexAboveFour)
{
    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        const auto before = d.Texts;
        // static_cast<UINT>(-1) wraps to the largest value, the same as UINT_MAX; every index from
        // 5 up must be refused and must leave Texts unchanged.
        for (const UINT index : {5u, 6u, 99u, static_cast<UINT>(-1), UINT_MAX})
            EXPECT_FALSE(d.SetText(index, "lost", TRUE)) << index;
        EXPECT_EQ(d.Texts, before);
        // Slot 4, the last one, is accepted even without a redraw.
        EXPECT_TRUE(d.SetText(4, "kept", FALSE));
        EXPECT_EQ(d.Texts[4], "kept");
    });
}

TEST(SkinDialog, TextRectanglesFollowTheClientSizeButNotMinimising)
{
    // The slots' rectangles while the dialog is expanded, in slot order.
    const RECT expanded[] = {{9, 309, 152, 326},
                             {168, 309, 227, 324},
                             {9, 190, 111, 203},
                             {112, 190, 222, 203},
                             {9, 203, 222, 218}};
    SkinTestDialog dialog;
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        for (int slot = 0; slot < kTextSlotCount; ++slot)
            EXPECT_TRUE(RectsEqual(d.TextRects[slot], expanded[slot])) << "slot " << slot;

        // Minimising leaves the client area with no size; the rectangles must keep their expanded
        // values rather than follow it.
        ShowWindow(d.GetSafeHwnd(), SW_MINIMIZE);
        testing_support::PumpPending();
        for (int slot = 0; slot < kTextSlotCount; ++slot)
            EXPECT_TRUE(RectsEqual(d.TextRects[slot], expanded[slot])) << "minimised, slot " << slot;
        ShowWindow(d.GetSafeHwnd(), SW_RESTORE);

        // Shrinking the window by COLLAPSE_OFFSET moves every rectangle up by the same amount;
        // slot 0's top, for example, goes from 309 to 77.
        MoveWindow(d.GetSafeHwnd(), 200, 100, 227, 328 - COLLAPSE_OFFSET, TRUE);
        for (int slot = 0; slot < kTextSlotCount; ++slot) {
            RECT moved = expanded[slot];
            OffsetRect(&moved, 0, -COLLAPSE_OFFSET);
            EXPECT_TRUE(RectsEqual(d.TextRects[slot], moved)) << "collapsed, slot " << slot;
        }
    });
}

// The height is minus points × 96 / 72, rounded to the nearest whole number: 10 points gives
// -13.33, so -13; 12 gives -16; 8 gives -10.67, so -11. The weight is 400 for normal text and 700
// for bold.
TEST(SkinDialog, TextFontHeightUsesNinetySixDotsPerInch)
{
    struct Case {
        int points;
        BOOL bold, italic;
        LONG height, weight;
        BYTE italicByte;
    } cases[] = {
        {10, FALSE, FALSE, -13, 400, 0},
        {12, TRUE, FALSE, -16, 700, 0},
        {8, FALSE, TRUE, -11, 400, 1},
    };
    SkinTestDialog dialog;
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        LOGFONTA font{};
        // Before any SetTextFont call, the font is 10-point Arial.
        ASSERT_TRUE(d.TextFont) << "the first paint made the default font";
        ASSERT_NE(GetObjectA(d.TextFont.Get(), sizeof(font), &font), 0);
        EXPECT_EQ(font.lfHeight, -13);
        EXPECT_STREQ(font.lfFaceName, "Arial");
        // Counted once the default font exists, so the count stays equal only if each SetTextFont
        // deletes the font it replaces.
        const DWORD before = GdiObjectCount();
        for (const Case& c : cases) {
            d.SetTextFont("Arial", c.points, c.bold, c.italic);
            ASSERT_NE(GetObjectA(d.TextFont.Get(), sizeof(font), &font), 0);
            EXPECT_EQ(font.lfHeight, c.height) << c.points;
            EXPECT_EQ(font.lfWeight, c.weight) << c.points;
            EXPECT_EQ(font.lfItalic, c.italicByte) << c.points;
            EXPECT_EQ(GdiObjectCount(), before) << "the old font is deleted";
        }
    });
}

// While playing, the auto-play button shows the stop face and both hint buttons are disabled. When
// stopped, Show hint is enabled only while expanded, and Play hint is enabled in both stopped
// cases. Play hint's face follows its enabling.
TEST(SkinDialog, AutoPlayAndCollapseLooksSwitchFacesAndEnabling)
{
    struct Case {
        BOOL playing, expanded;
        UINT autoPlayFace;
        bool showHintEnabled, playHintEnabled;
    } cases[] = {
        {TRUE, TRUE, IDB_STOP_NORMAL, false, false},
        {FALSE, TRUE, IDB_AUTOPLAY_NORMAL, true, true},
        {FALSE, FALSE, IDB_AUTOPLAY_NORMAL, false, true},
        {TRUE, FALSE, IDB_STOP_NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SkinTestDialog dialog;
        dialog.RunLaidOut([&](SkinTestDialog& d) {
            d.Expanded = c.expanded;
            d.SetAutoPlayLook(c.playing);
            d.PaintNow();
            EXPECT_TRUE(ShowsPicture(d.AutoPlayButton.GetSafeHwnd(), c.autoPlayFace))
                << c.playing << c.expanded;
            EXPECT_EQ(d.ShowHintButton.IsWindowEnabled() != FALSE, c.showHintEnabled)
                << c.playing << c.expanded;
            EXPECT_EQ(d.PlayHintButton.IsWindowEnabled() != FALSE, c.playHintEnabled)
                << c.playing << c.expanded;
            EXPECT_TRUE(ShowsPicture(d.PlayHintButton.GetSafeHwnd(),
                                     c.playHintEnabled ? IDB_PLAYHINT_NORMAL : IDB_PLAYHINT_DISABLED));
        });
    }

    SkinTestDialog dialog;
    dialog.RunLaidOut([](SkinTestDialog& d) {
        EXPECT_TRUE(ShowsPicture(d.CollapseButton.GetSafeHwnd(), IDB_COLLAPSE_NORMAL));
        // FALSE switches the collapse button to the expand face, and TRUE switches it back.
        d.SetCollapseLook(FALSE);
        d.PaintNow();
        EXPECT_TRUE(ShowsPicture(d.CollapseButton.GetSafeHwnd(), IDB_EXPAND_NORMAL));
        d.SetCollapseLook(TRUE);
        d.PaintNow();
        EXPECT_TRUE(ShowsPicture(d.CollapseButton.GetSafeHwnd(), IDB_COLLAPSE_NORMAL));
    });
}

TEST(SkinDialog, NoGdiObjectLeaksAcrossAThousandPaints)
{
    SkinTestDialog dialog;
    DWORD before = 0, after = 0;
    // The status and games texts are set and painted first, so anything the first paint creates
    // exists before the count is taken.
    dialog.RunLaidOut([&](SkinTestDialog& d) {
        d.SetText(TXT_STATUS, "Monitoring game...", TRUE);
        d.SetText(TXT_GAMES, "Games: 0", TRUE);
        d.PaintNow();
        before = GdiObjectCount();
        for (int i = 0; i < 1000; ++i) {
            d.SetText(TXT_CLOCK, std::to_string(i), FALSE);
            // Each of the thousand clock changes is repainted at once, children included, so any
            // object a paint failed to free would add to the count.
            RedrawWindow(d.GetSafeHwnd(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        after = GdiObjectCount();
    });
    // A zero count would mean the count itself failed, which would make the equality below
    // meaningless.
    EXPECT_GT(before, 0u);
    EXPECT_EQ(after, before);
}

} // namespace
