/*
 * Tests the conversion between GDI bitmap handles and CxImage: CreateFromHBITMAP reads a handle
 * into an image, MakeBitmap turns an image back into a handle, and SaveBitmapFile writes a handle
 * out as a BMP file. The fixture helpers paint sources in picture coordinates, and ColourAt reads
 * results back the same way, so wrong row order or wrong channel order shows as a pixel mismatch.
 * Each source handle is deleted right after conversion, so the image must not depend on it
 * afterwards.
 */
#include "imaging/bmp_file.h"
#include "imaging/pixel_crc.h"
#include "tests/imaging/gdi_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using imaging_test::ColourAt;
using imaging_test::MakeIndexedDib;
using imaging_test::MakeRgbDib;
using imaging_test::Noise;

TEST(CreateFromHBITMAP, DeepBitmapsBecomeTwentyFourBit)
{
    const auto paint = [](LONG x, LONG y) { return Noise(x, y); };
    for (const WORD bits : {WORD{24}, WORD{32}}) {
        SCOPED_TRACE(testing::Message() << bits << "-bit source");
        const HBITMAP bitmap = MakeRgbDib(bits, 5, 3, paint);
        ASSERT_NE(bitmap, nullptr);
        CxImage image;
        ASSERT_TRUE(image.CreateFromHBITMAP(bitmap));
        DeleteObject(bitmap);
        EXPECT_EQ(image.GetHeader().biBitCount, 24);
        EXPECT_FALSE(image.IsIndexed());
        // Five pixels of 3 bytes make 15 bytes, padded to 16 per row; 3 rows give the 48 bytes of
        // biSizeImage.
        EXPECT_EQ(image.GetEffWidth(), 16u);
        EXPECT_EQ(image.GetHeader().biSizeImage, 48u);
        for (LONG y = 0; y < 3; ++y)
            for (LONG x = 0; x < 5; ++x)
                EXPECT_EQ(ColourAt(image, x, y), paint(x, y)) << x << "," << y;
    }
}

// Both depths are painted with the same colours, so hashing the handles directly must give equal
// sums once the 32-bit source's fourth byte is dropped.
TEST(CreateFromHBITMAP, TwentyFourAndThirtyTwoBitSourcesHashAlike)
{
    const auto paint = [](LONG x, LONG y) { return Noise(x, y, 4); };
    const HBITMAP rgb = MakeRgbDib(24, 7, 5, paint);
    const HBITMAP rgbx = MakeRgbDib(32, 7, 5, paint);
    std::uint32_t a = 0, b = 0;
    EXPECT_TRUE(BitmapCrc(rgb, &a));
    EXPECT_TRUE(BitmapCrc(rgbx, &b));
    EXPECT_EQ(a, b);
    // BitmapCrc starts from all ones and an image with no RGB rows leaves it there, so a different
    // value shows pixel bytes were fed.
    EXPECT_NE(a, 0xFFFFFFFFu);
    DeleteObject(rgb);
    DeleteObject(rgbx);
}

TEST(CreateFromHBITMAP, EightBitBitmapsKeepTheirPalette)
{
    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(200, 10, 20), RGB(30, 250, 40)};
    // Only three palette entries are used, and pixel (x, y) holds entry (x + y) mod 3, so
    // neighbouring pixels differ.
    const HBITMAP bitmap = MakeIndexedDib(6, 4, palette, [](LONG x, LONG y) { return BYTE((x + y) % 3); });
    ASSERT_NE(bitmap, nullptr);
    CxImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(bitmap));
    DeleteObject(bitmap);
    EXPECT_TRUE(image.IsIndexed());
    EXPECT_EQ(image.GetHeader().biBitCount, 8);
    for (LONG y = 0; y < 4; ++y)
        for (LONG x = 0; x < 6; ++x)
            EXPECT_EQ(ColourAt(image, x, y), palette[(x + y) % 3]) << x << "," << y;
}

TEST(CreateFromHBITMAP, NullAndDeletedHandlesFail)
{
    CxImage image;
    EXPECT_FALSE(image.CreateFromHBITMAP(nullptr));
    const HBITMAP gone = MakeRgbDib(24, 2, 2, [](LONG, LONG) { return RGB(1, 1, 1); });
    DeleteObject(gone);
    EXPECT_FALSE(image.CreateFromHBITMAP(gone));
    // Failed conversions leave the image without a pixel block.
    EXPECT_EQ(image.GetBits(0), nullptr);

    CxImage owner, ghost;
    ASSERT_NE(owner.Create(2, 2, 24, 0), nullptr);
    ghost.Ghost(&owner);
    const HBITMAP bitmap = MakeRgbDib(24, 2, 2, [](LONG, LONG) { return RGB(1, 1, 1); });
    EXPECT_FALSE(ghost.CreateFromHBITMAP(bitmap)); // a ghost cannot take a new picture
    DeleteObject(bitmap);
}

TEST(MakeBitmap, RoundTripsThePixels)
{
    const auto paint = [](LONG x, LONG y) { return Noise(x, y, 7); };
    CxImage image;
    imaging_test::Paint24(image, 11, 6, paint);

    // A null DC asks for a DIB section, which is why GetObject can fill a whole DIBSECTION for it.
    const HBITMAP section = image.MakeBitmap(nullptr);
    ASSERT_NE(section, nullptr);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectA(section, sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, 11);
    EXPECT_EQ(dib.dsBm.bmHeight, 6);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);

    // The screen DC is released before the bitmap is used; the bitmap outlives the DC it was made
    // for.
    const HDC screen = GetDC(nullptr);
    const HBITMAP dependent = image.MakeBitmap(screen);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(dependent, nullptr);

    for (const HBITMAP bitmap : {section, dependent}) {
        CxImage back;
        ASSERT_TRUE(back.CreateFromHBITMAP(bitmap));
        for (LONG y = 0; y < 6; ++y)
            for (LONG x = 0; x < 11; ++x)
                EXPECT_EQ(ColourAt(back, x, y), paint(x, y)) << x << "," << y;
        DeleteObject(bitmap);
    }
    CxImage empty;
    EXPECT_EQ(empty.MakeBitmap(nullptr), nullptr);
}

std::vector<BYTE> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, which then fails the size check.
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveBitmapFile, WritesTheConvertedPicture)
{
    const std::string path = testing::TempDir() + "tessaro_save_bitmap.bmp";
    const HBITMAP bitmap = MakeRgbDib(32, 3, 2, [](LONG x, LONG y) { return RGB(x + 1, y + 1, 50); });
    ASSERT_TRUE(SaveBitmapFile(bitmap, path.c_str()));
    DeleteObject(bitmap);
    const std::vector<BYTE> bytes = ReadFile(path);
    // Rows of 3 pixels take 9 bytes, padded to 12; 2 rows give 24, plus 14 file header and 40 info
    // header bytes makes 78.
    ASSERT_EQ(bytes.size(), 78u);
    EXPECT_EQ(bytes[10], 54);   // bfOffBits
    EXPECT_EQ(bytes[28], 24);   // biBitCount: the 32-bit source became 24-bit
    EXPECT_EQ(bytes[38], 0xC4); // biXPelsPerMeter 3780 = 0x0EC4
    EXPECT_EQ(bytes[39], 0x0E);
    // Stored rows run bottom-up in blue, green, red order, so byte 54 starts the bottom row and
    // its red is at offset 2.
    EXPECT_EQ(bytes[54 + 2], 1); // bottom row (y = 1), pixel 0: red 1
    EXPECT_EQ(bytes[54 + 1], 2); //   green y + 1 = 2
    std::remove(path.c_str());

    const HBITMAP indexed = MakeIndexedDib(5, 2, {RGB(1, 2, 3)}, [](LONG, LONG) { return BYTE{0}; });
    ASSERT_TRUE(SaveBitmapFile(indexed, path.c_str()));
    DeleteObject(indexed);
    const std::vector<BYTE> indexedBytes = ReadFile(path);
    // An 8-bit source keeps a 256-entry palette of 4 bytes each; 5 pixels pad to 8 bytes per row.
    ASSERT_EQ(indexedBytes.size(), 14u + 40 + 1024 + 8 * 2);
    // The pixels start after 14 + 40 + 1024 = 1078 bytes of headers and palette.
    EXPECT_EQ(indexedBytes[10] | indexedBytes[11] << 8, 1078);
    std::remove(path.c_str());

    // A bitmap that cannot be converted has no pixels to write.
    EXPECT_FALSE(SaveBitmapFile(nullptr, path.c_str()));
    const HBITMAP small = MakeRgbDib(24, 2, 2, [](LONG, LONG) { return RGB(1, 1, 1); });
    // The directory does not exist, so opening the file fails and the call reports false.
    EXPECT_FALSE(SaveBitmapFile(small, (testing::TempDir() + "no\\such\\dir\\x.bmp").c_str()));
    DeleteObject(small);
}

} // namespace
