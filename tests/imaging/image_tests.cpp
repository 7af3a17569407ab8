#include "imaging/image.h"
#include "tests/imaging/image_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using imaging_test::Paint24;

TEST(CxImageCreate, RoundsTheBitCountAndSizesTheRows)
{
    struct Case {
        DWORD width, height, askedBits;
        WORD bits;
        DWORD colours, effWidth;
    } cases[] = {
        {5, 3, 32, 24, 0, 16},  // 15 bytes of pixels padded to 16
        {33, 1, 1, 1, 2, 8},    // 33 bits need 5 bytes, padded to 8
        {10, 2, 0, 1, 2, 4},    // 0 rounds up to 1 bit
        {10, 2, 2, 4, 16, 8},   // 2 bits become 4
        {10, 2, 5, 8, 256, 12}, // 5 bits become 8
        {10, 2, 9, 24, 0, 32},  // anything above 8 bits becomes 24
        {4, 1, 24, 24, 0, 12},  // exact multiple of 4: no padding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.askedBits);
        CxImage image;
        ASSERT_NE(image.Create(c.width, c.height, c.askedBits, 0), nullptr);
        const BITMAPINFOHEADER& h = image.GetHeader();
        EXPECT_EQ(h.biBitCount, c.bits);
        EXPECT_EQ(h.biClrUsed, c.colours);
        EXPECT_EQ(image.GetEffWidth(), c.effWidth);
        EXPECT_EQ(h.biSizeImage, c.effWidth * c.height);
        EXPECT_EQ(image.GetSize(), 40 + 4 * c.colours + c.effWidth * c.height);
        EXPECT_EQ(image.IsIndexed(), c.colours != 0);
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biXPelsPerMeter, 3780);
        EXPECT_EQ(h.biYPelsPerMeter, 3780);
        // The block starts with the header copy.
        EXPECT_EQ(std::memcmp(image.GetDib(), &h, sizeof h), 0);
    }
}

TEST(CxImageCreate, PaletteStartsZeroedAndRowsFollowIt)
{
    CxImage image;
    ASSERT_NE(image.Create(7, 3, 2, 0), nullptr);
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(reinterpret_cast<BYTE*>(image.GetPalette()), image.GetDib() + 40);
    for (int i = 0; i < 16; ++i) {
        const RGBQUAD entry = image.GetPaletteColor(static_cast<BYTE>(i));
        EXPECT_EQ(entry.rgbBlue | entry.rgbGreen | entry.rgbRed | entry.rgbReserved, 0) << i;
    }
    EXPECT_EQ(image.GetBits(0), image.GetDib() + 40 + 64);

    CxImage rgb;
    ASSERT_NE(rgb.Create(5, 3, 24, 0), nullptr);
    EXPECT_EQ(rgb.GetPalette(), nullptr);
    EXPECT_EQ(rgb.GetBits(0), rgb.GetDib() + 40);
    EXPECT_EQ(rgb.GetBits(2), rgb.GetDib() + 40 + 2 * 16);
    EXPECT_EQ(rgb.GetBits(3), nullptr); // row == height
}

TEST(CxImageCreate, FailuresLeaveTheirText)
{
    CxImage image;
    EXPECT_STREQ(image.GetLastError(), "");
    EXPECT_EQ(image.Create(0, 5, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_EQ(image.Create(5, 0, 24, 0), nullptr);
    EXPECT_EQ(image.GetBits(0), nullptr);

    // 3 bytes x 2^30 x 2 rows does not fit the header's 32-bit size: refused, not wrapped.
    EXPECT_EQ(image.Create(0x40000000u, 2, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CxImage::Create can't allocate memory");
    EXPECT_EQ(image.GetBits(0), nullptr);
}

TEST(CxImageCreate, AnEmptyImageAnswersZero)
{
    CxImage image;
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetHeight(), 0u);
    EXPECT_EQ(image.GetEffWidth(), 0u);
    EXPECT_EQ(image.GetBits(0), nullptr);
    EXPECT_EQ(image.GetPalette(), nullptr);
    const RGBQUAD c = image.GetPixelColor(0, 0);
    EXPECT_EQ(c.rgbBlue | c.rgbGreen | c.rgbRed | c.rgbReserved, 0);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 0);
    image.SetPixelColor(0, 0, RGB(1, 2, 3)); // no block: nothing happens
    EXPECT_EQ(image.GetXDPI(), 96);
}

TEST(CxImageResolution, BelowOneMeansNinetySix)
{
    struct Case {
        long dpi, stored;
        LONG pelsPerMeter;
    } cases[] = {{96, 96, 3780}, {0, 96, 3780}, {-5, 96, 3780}, {72, 72, 2835}, {1, 1, 39}};
    for (const Case& c : cases) {
        CxImage image;
        image.SetXDPI(c.dpi);
        image.SetYDPI(c.dpi);
        EXPECT_EQ(image.GetXDPI(), c.stored) << c.dpi;
        EXPECT_EQ(image.GetHeader().biXPelsPerMeter, c.pelsPerMeter) << c.dpi;
        EXPECT_EQ(image.GetHeader().biYPelsPerMeter, c.pelsPerMeter) << c.dpi;
    }
}

TEST(CxImagePixels, TwentyFourBitPixelsAreBlueGreenRedBottomUp)
{
    CxImage image;
    Paint24(image, 3, 2, [](LONG x, LONG y) { return RGB(10 * x + 1, 20 * y + 2, 3); });
    // Memory row 0 is the picture's bottom row (y = 1).
    const BYTE* bottom = image.GetBits(0);
    EXPECT_EQ(bottom[3 * 2 + 0], 3);  // blue
    EXPECT_EQ(bottom[3 * 2 + 1], 22); // green of picture row 1
    EXPECT_EQ(bottom[3 * 2 + 2], 21); // red of column 2
    const RGBQUAD topLeft = image.GetPixelColor(0, 1);
    EXPECT_EQ(topLeft.rgbRed, 1);
    EXPECT_EQ(topLeft.rgbGreen, 2);
    EXPECT_EQ(topLeft.rgbReserved, 0);
}

TEST(CxImagePixels, OutsideReadsTheBottomLeftPixel)
{
    CxImage image;
    Paint24(image, 4, 3, [](LONG x, LONG y) { return RGB(x, y, 200); });
    const RGBQUAD bottomLeft = image.GetPixelColor(0, 0);
    ASSERT_EQ(bottomLeft.rgbGreen, 2); // picture row 2 is memory row 0
    const POINT outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {100, 100}};
    for (const POINT p : outside) {
        const RGBQUAD c = image.GetPixelColor(p.x, p.y);
        EXPECT_EQ(c.rgbRed, bottomLeft.rgbRed) << p.x << "," << p.y;
        EXPECT_EQ(c.rgbGreen, bottomLeft.rgbGreen) << p.x << "," << p.y;
        EXPECT_EQ(c.rgbBlue, bottomLeft.rgbBlue) << p.x << "," << p.y;
    }
    // Writes outside the image change nothing.
    image.SetPixelColor(-1, 0, RGB(9, 9, 9));
    image.SetPixelColor(4, 0, RGB(9, 9, 9));
    EXPECT_EQ(image.GetPixelColor(0, 0).rgbBlue, 200);
}

TEST(CxImagePixels, IndexPackingKeepsTheNeighbours)
{
    struct Case {
        DWORD bits;
        long x;
        BYTE index, stored;
        BYTE byte;  // the byte of row 0 that holds pixel x after writing into a 0xFF.. row
        int offset; // its offset in the row
    } cases[] = {
        {8, 3, 200, 200, 200, 3},   {4, 2, 0x3, 0x3, 0x3F, 1}, // even x: high nibble
        {4, 3, 0x1, 0x1, 0xF1, 1},                             // odd x: low nibble
        {4, 3, 0x25, 0x5, 0xF5, 1},                            // 4-bit keeps index AND 15
        {1, 9, 0, 0, 0xBF, 1},                                 // bit 7 - (9 mod 8) = bit 6
        {1, 0, 2, 0, 0x7F, 0},                                 // 1-bit keeps index AND 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, x " << c.x);
        CxImage image;
        ASSERT_NE(image.Create(16, 2, c.bits, 0), nullptr);
        std::memset(image.GetBits(0), 0xFF, image.GetEffWidth());
        image.SetPixelIndex(c.x, 0, c.index);
        EXPECT_EQ(image.GetPixelIndex(c.x, 0), c.stored);
        EXPECT_EQ(image.GetBits(0)[c.offset], c.byte);
    }
}

TEST(CxImagePixels, IndexRulesOutsideAndWithoutPalette)
{
    CxImage image;
    ASSERT_NE(image.Create(4, 2, 8, 0), nullptr);
    image.GetBits(0)[0] = 7;
    image.GetBits(1)[3] = 9;
    EXPECT_EQ(image.GetPixelIndex(3, 1), 9);
    EXPECT_EQ(image.GetPixelIndex(4, 1), 7); // outside: first byte of memory row 0
    EXPECT_EQ(image.GetPixelIndex(-1, 0), 7);
    image.SetPixelIndex(4, 0, 1); // outside: nothing written
    EXPECT_EQ(image.GetBits(0)[3], 0);
    EXPECT_EQ(image.GetBits(1)[0], 0);

    CxImage rgb;
    ASSERT_NE(rgb.Create(4, 2, 24, 0), nullptr);
    rgb.GetBits(0)[0] = 7;
    EXPECT_EQ(rgb.GetPixelIndex(0, 0), 0);
    rgb.SetPixelIndex(0, 0, 3);
    EXPECT_EQ(rgb.GetBits(0)[0], 7);
    const RGBQUAD none = rgb.GetPaletteColor(0);
    EXPECT_EQ(none.rgbBlue | none.rgbGreen | none.rgbRed, 0);
}

TEST(CxImagePalette, ColoursAndIndexBounds)
{
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 1, 0), nullptr);
    image.GetPalette()[1] = RGBQUAD{1, 2, 3, 4};
    const RGBQUAD entry = image.GetPaletteColor(1);
    EXPECT_EQ(entry.rgbBlue, 1);
    EXPECT_EQ(entry.rgbReserved, 4);                 // all four bytes
    const RGBQUAD beyond = image.GetPaletteColor(2); // past biClrUsed = 2
    EXPECT_EQ(beyond.rgbBlue | beyond.rgbGreen | beyond.rgbRed | beyond.rgbReserved, 0);
    image.SetPixelIndex(1, 1, 1);
    EXPECT_EQ(image.GetPixelColor(1, 1).rgbRed, 3);
    EXPECT_EQ(image.GetPixelColor(0, 1).rgbRed, 0);
}

TEST(CxImagePalette, NearestIndexPrefersTheLowerIndexAndRemembersItsAnswer)
{
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 8, 0), nullptr);
    RGBQUAD* palette = image.GetPalette();
    for (int i = 0; i < 256; ++i)
        palette[i] = RGBQUAD{255, 255, 255, 0};
    palette[4] = RGBQUAD{10, 20, 30, 0};
    palette[9] = RGBQUAD{10, 20, 30, 0};
    palette[12] = RGBQUAD{100, 100, 100, 0};
    palette[13] = RGBQUAD{100, 100, 100, 0};

    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{10, 20, 30, 0}), 4);
    // Nearest, not exact: equal distances keep the earlier entry.
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{101, 99, 100, 0}), 12);
    // The reserved byte takes no part in the distance.
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{10, 20, 30, 77}), 4);

    // The one-entry cache answers a repeated question without looking at the palette.
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{100, 100, 100, 0}), 12);
    palette[12] = RGBQUAD{0, 0, 0, 0};
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{100, 100, 100, 0}), 12);
    // A different question searches again.
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{100, 100, 101, 0}), 13);

    CxImage rgb;
    ASSERT_NE(rgb.Create(2, 2, 24, 0), nullptr);
    EXPECT_EQ(rgb.GetNearestIndex(RGBQUAD{10, 20, 30, 0}), 0);
}

TEST(CxImagePalette, SetPixelColorStoresTheNearestEntry)
{
    CxImage image;
    ASSERT_NE(image.Create(3, 1, 4, 0), nullptr);
    image.GetPalette()[0] = RGBQUAD{0, 0, 0, 0};
    image.GetPalette()[5] = RGBQUAD{0, 0, 250, 0};
    image.GetPalette()[6] = RGBQUAD{250, 0, 0, 0};
    image.SetPixelColor(0, 0, RGB(240, 10, 0)); // nearly red: entry 5
    image.SetPixelColor(1, 0, RGB(0, 0, 255));  // blue: entry 6
    EXPECT_EQ(image.GetPixelIndex(0, 0), 5);
    EXPECT_EQ(image.GetPixelIndex(1, 0), 6);
    EXPECT_EQ(image.GetPixelIndex(2, 0), 0);
    const RGBQUAD q = CxImage::RGBtoRGBQUAD(0x00112233);
    EXPECT_EQ(q.rgbRed, 0x33);
    EXPECT_EQ(q.rgbGreen, 0x22);
    EXPECT_EQ(q.rgbBlue, 0x11);
    EXPECT_EQ(q.rgbReserved, 0);
}

TEST(CxImageGhost, SharesTheBlockAndNeverFreesIt)
{
    CxImage owner;
    Paint24(owner, 4, 4, [](LONG x, LONG y) { return RGB(x, y, 7); });
    {
        CxImage ghost;
        ghost.Ghost(&owner);
        EXPECT_EQ(ghost.GetBits(0), owner.GetBits(0));
        EXPECT_EQ(ghost.GetWidth(), 4u);
        EXPECT_FALSE(ghost.Destroy());
        EXPECT_EQ(ghost.Create(2, 2, 24, 0), nullptr); // a ghost cannot replace the picture
        ghost.SetPixelColor(1, 1, RGB(50, 60, 70));    // writes reach the owner's block
        ghost.Ghost(nullptr);                          // does nothing
        EXPECT_EQ(ghost.GetBits(0), owner.GetBits(0));
    } // the ghost's destructor must not free the owner's block (ASan would see it)
    EXPECT_EQ(owner.GetPixelColor(1, 1).rgbRed, 50);
    EXPECT_EQ(owner.GetPixelColor(3, 0).rgbRed, 3);
    EXPECT_TRUE(owner.Destroy());
    EXPECT_EQ(owner.GetBits(0), nullptr);
    EXPECT_EQ(owner.GetWidth(), 4u); // the header copy keeps its values
}

} // namespace
