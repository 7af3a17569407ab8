/*
 * Tests BMP output of CxImage. Encode into a MemoryFile is checked field by field against the file
 * and info headers, the pixel rows and the palettes, and Save is checked against a real file. The
 * CxIOFile tests cover the C stream wrapper with and without a stream. U16 and U32 read
 * little-endian values from the written bytes.
 */
#include "imaging/bmp_file.h"
#include "tests/imaging/image_fixtures.h"
#include "tests/imaging/memory_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using imaging_test::Paint24;

// The byte at `at` is the lowest, so bytes 78, 0, 0, 0 give 78.
std::uint32_t U32(const std::vector<BYTE>& b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t U16(const std::vector<BYTE>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(BmpEncoding, ThreeByTwoTwentyFourBitFile)
{
    CxImage image;
    // Pixel (x, y) has red 10x+1, green 20y+2 and blue 99, so (0, 1) is red 1, green 22.
    Paint24(image, 3, 2, [](LONG x, LONG y) { return RGB(10 * x + 1, 20 * y + 2, 99); });
    // GDI may leave other values in the block's header; the file carries the image's own.
    reinterpret_cast<BITMAPINFOHEADER*>(image.GetDib())->biSizeImage = 0;
    reinterpret_cast<BITMAPINFOHEADER*>(image.GetDib())->biXPelsPerMeter = 11811;
    MemoryFile file;
    ASSERT_TRUE(image.Encode(&file, ImageTypeBmp));
    const std::vector<BYTE>& b = file.bytes;
    // A 14-byte file header, a 40-byte info header and two rows of 3 x 3 = 9 bytes padded to 12:
    // 14 + 40 + 24 = 78.
    ASSERT_EQ(b.size(), 78u);
    struct Field {
        const char* name;
        std::size_t offset;
        int size;
        std::uint32_t value;
    } fields[] = {
        {"bfType", 0, 2, 0x4D42},
        {"bfSize", 2, 4, 78},
        {"bfReserved1", 6, 2, 0},
        {"bfReserved2", 8, 2, 0},
        {"bfOffBits", 10, 4, 54},
        {"biSize", 14, 4, 40},
        {"biWidth", 18, 4, 3},
        {"biHeight", 22, 4, 2},
        {"biPlanes", 26, 2, 1},
        {"biBitCount", 28, 2, 24},
        {"biCompression", 30, 4, 0},
        {"biSizeImage", 34, 4, 24},
        {"biXPelsPerMeter", 38, 4, 3780},
        {"biYPelsPerMeter", 42, 4, 3780},
        {"biClrUsed", 46, 4, 0},
        {"biClrImportant", 50, 4, 0},
    };
    // Two-byte fields go through U16 and four-byte ones through U32; biSizeImage is 24 = 2 x 12
    // even though the header was set to 0.
    for (const Field& f : fields)
        EXPECT_EQ(f.size == 2 ? U16(b, f.offset) : U32(b, f.offset), f.value) << f.name;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // Bottom row first: picture row 1, pixel 0 = blue 99, green 22, red 1; 3 padding bytes.
    EXPECT_EQ(b[54], 99);
    EXPECT_EQ(b[55], 22);
    EXPECT_EQ(b[56], 1);
    // Offset 54 + 12 is the second stored row, which is picture row 0; +1 is its green, 20 x 0 +
    // 2.
    EXPECT_EQ(b[54 + 12 + 1], 2); // top row's green
    // The stored rows equal the image's own buffer byte for byte, padding included.
    EXPECT_EQ(std::memcmp(b.data() + 14 + 40, image.GetBits(0), 24), 0);
}

TEST(BmpEncoding, PalettedFilesCarryTheirPalette)
{
    struct Case {
        DWORD bits;
        std::uint32_t offBits;
    } cases[] = {{8, 1078}, {4, 118}, {1, 62}};
    for (const Case& c : cases) {
        CxImage image;
        ASSERT_NE(image.Create(5, 3, c.bits, 0), nullptr);
        // RGBQUAD is blue, green, red, reserved, so 7 is the blue byte.
        image.GetPalette()[1] = RGBQUAD{7, 8, 9, 0};
        MemoryFile file;
        ASSERT_TRUE(image.Encode(&file, ImageTypeBmp));
        EXPECT_EQ(U32(file.bytes, 10), c.offBits) << c.bits;
        EXPECT_EQ(U32(file.bytes, 2), file.bytes.size()) << c.bits;
        EXPECT_EQ(file.bytes[54 + 4], 7) << c.bits; // palette entry 1, blue
    }
}

TEST(BmpEncoding, FailuresAndTheirTexts)
{
    CxImage image;
    Paint24(image, 2, 2, [](LONG, LONG) { return RGB(1, 2, 3); });
    MemoryFile file;
    // Type 0 is no known format.
    EXPECT_FALSE(image.Encode(&file, 0));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");
    EXPECT_FALSE(image.Encode(static_cast<CxFile*>(nullptr), ImageTypeBmp));
    EXPECT_STREQ(image.GetLastError(), "null file handler");

    CxImage empty;
    // EncodeSafeCheck answers true for the empty image, with an error text, and false for a
    // painted one.
    EXPECT_TRUE(empty.EncodeSafeCheck(&file));
    EXPECT_STREQ(empty.GetLastError(), "null image!!!");
    EXPECT_FALSE(empty.Encode(&file, ImageTypeBmp));
    // The failed encode writes nothing.
    EXPECT_TRUE(file.bytes.empty());
    EXPECT_FALSE(image.EncodeSafeCheck(&file));

    // A write that fails (a full disk) is a failure, for the header and for the pixels.
    for (const int failing : {0, 1}) {
        MemoryFile full(failing);
        EXPECT_FALSE(image.Encode(&full, ImageTypeBmp)) << "write " << failing;
    }
}

TEST(BmpEncoding, SaveWritesTheFileAndReportsWhatFails)
{
    CxImage image;
    Paint24(image, 3, 2, [](LONG x, LONG) { return RGB(x, 0, 0); });
    const std::string path = testing::TempDir() + "tessaro_imaging_save.bmp";
    ASSERT_TRUE(image.Save(path.c_str(), ImageTypeBmp));
    std::FILE* written = std::fopen(path.c_str(), "rb");
    ASSERT_NE(written, nullptr);
    CxIOFile reader(written);
    // This is the same 3x2 24-bit layout as the first test, so the file is 78 bytes.
    EXPECT_EQ(reader.Size(), 78);
    EXPECT_EQ(reader.GetC(), 'B');
    std::fclose(written);
    std::remove(path.c_str());

    // Opening a file in a missing folder fails.
    EXPECT_FALSE(image.Save((testing::TempDir() + "no/such/folder/x.bmp").c_str(), ImageTypeBmp));
    EXPECT_FALSE(image.Save(path.c_str(), 0));
#ifndef _WIN32
    // The bytes are buffered, so a full disk shows only when the file is closed.
    EXPECT_FALSE(image.Save("/dev/full", ImageTypeBmp));
#endif
}

TEST(CxIOFile, WithoutAStreamEveryOperationFails)
{
    CxIOFile file;
    char buffer[4] = {};
    // Close without a stream reports success; every other call returns its failure value.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.Read(buffer, 1, 4), 0u);
    EXPECT_EQ(file.Write(buffer, 1, 4), 0u);
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Error(), -1);
    EXPECT_FALSE(file.PutC('x'));
    EXPECT_EQ(file.GetC(), -1);
}

TEST(CxIOFile, WrapsAStreamItDoesNotOwn)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        CxIOFile file(stream);
        EXPECT_EQ(file.Write("hello", 1, 5), 5u);
        EXPECT_TRUE(file.PutC('!'));
        EXPECT_TRUE(file.Flush());
        EXPECT_TRUE(file.Seek(2, SEEK_SET));
        EXPECT_EQ(file.Size(), 6);
        EXPECT_EQ(file.Tell(), 2); // Size leaves the position where it was
        EXPECT_EQ(file.GetC(), 'l');
        char rest[8] = {};
        // From position 3 only three bytes remain, so a read of eight returns 3, and the zeroed
        // buffer ends the string.
        EXPECT_EQ(file.Read(rest, 1, 8), 3u);
        EXPECT_STREQ(rest, "lo!");
        EXPECT_TRUE(file.Eof());
        EXPECT_EQ(file.Error(), 0);
        EXPECT_TRUE(file.Close()); // not owned: stays open
    }
    // Still open after Close and the destructor.
    EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
    EXPECT_EQ(std::fgetc(stream), 'h');
    std::fclose(stream);
}

TEST(CxFile, DefaultPutCWritesOneByte)
{
    MemoryFile file;
    // Qualifying the call runs the base CxFile::PutC rather than any override in MemoryFile.
    EXPECT_TRUE(file.CxFile::PutC(0x42));
    ASSERT_EQ(file.bytes.size(), 1u);
    EXPECT_EQ(file.bytes[0], 0x42);
    // Built to fail, the file's one write fails, and so does PutC.
    MemoryFile failing(0);
    EXPECT_FALSE(failing.CxFile::PutC(0x42));
}

} // namespace
