// Small pictures for the imaging tests, drawn in picture coordinates (y from the top).
#pragma once

#include "imaging/image.h"

#include <cstring>
#include <functional>
#include <vector>

namespace imaging_test {

using Painter = std::function<COLORREF(LONG x, LONG y)>;

// Makes `image` a 24-bit picture of w x h whose pixel (x, y) is paint(x, y).
inline void Paint24(CxImage& image, DWORD w, DWORD h, const Painter& paint)
{
    image.Create(w, h, 24, 0);
    for (LONG y = 0; y < static_cast<LONG>(h); ++y)
        for (LONG x = 0; x < static_cast<LONG>(w); ++x)
            image.SetPixelColor(x, static_cast<LONG>(h) - 1 - y, paint(x, y));
}

// Makes `image` an 8-bit picture with the given palette; pixel (x, y) is palette entry
// index(x, y).
inline void PaintIndexed(CxImage& image, DWORD w, DWORD h, const std::vector<COLORREF>& palette,
                         const std::function<BYTE(LONG x, LONG y)>& index)
{
    image.Create(w, h, 8, 0);
    for (std::size_t i = 0; i < palette.size(); ++i)
        image.GetPalette()[i] = CxImage::RGBtoRGBQUAD(palette[i]);
    for (LONG y = 0; y < static_cast<LONG>(h); ++y)
        for (LONG x = 0; x < static_cast<LONG>(w); ++x)
            image.SetPixelIndex(x, static_cast<LONG>(h) - 1 - y, index(x, y));
}

// The picture's colour at (x, y) counted from the top.
inline COLORREF ColourAt(const CxImage& image, LONG x, LONG y)
{
    const RGBQUAD q = image.GetPixelColor(x, static_cast<LONG>(image.GetHeight()) - 1 - y);
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Whether two 24-bit pictures have the same size and the same pixels (row padding aside).
inline bool SamePixels(const CxImage& a, const CxImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() || a.IsIndexed() || b.IsIndexed())
        return false;
    for (DWORD row = 0; row < a.GetHeight(); ++row)
        if (std::memcmp(a.GetBits(row), b.GetBits(row), 3 * a.GetWidth()) != 0)
            return false;
    return true;
}

// A deterministic noise colour per pixel, so that no template matches by accident.
inline COLORREF Noise(LONG x, LONG y, unsigned seed = 1)
{
    unsigned v =
        static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ seed * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return v & 0xFFFFFF;
}

} // namespace imaging_test
