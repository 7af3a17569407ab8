/*
 * Tests CTransBmp, which draws a bitmap with exact white as transparent. It covers the size it
 * reads from its bitmap, the one-bit mask it builds, plain and stretched drawing, drawing with no
 * bitmap or no DC, and GDI object counts over many draws. Pictures come from PictureRow as one-row
 * screen-compatible bitmaps, and every drawing check reads pixels back from a canvas filled with
 * kBoard.
 */
#include "framework/trans_bmp.h"
#include "imaging/gdi_handles.h"
#include "tests/framework/pixels.h"
#include "tests/support/gdi_object_count.h"

#include <gtest/gtest.h>

using imaging_gdi::MemoryDc;
using imaging_gdi::ScreenDc;
using imaging_gdi::Selection;
using imaging_gdi::UniqueBitmap;
using testing_support::GdiObjectCount;

namespace {

// Neither white nor any case colour, so a pixel the picture should cover can be told apart from
// one it should leave.
constexpr COLORREF kBoard = RGB(10, 100, 200); // what lies under the picture
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A display-compatible canvas filled with the board colour.
struct Canvas : testing_support::Canvas {
    Canvas(int w, int h) : testing_support::Canvas({w, h}, kBoard) {}
};

// A picture of one row of the given pixels, as the program's bitmaps are (display-compatible).
HBITMAP PictureRow(std::initializer_list<COLORREF> pixels)
{
    ScreenDc screen;
    MemoryDc dc(screen.Get());
    // Made from the screen DC, since a bitmap compatible with a fresh memory DC would be
    // monochrome.
    const HBITMAP picture = CreateCompatibleBitmap(screen.Get(), static_cast<int>(pixels.size()), 1);
    Selection selection(dc.Get(), picture);
    int x = 0;
    for (const COLORREF colour : pixels)
        SetPixel(dc.Get(), x++, 0, colour);
    // The caller owns the bitmap; the tests hand it to CTransBmp::Attach.
    return picture;
}

TEST(TransBmp, SizeIsReadFromTheHeldBitmap)
{
    CTransBmp marker;
    EXPECT_EQ(marker.GetSize().cx, 0);
    EXPECT_EQ(marker.GetSize().cy, 0);
    // A 23x20 bitmap of 32 bits per pixel; its contents do not matter, only its size.
    ASSERT_TRUE(marker.Attach(CreateBitmap(23, 20, 1, 32, nullptr)));
    EXPECT_EQ(marker.GetSize().cx, 23);
    EXPECT_EQ(marker.GetSize().cy, 20);
    marker.DeleteObject();
    EXPECT_EQ(marker.GetSize().cx, 0);
}

// One pixel per case: only exact white is transparent.
struct PixelCase {
    COLORREF picture;
    bool transparent;
    const char* why;
};
// Both pixel tests pass these in order, so column i of the row is entry i.
const PixelCase kPixelCases[] = {
    {RGB(255, 255, 255), true, "white lets the board show through"},
    {RGB(254, 255, 255), false, "one unit darker in red is opaque"},
    {RGB(255, 254, 255), false, "one unit darker in green is opaque"},
    {RGB(255, 255, 254), false, "one unit darker in blue is opaque"},
    {RGB(0, 0, 0), false, "black is opaque"},
    {RGB(200, 30, 40), false, "a colour is opaque"},
};

TEST(TransBmp, MaskIsWhiteExactlyWhereThePictureIsWhite)
{
    CTransBmp picture;
    ASSERT_TRUE(
        picture.Attach(PictureRow({kPixelCases[0].picture, kPixelCases[1].picture, kPixelCases[2].picture,
                                   kPixelCases[3].picture, kPixelCases[4].picture, kPixelCases[5].picture})));
    ScreenDc screen;
    UniqueBitmap mask(picture.CreateMask(screen.Get()));
    ASSERT_TRUE(mask);
    BITMAP info{};
    ASSERT_NE(GetObjectA(mask.Get(), sizeof(info), &info), 0);
    // One bit per pixel and one column per case, six in all.
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidth, 6);
    MemoryDc dc(screen.Get());
    Selection selection(dc.Get(), mask.Get());
    int x = 0;
    for (const PixelCase& c : kPixelCases)
        EXPECT_EQ(GetPixel(dc.Get(), x++, 0), c.transparent ? kWhite : RGB(0, 0, 0)) << c.why;

    CTransBmp empty;
    EXPECT_EQ(empty.CreateMask(screen.Get()), nullptr);
}

TEST(TransBmp, DrawKeepsWhiteTransparentAndEveryOtherPixel)
{
    CTransBmp picture;
    ASSERT_TRUE(
        picture.Attach(PictureRow({kPixelCases[0].picture, kPixelCases[1].picture, kPixelCases[2].picture,
                                   kPixelCases[3].picture, kPixelCases[4].picture, kPixelCases[5].picture})));
    Canvas canvas(20, 10);
    // Drawn at (7, 4), the six pixels land on columns 7 to 12 of row 4.
    picture.Draw(canvas.Dc(), 7, 4);
    int x = 7;
    for (const PixelCase& c : kPixelCases)
        EXPECT_EQ(GetPixel(canvas.Dc(), x++, 4), c.transparent ? kBoard : c.picture) << c.why;
    // Column 6 and column 13 = 7 + 6 are the neighbours on each side.
    EXPECT_EQ(GetPixel(canvas.Dc(), 6, 4), kBoard) << "nothing left of the picture";
    EXPECT_EQ(GetPixel(canvas.Dc(), 13, 4), kBoard) << "nothing right of the picture";
    EXPECT_EQ(GetPixel(canvas.Dc(), 8, 5), kBoard) << "nothing below the picture";
}

TEST(TransBmp, StretchDrawFillsTheStretchedSize)
{
    // Uniform pictures, so the halftone stretch has nothing to blend: an opaque one covers
    // exactly the stretched area, a white one leaves it as it was.
    struct Case {
        COLORREF picture, shown;
    } cases[] = {{RGB(200, 0, 0), RGB(200, 0, 0)}, {kWhite, kBoard}};
    for (const Case& c : cases) {
        CTransBmp picture;
        ASSERT_TRUE(picture.Attach(PictureRow({c.picture, c.picture})));
        Canvas canvas(30, 20);
        // A 2x1 picture stretched to 10x6 at (5,5) covers RECT{5,5,15,11}, exclusive at right and
        // bottom, which is 60 pixels.
        picture.StretchDraw(canvas.Dc(), 5, 5, 10, 6);
        EXPECT_EQ(testing_support::CountColour(canvas.Dc(), RECT{5, 5, 15, 11}, c.shown), 10 * 6);
        // Each point lies one pixel past one side: left, right, above and below.
        for (const POINT outside : {POINT{4, 5}, POINT{15, 5}, POINT{10, 4}, POINT{10, 11}})
            EXPECT_EQ(GetPixel(canvas.Dc(), outside.x, outside.y), kBoard) << outside.x << "," << outside.y;
    }
}

TEST(TransBmp, WithoutBitmapOrContextDrawsNothing)
{
    CTransBmp empty;
    Canvas canvas(8, 8);
    empty.Draw(canvas.Dc(), 0, 0);
    empty.StretchDraw(canvas.Dc(), 0, 0, 8, 8);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kBoard);

    CTransBmp picture;
    ASSERT_TRUE(picture.Attach(PictureRow({RGB(1, 2, 3)})));
    // The casts pick the CPaintDC pointer overload and pass it null.
    picture.Draw(static_cast<const CPaintDC*>(nullptr), 0, 0);
    picture.StretchDraw(static_cast<const CPaintDC*>(nullptr), 0, 0, 4, 4);
    // A zero width stretches to nothing.
    picture.StretchDraw(canvas.Dc(), 0, 0, 0, 4);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kBoard);
}

TEST(TransBmp, NoGdiObjectLeaksAcrossAThousandDraws)
{
    CTransBmp picture;
    ASSERT_TRUE(picture.Attach(PictureRow({kWhite, RGB(1, 2, 3), kWhite})));
    Canvas canvas(40, 40);
    // Counted after the picture and canvas exist, so only objects left behind by the draws would
    // change it.
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 1000; ++i) {
        picture.Draw(canvas.Dc(), i % 30, i % 20);
        picture.StretchDraw(canvas.Dc(), 0, 0, 23, 23);
    }
    EXPECT_EQ(GdiObjectCount(), before);
}

} // namespace
