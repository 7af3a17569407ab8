/*
 * Implements CxImage as a packed DIB in one heap block. Create sizes and zero-fills the block,
 * copies the header into it and records where memory row 0 starts; Ghost points another image at
 * the same block without owning it, and Destroy refuses to free a borrowed block. Pixel readers
 * and writers address rows through firstRow_ and effWidth_, going through the palette for 1-, 4-
 * and 8-bit images. GetNearestIndex remembers its last answer, so repeated SetPixelColor calls
 * with one colour on a paletted image skip the palette scan.
 */
#include "imaging/image.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

CxImage::CxImage(DWORD imageType)
{
    Startup(imageType);
}

CxImage::~CxImage()
{
    Destroy();
}

void CxImage::Startup(DWORD imageType)
{
    // Drops any owned block and every cached value, so the image is empty and owns nothing;
    // clearing ghostOf_ lets a later Destroy succeed.
    ownedBlock_.reset();
    block_ = nullptr;
    header_ = BITMAPINFOHEADER{};
    effWidth_ = 0;
    firstRow_ = nullptr;
    ghostOf_ = nullptr;
    type_ = imageType;
    lastError_[0] = '\0';
    nearestColour_ = RGBQUAD{};
    nearestIndex_ = 0;
    nearestValid_ = false;
    SetXDPI(96);
    SetYDPI(96);
}

namespace {
LONG PelsPerMeter(long dpi)
{
    // Rounds to the nearest whole pixel per metre: 96 dpi is 96 x 10000 / 254 = 3779.53, plus 0.5
    // and floored, 3780.
    return static_cast<LONG>(std::floor(dpi * 10000.0 / 254.0 + 0.5));
}
} // namespace

void CxImage::SetXDPI(long dpi)
{
    // Zero or negative resolutions fall back to 96 rather than putting a nonpositive density into
    // the header.
    if (dpi < 1)
        dpi = 96;
    xDpi_ = dpi;
    header_.biXPelsPerMeter = PelsPerMeter(dpi);
}

void CxImage::SetYDPI(long dpi)
{
    if (dpi < 1)
        dpi = 96;
    yDpi_ = dpi;
    header_.biYPelsPerMeter = PelsPerMeter(dpi);
}

void CxImage::SetLastError(const char* text)
{
    // Copies at most 255 characters and always terminates, so an over-long text is cut off instead
    // of running past the buffer.
    std::strncpy(lastError_, text, sizeof lastError_ - 1);
    lastError_[sizeof lastError_ - 1] = '\0';
}

bool CxImage::Destroy()
{
    // A ghost borrows its source's block, so it refuses and keeps block_; Create and
    // CreateFromHBITMAP then fail as well.
    if (ghostOf_ != nullptr)
        return false;
    // Only the block goes; header_ keeps the old size, so GetWidth still reports it while GetBits
    // returns null.
    ownedBlock_.reset();
    block_ = nullptr;
    return true;
}

BYTE* CxImage::Create(DWORD width, DWORD height, DWORD bitCount, DWORD imageType)
{
    if (!Destroy())
        return nullptr;
    if (width == 0 || height == 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }

    // Only 1, 4, 8 and 24 bits are stored; deeper requests become 24-bit.
    DWORD colours = 0;
    // Rounds up to the next stored depth: 2 or 3 bits become 4, 5 to 8 become 8, and 16 or 32
    // become 24 with colours left at 0, meaning no palette.
    if (bitCount <= 1) {
        bitCount = 1;
        colours = 2;
    } else if (bitCount <= 4) {
        bitCount = 4;
        colours = 16;
    } else if (bitCount <= 8) {
        bitCount = 8;
        colours = 256;
    } else {
        bitCount = 24;
    }

    // Sizes are formed in 64 bits: a block whose size does not fit the header's 32-bit
    // fields would otherwise wrap to a short allocation that every row write overruns.
    const std::uint64_t effWidth = (std::uint64_t{width} * bitCount + 31) / 32 * 4;
    // Example: width 10 at 24 bits gives (240 + 31) / 32 x 4 = 32 bytes per row, 30 of pixels and
    // 2 of padding; with height 5, imageBytes is 160.
    const std::uint64_t imageBytes = effWidth * height;
    const std::uint64_t blockBytes = sizeof(BITMAPINFOHEADER) + 4ull * colours + imageBytes;
    constexpr std::uint64_t maxLong = std::numeric_limits<LONG>::max();
    // Width and height must fit the header's signed LONG fields and the whole block a DWORD;
    // failing that, Create returns before header_ is touched.
    if (width > maxLong || height > maxLong || blockBytes > std::numeric_limits<DWORD>::max()) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }

    header_.biSize = sizeof(BITMAPINFOHEADER);
    header_.biWidth = static_cast<LONG>(width);
    header_.biHeight = static_cast<LONG>(height);
    header_.biPlanes = 1;
    header_.biBitCount = static_cast<WORD>(bitCount);
    header_.biCompression = BI_RGB;
    header_.biSizeImage = static_cast<DWORD>(imageBytes);
    header_.biClrUsed = colours;
    header_.biClrImportant = 0;
    effWidth_ = static_cast<DWORD>(effWidth);
    type_ = imageType;

    // Zero-filled: the palette must start zeroed, and rows that GDI fails to fill then
    // read as black rather than as whatever the heap held.
    ownedBlock_.reset(new (std::nothrow) BYTE[blockBytes]());
    if (!ownedBlock_) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }
    block_ = ownedBlock_.get();
    // The block's header must be written before GetBits, which reads the header size from the
    // block rather than from header_.
    WriteHeaderToBlock();
    // firstRow_ caches memory row 0, the bottom picture row, which every pixel accessor indexes
    // from.
    firstRow_ = GetBits(0);
    return block_;
}

void CxImage::WriteHeaderToBlock()
{
    std::memcpy(block_, &header_, sizeof header_);
}

void CxImage::Ghost(const CxImage* source)
{
    if (source == nullptr)
        return;
    // Any owned block is freed first; afterwards block_ and firstRow_ point into the source's
    // block, so the source has to keep that block while this image reads it.
    ownedBlock_.reset();
    block_ = source->block_;
    header_ = source->header_;
    effWidth_ = source->effWidth_;
    firstRow_ = source->firstRow_;
    type_ = source->type_;
    std::memcpy(lastError_, source->lastError_, sizeof lastError_);
    xDpi_ = source->xDpi_;
    yDpi_ = source->yDpi_;
    nearestColour_ = source->nearestColour_;
    nearestIndex_ = source->nearestIndex_;
    nearestValid_ = source->nearestValid_;
    // Remembering the source makes Destroy refuse, so the borrowed block is never freed through
    // this image.
    ghostOf_ = source;
}

DWORD CxImage::GetSize() const
{
    // Header, palette and pixel bytes: for a 10 x 5 24-bit image, 40 + 0 + 160 = 200.
    return header_.biSize + header_.biSizeImage + GetPaletteSize();
}

RGBQUAD* CxImage::GetPalette() const
{
    if (block_ == nullptr || header_.biClrUsed == 0)
        return nullptr;
    return reinterpret_cast<RGBQUAD*>(block_ + sizeof(BITMAPINFOHEADER));
}

BYTE* CxImage::GetBits(DWORD row) const
{
    if (block_ == nullptr)
        return nullptr;
    DWORD storedHeaderSize;
    // The header size comes from the block itself, so the rows are found behind whatever header
    // the block holds.
    std::memcpy(&storedHeaderSize, block_, sizeof storedHeaderSize);
    BYTE* const rows = block_ + storedHeaderSize + GetPaletteSize();
    if (row == 0)
        return rows;
    // Row r starts r x effWidth_ bytes above the bottom row: row 2 of a 32-byte-wide image starts
    // 64 bytes in.
    if (row < GetHeight())
        return rows + static_cast<std::size_t>(effWidth_) * row;
    return nullptr;
}

RGBQUAD CxImage::RGBtoRGBQUAD(COLORREF colour)
{
    // COLORREF holds red in its low byte, while RGBQUAD is laid out blue, green, red, reserved, so
    // the channels are reordered and reserved is 0.
    return RGBQUAD{GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
}

bool CxImage::Contains(long x, long y) const
{
    return x >= 0 && y >= 0 && x < header_.biWidth && y < header_.biHeight;
}

RGBQUAD CxImage::GetPaletteColor(BYTE index) const
{
    const RGBQUAD* palette = GetPalette();
    // Indexes at or past biClrUsed read as all-zero black instead of reading past the palette.
    if (palette == nullptr || index >= header_.biClrUsed)
        return RGBQUAD{};
    return palette[index];
}

BYTE CxImage::GetPixelIndex(long x, long y) const
{
    if (block_ == nullptr || header_.biClrUsed == 0)
        return 0;
    // Positions outside the image read the first byte of the bottom row, which for 8-bit images is
    // the index of pixel (0, 0).
    if (!Contains(x, y))
        return firstRow_[0];
    const BYTE* row = firstRow_ + static_cast<std::size_t>(effWidth_) * y;
    switch (header_.biBitCount) {
    case 8:
        return row[x];
    case 4:
        // Example: x = 5 reads the low nibble of byte 2; x = 4 reads its high nibble.
        return (x % 2 == 0) ? static_cast<BYTE>(row[x / 2] >> 4) : static_cast<BYTE>(row[x / 2] & 0x0F);
    case 1:
        // Example: x = 10 reads byte 1, bit 7 - 2 = 5; pixel 8 is the top bit of byte 1.
        return static_cast<BYTE>((row[x / 8] >> (7 - x % 8)) & 1);
    default:
        return 0;
    }
}

void CxImage::SetPixelIndex(long x, long y, BYTE index)
{
    // Writes outside the image, or to a 24-bit image through this call, do nothing.
    if (block_ == nullptr || header_.biClrUsed == 0 || !Contains(x, y))
        return;
    BYTE* row = firstRow_ + static_cast<std::size_t>(effWidth_) * y;
    switch (header_.biBitCount) {
    case 8:
        row[x] = index;
        break;
    case 4: {
        BYTE& b = row[x / 2];
        // Only the low four bits of index are stored; the other nibble of the byte keeps its
        // pixel.
        const BYTE nibble = index & 0x0F;
        b = (x % 2 == 0) ? static_cast<BYTE>((b & 0x0F) | (nibble << 4))
                         : static_cast<BYTE>((b & 0xF0) | nibble);
        break;
    }
    case 1: {
        BYTE& b = row[x / 8];
        const BYTE mask = static_cast<BYTE>(0x80 >> (x % 8));
        // Only the low bit of index counts: 2 clears the pixel, 3 sets it.
        b = (index & 1) ? static_cast<BYTE>(b | mask) : static_cast<BYTE>(b & ~mask);
        break;
    }
    default:
        break;
    }
}

RGBQUAD CxImage::GetPixelColor(long x, long y) const
{
    if (block_ == nullptr)
        return RGBQUAD{};
    if (!Contains(x, y)) {
        x = 0;
        y = 0;
    }
    if (IsIndexed())
        return GetPaletteColor(GetPixelIndex(x, y));
    // Three bytes per pixel in blue, green, red order; reserved comes back 0.
    const BYTE* p = firstRow_ + static_cast<std::size_t>(effWidth_) * y + 3 * static_cast<std::size_t>(x);
    return RGBQUAD{p[0], p[1], p[2], 0};
}

void CxImage::SetPixelColor(long x, long y, RGBQUAD colour)
{
    if (block_ == nullptr || !Contains(x, y))
        return;
    if (IsIndexed()) {
        // The nearest palette entry is stored, so the colour read back may differ from the one
        // written.
        SetPixelIndex(x, y, GetNearestIndex(colour));
        return;
    }
    BYTE* p = firstRow_ + static_cast<std::size_t>(effWidth_) * y + 3 * static_cast<std::size_t>(x);
    p[0] = colour.rgbBlue;
    p[1] = colour.rgbGreen;
    p[2] = colour.rgbRed;
}

void CxImage::SetPixelColor(long x, long y, COLORREF colour)
{
    SetPixelColor(x, y, RGBtoRGBQUAD(colour));
}

namespace {
std::uint32_t AsWord(RGBQUAD c)
{
    // The four bytes compare as one value, so reserved counts: colours differing only there miss
    // the cache.
    std::uint32_t w;
    std::memcpy(&w, &c, sizeof w);
    return w;
}
} // namespace

BYTE CxImage::GetNearestIndex(RGBQUAD colour)
{
    const RGBQUAD* palette = GetPalette();
    if (palette == nullptr)
        return 0;
    // Runs of one colour cost one comparison: the whole 32-bit value is the key.
    if (nearestValid_ && AsWord(nearestColour_) == AsWord(colour))
        return nearestIndex_;
    // Every path below sets nearestIndex_, so the cached colour and index always belong together.
    nearestColour_ = colour;
    nearestValid_ = true;

    // A nonzero biClrImportant limits the scan to that many leading entries; Create sets it to 0,
    // so all biClrUsed entries are scanned.
    const DWORD entries = header_.biClrImportant != 0 ? header_.biClrImportant : header_.biClrUsed;
    if (entries < 1) {
        nearestIndex_ = 0;
        return 0;
    }
    // Above 3 x 255^2, so the first entry always becomes a candidate.
    long best = 200000;
    BYTE bestIndex = 0;
    for (DWORD i = 0; i < entries; ++i) {
        const long dg = long{palette[i].rgbGreen} - colour.rgbGreen;
        const long db = long{palette[i].rgbBlue} - colour.rgbBlue;
        const long dr = long{palette[i].rgbRed} - colour.rgbRed;
        const long distance = dg * dg + db * db + dr * dr;
        // An exact match stops the scan; otherwise the strict < keeps the lowest index on ties:
        // (10, 10, 10) is 300 from both (0, 0, 0) and (20, 20, 20), and index 0 wins.
        if (distance == 0) {
            nearestIndex_ = static_cast<BYTE>(i);
            return nearestIndex_;
        }
        if (distance < best) {
            best = distance;
            bestIndex = static_cast<BYTE>(i);
        }
    }
    nearestIndex_ = bestIndex;
    return bestIndex;
}
