// A 32-bit checksum of pixels, used only to notice that pixels changed.
//
// Built on the reflected CRC-32 table but not CRC-32: the accumulator is inverted after every
// byte, and there is no final inversion. "abc" from 0xFFFFFFFF gives 0xA6FFBCB0.
#pragma once

#include "imaging/image.h"

#include <array>
#include <cstdint>

namespace pixel_crc_detail {
constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
} // namespace pixel_crc_detail

// The reflected CRC-32 table (polynomial 0xEDB88320), made at compile time.
inline constexpr std::array<std::uint32_t, 256> CrcTable = pixel_crc_detail::MakeCrcTable();

// One step: *accumulator = NOT (CrcTable[(*accumulator XOR byte) AND 0xFF] XOR (*accumulator >> 8)).
// Always returns 0.
int UpdatePixelCrc(BYTE byte, std::uint32_t* accumulator);

// Sets *accumulator to 0xFFFFFFFF, then feeds the blue, green, red bytes of every pixel row
// from the top row down (row padding excluded). False without a pixel block. A paletted
// picture feeds nothing and returns true.
bool BitmapCrc(const CxImage& picture, std::uint32_t* accumulator);

#ifdef _WIN32
bool BitmapCrc(HBITMAP bitmap, std::uint32_t* accumulator);
// The checksum of the picture of an inclusive window area (as CaptureArea cuts it);
// 0xFFFFFFFF for an empty picture. With `outline`, the area is outlined on the window.
[[nodiscard]] std::uint32_t WindowAreaCrc(HWND window, RECT area, bool outline);
#endif
