#include "imaging/pixel_crc.h"

static_assert(CrcTable[1] == 0x77073096u && CrcTable[255] == 0x2D02EF8Du, "reflected CRC-32 table");

int UpdatePixelCrc(BYTE byte, std::uint32_t* accumulator)
{
    *accumulator = ~(CrcTable[(*accumulator ^ byte) & 0xFF] ^ (*accumulator >> 8));
    return 0;
}

bool BitmapCrc(const CxImage& picture, std::uint32_t* accumulator)
{
    *accumulator = 0xFFFFFFFFu;
    if (picture.GetBits(0) == nullptr)
        return false;
    // Paletted pictures hash nothing: their change detection simply never fires.
    if (picture.IsIndexed())
        return true;
    const DWORD width = picture.GetWidth();
    const DWORD height = picture.GetHeight();
    // Rows from the top of the picture down; the padding at each row's end is not fed.
    for (DWORD row = height; row-- > 0;) {
        const BYTE* bytes = picture.GetBits(row);
        for (DWORD i = 0; i < 3 * width; ++i)
            UpdatePixelCrc(bytes[i], accumulator);
    }
    return true;
}
