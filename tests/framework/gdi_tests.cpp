/*
 * Checks the GDI ownership wrappers, the bitmap holder and CPaintDC by counting the process's GDI
 * objects before and after each block. A leak, or an object deleted twice, shows up as a count
 * that does not return to where it started. The selection test reads the DC's current bitmap
 * directly. The paint test subclasses a plain test window, so WM_PAINT goes through a
 * message-table handler.
 */
#include "framework/bitmap.h"
#include "framework/paint_dc.h"
#include "imaging/gdi_handles.h"
#include "resources/resource_ids.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

using imaging_gdi::ClientDc;
using imaging_gdi::MemoryDc;
using imaging_gdi::ScreenDc;
using imaging_gdi::Selection;
using imaging_gdi::UniqueBitmap;
using imaging_gdi::UniquePen;
using testing_support::PumpPending;
using testing_support::TestWindow;

using testing_support::GdiObjectCount;

namespace {

TEST(GdiObjectCount, SeesObjectsComeAndGo)
{
    const DWORD before = GdiObjectCount();
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HBITMAP bitmap = CreateBitmap(3, 3, 1, 1, nullptr);
    // Exactly two objects were created, so the count rises by exactly 2; nothing else in between
    // may create GDI objects.
    EXPECT_EQ(GdiObjectCount(), before + 2);
    DeleteObject(brush);
    DeleteObject(bitmap);
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiOwners, DeleteWhatTheyHoldExactlyOnce)
{
    const DWORD before = GdiObjectCount();
    {
        std::vector<UniquePen> pens;
        for (int i = 0; i < 50; ++i)
            pens.emplace_back(CreatePen(PS_SOLID, 1, RGB(i, 0, 0)));
        EXPECT_EQ(GdiObjectCount(), before + 50);
        // Moving leaves the source empty and creates nothing, so the count stays at before + 50.
        UniquePen moved = std::move(pens.front());
        EXPECT_FALSE(pens.front());
        EXPECT_TRUE(moved);
        // Reset deletes the old pen and takes the new one, so the count stays at before + 50.
        moved.Reset(CreatePen(PS_SOLID, 2, 0)); // the old pen goes, the new one stays
        EXPECT_EQ(GdiObjectCount(), before + 50);
        // Release hands the pen out without deleting it, so the test deletes it itself; the other
        // 49 pens go with the vector at the end of the block.
        const HPEN released = moved.Release();
        EXPECT_FALSE(moved);
        DeleteObject(released);
    }
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST(GdiOwners, SelectionIsUndoneBeforeTheObjectGoes)
{
    ScreenDc screen;
    MemoryDc dc(screen.Get());
    UniqueBitmap first(CreateCompatibleBitmap(screen.Get(), 4, 4));
    UniqueBitmap second(CreateCompatibleBitmap(screen.Get(), 4, 4));
    // Selections nest: when the inner one goes, the DC gets back the bitmap the outer one
    // selected.
    Selection outer(dc.Get(), first.Get());
    ASSERT_TRUE(outer.Selected());
    {
        Selection inner(dc.Get(), second.Get());
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), second.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), first.Get());
    EXPECT_TRUE(DeleteObject(second.Release())) << "no longer selected, so it can be deleted";
}

TEST(Bitmap, HolderOperations)
{
    const DWORD before = GdiObjectCount();
    {
        CBitmap skin;
        EXPECT_FALSE(skin.IsValid());
        EXPECT_FALSE(skin.DeleteObject()) << "nothing to delete";
        ASSERT_TRUE(skin.LoadBitmap(IDB_SKIN));
        BITMAP info{};
        ASSERT_NE(skin.GetBitmap(&info), 0);
        EXPECT_EQ(info.bmWidth, 227);
        EXPECT_EQ(info.bmHeight, 328);
        EXPECT_FALSE(skin.LoadBitmap(IDB_SKIN)) << "a full holder keeps what it has";

        CBitmap moved = std::move(skin);
        // The moved-from holder is left empty, so its destructor deletes nothing.
        EXPECT_EQ(skin.GetSafeHandle(), nullptr);
        EXPECT_TRUE(moved.IsValid());

        const HBITMAP taken = moved.Detach();
        EXPECT_EQ(moved.GetSafeHandle(), nullptr);
        EXPECT_TRUE(moved.Attach(taken));
        EXPECT_TRUE(moved.DeleteObject());
        EXPECT_EQ(moved.GetSafeHandle(), nullptr);

        CBitmap missing;
        EXPECT_FALSE(missing.LoadBitmap(4242));
    }
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST(Bitmap, AttachRefusesAFullHolderAndAStaleHandleIsInvalid)
{
    CBitmap holder;
    ASSERT_TRUE(holder.Attach(CreateBitmap(2, 2, 1, 1, nullptr)));
    const HBITMAP extra = CreateBitmap(2, 2, 1, 1, nullptr);
    // A full holder refuses the extra bitmap, so the test deletes that bitmap itself.
    EXPECT_FALSE(holder.Attach(extra));
    DeleteObject(extra);
    EXPECT_TRUE(holder.IsValid());

    // Detach gives up ownership, so the deleted handle is never deleted again. staleHolder
    // detaches it at the end for the same reason.
    const HBITMAP stale = holder.Detach();
    DeleteObject(stale);
    CBitmap staleHolder;
    ASSERT_TRUE(staleHolder.Attach(stale));
    EXPECT_FALSE(staleHolder.IsValid()) << "its description can no longer be read";
    (void)staleHolder.Detach();
}

// A top-level window subclassed into an object that paints it through CPaintDC.
class PaintedWindow : public CWnd {
  public:
    COLORREF colour = RGB(200, 30, 40);
    int paints = 0;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnWmPaint<&PaintedWindow::OnPaint>(), // void OnPaint()
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

  private:
    void OnPaint()
    {
        // CPaintDC brackets the paint for this scope, and UniqueBrush frees the brush, so the GDI
        // count is back at its start afterwards.
        CPaintDC dc(this);
        RECT client;
        GetClientRect(&client);
        UniqueBrush brush(CreateSolidBrush(colour));
        FillRect(dc.GetSafeHdc(), &client, brush.Get());
        ++paints;
    }
    using UniqueBrush = imaging_gdi::UniqueBrush;
};

TEST(PaintDC, PaintsThroughTheSubclassedWindowAndValidatesIt)
{
    TestWindow window("TessaroPaintTest", {300, 300, 340, 330});
    PaintedWindow painted;
    ASSERT_TRUE(painted.SubclassWindow(window.handle()));
    // Counted after subclassing, so only objects left over by the paint itself would change it.
    const DWORD before = GdiObjectCount();
    painted.Invalidate();
    painted.UpdateWindow();
    // GdiFlush makes sure the batched drawing has reached the window before it is read back.
    GdiFlush();
    EXPECT_EQ(painted.paints, 1);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(window.handle(), &update, FALSE)) << "EndPaint validated the window";
    EXPECT_EQ(GdiObjectCount(), before);
    ClientDc own(window.handle());
    // The pixel at (10, 10) lies inside the client area that OnPaint filled with the colour.
    EXPECT_EQ(GetPixel(own.Get(), 10, 10), RGB(200, 30, 40));
    PumpPending();
}

} // namespace
