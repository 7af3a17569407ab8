/*
 * Tests the pixel checksum: UpdatePixelCrc folds one byte into an accumulator through CrcTable,
 * and BitmapCrc starts from all ones and feeds a 24-bit picture's pixels. The expected sums are
 * rebuilt byte by byte with UpdatePixelCrc, so a change in row order, channel order or padding
 * handling shows as a mismatch.
 */
#include "imaging/pixel_crc.h"
#include "tests/imaging/image_fixtures.h"

#include <gtest/gtest.h>

namespace {

using imaging_test::Noise;
using imaging_test::Paint24;

TEST(PixelCrc, StepsInvertTheAccumulatorAfterEveryByte)
{
    std::uint32_t accumulator = 0xFFFFFFFFu;
    for (const char c : {'a', 'b', 'c'})
        EXPECT_EQ(UpdatePixelCrc(static_cast<BYTE>(c), &accumulator), 0);
    EXPECT_EQ(accumulator, 0xA6FFBCB0u); // standard CRC-32 of "abc" would be 0x352441C2
    EXPECT_EQ(CrcTable[0], 0u);
    // A table indexed by the low byte, whose entry 128 is the polynomial itself and entry 0 is
    // zero.
    EXPECT_EQ(CrcTable[128], 0xEDB88320u);
}

TEST(PixelCrc, OnePixelPictures)
{
    struct Case {
        COLORREF colour;
        std::uint32_t crc;
    } cases[] = {{RGB(0, 0, 0), 0x6C9A2460u}, {RGB(255, 255, 255), 0x6C240272u}};
    for (const Case& c : cases) {
        CxImage picture;
        Paint24(picture, 1, 1, [&](LONG, LONG) { return c.colour; });
        // BitmapCrc seeds the accumulator itself, so this starting 0 is overwritten.
        std::uint32_t accumulator = 0;
        EXPECT_TRUE(BitmapCrc(picture, &accumulator));
        EXPECT_EQ(accumulator, c.crc) << std::hex << c.colour;
    }
}

TEST(PixelCrc, FeedsRowsFromTheTopWithoutPadding)
{
    // 5 pixels of 3 bytes leave 1 padding byte per row.
    const auto paint = [](LONG x, LONG y) { return Noise(x, y); };
    CxImage picture, padded, flipped;
    Paint24(picture, 5, 4, paint);
    Paint24(padded, 5, 4, paint);
    Paint24(flipped, 5, 4, [&](LONG x, LONG y) { return paint(x, 3 - y); });
    // Byte 15 of each row is padding; writing a different value per row shows whether padding
    // reaches the sum.
    for (DWORD row = 0; row < 4; ++row)
        padded.GetBits(row)[15] = static_cast<BYTE>(0xA5 + row);

    // The expected value, fed byte by byte from the top row down.
    std::uint32_t expected = 0xFFFFFFFFu;
    // Each pixel contributes blue, then green, then red, matching the order of its bytes in
    // memory.
    for (LONG y = 0; y < 4; ++y)
        for (LONG x = 0; x < 5; ++x) {
            const COLORREF c = paint(x, y);
            UpdatePixelCrc(GetBValue(c), &expected);
            UpdatePixelCrc(GetGValue(c), &expected);
            UpdatePixelCrc(GetRValue(c), &expected);
        }

    std::uint32_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(BitmapCrc(picture, &a));
    ASSERT_TRUE(BitmapCrc(padded, &b));
    ASSERT_TRUE(BitmapCrc(flipped, &c));
    EXPECT_EQ(a, expected);
    EXPECT_EQ(a, b);
    // The same rows in reverse order must hash differently, so the order in which rows are fed
    // matters.
    EXPECT_NE(a, c);
}

TEST(PixelCrc, PicturesWithoutRgbRowsHashNothing)
{
    CxImage empty, indexed;
    std::uint32_t accumulator = 0;
    EXPECT_FALSE(BitmapCrc(empty, &accumulator));
    // An empty picture fails but still leaves the seeded all-ones value.
    EXPECT_EQ(accumulator, 0xFFFFFFFFu);
    ASSERT_NE(indexed.Create(3, 3, 8, 0), nullptr);
    indexed.GetBits(0)[0] = 5;
    accumulator = 0;
    EXPECT_TRUE(BitmapCrc(indexed, &accumulator));
    // An 8-bit picture succeeds, yet none of its bytes are hashed.
    EXPECT_EQ(accumulator, 0xFFFFFFFFu);
}

} // namespace
