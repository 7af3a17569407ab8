// Fuzz target: the image container and its BMP output, written to memory.
//
// Input: a size and bit count for CxImage::Create, then pixel and palette writes at any
// coordinates (inside or outside), then the capacity of the memory file the BMP goes to.
// Properties, besides no crash, leak or undefined behaviour:
//   - Create succeeds for every size of 1 or more that it can hold, with rows of a multiple of
//     4 bytes that hold the row's bits; it refuses a zero size or a block beyond 32 bits;
//   - a pixel written inside reads back (24-bit: its colour; indexed: its index);
//     writes outside change nothing;
//   - the BMP is "BM", its size field and length are 14 + the block, its pixel offset is
//     14 + 40 + the palette, and the block follows byte for byte; a file that cannot take
//     every byte is a failed encoding.
#include "fuzz/fuzz_check.h"
#include "imaging/bmp_file.h"
#include "imaging/image.h"
#include "tests/imaging/memory_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::uint32_t Field32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::vector<std::uint8_t> BlockOf(const CxImage& image)
{
    return {image.GetDib(), image.GetDib() + image.GetSize()};
}

bool SameColour(RGBQUAD a, RGBQUAD b)
{
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

void CheckHugeSizesAreRefused(FuzzedDataProvider& bytes)
{
    // Sizes whose 24-bit rows alone pass 4 GiB: refused before any allocation.
    const DWORD width = bytes.ConsumeIntegralInRange<DWORD>(65536, 0xFFFFFFFF);
    const DWORD height = bytes.ConsumeIntegralInRange<DWORD>(65536, 0xFFFFFFFF);
    CxImage image;
    Require(image.Create(width, height, 24, 0) == nullptr, "a block beyond 32 bits is refused");
    Require(image.GetDib() == nullptr, "a refused image holds no block");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    if (bytes.ConsumeIntegralInRange(0, 15) == 0) {
        CheckHugeSizesAreRefused(bytes);
        return 0;
    }
    // Small pictures reach every path; large ones only cost time.
    const DWORD width = bytes.ConsumeIntegralInRange<DWORD>(0, 64);
    const DWORD height = bytes.ConsumeIntegralInRange<DWORD>(0, 64);
    const DWORD bitCount = bytes.ConsumeIntegralInRange<DWORD>(0, 40);
    CxImage image;
    BYTE* block = image.Create(width, height, bitCount, 0);
    if (width == 0 || height == 0) {
        Require(block == nullptr && image.GetLastError()[0] != '\0', "a zero size is refused with a reason");
        MemoryFile file;
        Require(!image.Encode(&file, ImageTypeBmp), "an image without pixels does not encode");
        return 0;
    }
    Require(block != nullptr, "a small image is created");
    const DWORD bits = image.GetHeader().biBitCount;
    Require(bits == 1 || bits == 4 || bits == 8 || bits == 24, "bit counts are 1, 4, 8 or 24");
    Require(image.GetEffWidth() % 4 == 0 && image.GetEffWidth() * 8 >= width * bits, "rows hold their bits");

    // Writes at any coordinates; each one inside is read back at once.
    while (bytes.remaining_bytes() > 8) {
        const long x = bytes.ConsumeIntegralInRange<long>(-2, width + 1);
        const long y = bytes.ConsumeIntegralInRange<long>(-2, height + 1);
        const bool inside = x >= 0 && y >= 0 && x < static_cast<long>(width) && y < static_cast<long>(height);
        const std::uint32_t value = bytes.ConsumeIntegral<std::uint32_t>();
        if (image.IsIndexed() && bytes.ConsumeBool()) {
            const BYTE colours = static_cast<BYTE>(image.GetHeader().biClrUsed - 1);
            const BYTE index = static_cast<BYTE>(value) & colours;
            if (bytes.ConsumeBool()) {
                image.GetPalette()[index] = CxImage::RGBtoRGBQUAD(value & 0xFFFFFF);
                continue;
            }
            const std::vector<std::uint8_t> before = inside ? std::vector<std::uint8_t>{} : BlockOf(image);
            image.SetPixelIndex(x, y, index);
            if (inside) {
                Require(image.GetPixelIndex(x, y) == index, "an index written inside reads back");
            } else {
                Require(BlockOf(image) == before, "a write outside changes nothing");
            }
            continue;
        }
        const COLORREF colour = value & 0xFFFFFF;
        const std::vector<std::uint8_t> before = inside ? std::vector<std::uint8_t>{} : BlockOf(image);
        image.SetPixelColor(x, y, colour);
        if (!inside) {
            Require(BlockOf(image) == before, "a write outside changes nothing");
        } else if (!image.IsIndexed()) {
            Require(SameColour(image.GetPixelColor(x, y), CxImage::RGBtoRGBQUAD(colour)),
                    "a colour written inside reads back");
        }
    }

    const std::size_t fileBytes = 14 + std::size_t{image.GetSize()};
    const std::size_t capacity =
        bytes.ConsumeBool() ? fileBytes : bytes.ConsumeIntegralInRange<std::size_t>(0, fileBytes);
    MemoryFile file(-1, capacity);
    const bool encoded = image.Encode(&file, ImageTypeBmp);
    Require(encoded == (capacity >= fileBytes), "encoding succeeds exactly when every byte is written");
    if (!encoded) {
        return 0;
    }
    const std::vector<std::uint8_t>& bmp = file.bytes;
    Require(bmp.size() == fileBytes, "the file is 14 bytes and the block");
    Require(bmp[0] == 'B' && bmp[1] == 'M', "the file starts with BM");
    Require(Field32(bmp, 2) == fileBytes, "the size field is the file's length");
    Require(Field32(bmp, 10) == 14 + 40 + image.GetPaletteSize(),
            "the pixel offset follows header and palette");
    Require(std::memcmp(bmp.data() + 14, image.GetDib(), image.GetSize()) == 0,
            "the block follows byte for byte");
    return 0;
}
