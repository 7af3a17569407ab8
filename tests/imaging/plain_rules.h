// The search and count rules written out plainly, reading each pixel through the image
// container, so only the picture's own pixels: what the searches' fast paths must agree with.
#pragma once

#include "imaging/image.h"
#include "tests/imaging/image_fixtures.h"

#include <cstdlib>
#include <optional>

namespace imaging_test {

inline bool ChannelWithin(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

inline bool PixelWithin(COLORREF a, COLORREF b, int tolerance)
{
    return ChannelWithin(GetBValue(a), GetBValue(b), tolerance) &&
           ChannelWithin(GetGValue(a), GetGValue(b), tolerance) &&
           ChannelWithin(GetRValue(a), GetRValue(b), tolerance);
}

// The search as the rule states it: positions top row first, then left to right; a position
// matches when at most `budget` template pixels are out of tolerance in some channel; the hit
// is the first match's top-left corner plus half the template, truncated.
inline std::optional<POINT> PlainScan(const CxImage& picture, const CxImage& templ, int tolerance, int budget)
{
    const LONG W = static_cast<LONG>(picture.GetWidth()), H = static_cast<LONG>(picture.GetHeight());
    const LONG w = static_cast<LONG>(templ.GetWidth()), h = static_cast<LONG>(templ.GetHeight());
    for (LONG y0 = 0; y0 + h <= H; ++y0) {
        for (LONG x0 = 0; x0 + w <= W; ++x0) {
            int misses = 0;
            for (LONG k = 0; k < h && misses <= budget; ++k)
                for (LONG j = 0; j < w && misses <= budget; ++j)
                    misses += PixelWithin(ColourAt(picture, x0 + j, y0 + k), ColourAt(templ, j, k), tolerance)
                                  ? 0
                                  : 1;
            if (misses <= budget)
                return POINT{x0 + w / 2, y0 + h / 2};
        }
    }
    return std::nullopt;
}

// percent / 100 of the template's pixels, in double, rounded to float, truncated.
inline int Budget(int percent, const CxImage& templ)
{
    return static_cast<int>(static_cast<float>(percent / 100.0 * (templ.GetWidth() * templ.GetHeight())));
}

// The inclusive area of a picture as a crop holds it: black where the area leaves the picture.
inline void PlainCrop(const CxImage& picture, RECT area, CxImage& crop)
{
    const LONG W = static_cast<LONG>(picture.GetWidth()), H = static_cast<LONG>(picture.GetHeight());
    Paint24(crop, static_cast<DWORD>(area.right - area.left + 1),
            static_cast<DWORD>(area.bottom - area.top + 1), [&](LONG x, LONG y) {
                const LONG px = area.left + x, py = area.top + y;
                return px >= 0 && py >= 0 && px < W && py < H ? ColourAt(picture, px, py) : RGB(0, 0, 0);
            });
}

} // namespace imaging_test
