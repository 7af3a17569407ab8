/*
 * Paints a fixed, noisy six-colour checker picture pixel by pixel. It works out each template and
 * count rectangle from its index alone, so every run sees the same pixels and areas.
 */
#include "bench/imaging/bench_scene.h"

namespace {

COLORREF SceneColour(LONG x, LONG y)
{
    unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    // The cells are 50 pixels wide; for example x = 120, y = 60 gives (2 * 7 + 1 * 3) % 6 = 5,
    // which is RGB(240, 140, 20).
    const unsigned cell = static_cast<unsigned>((x / 50) * 7 + (y / 50) * 3) % 6;
    static const COLORREF cellColours[6] = {RGB(200, 30, 30),  RGB(30, 200, 30),  RGB(30, 30, 200),
                                            RGB(220, 220, 40), RGB(160, 40, 200), RGB(240, 140, 20)};
    const COLORREF base = cellColours[cell];
    // The XOR changes only the low three bits of each channel, so each pixel stays within 7 of its
    // cell's colour.
    return RGB(GetRValue(base) ^ (v & 7), GetGValue(base) ^ ((v >> 3) & 7), GetBValue(base) ^ ((v >> 6) & 7));
}

} // namespace

void PaintBenchScene(CxImage& scene)
{
    scene.Create(kBenchSceneWidth, kBenchSceneHeight, 24, 0);
    // Rows are written mirrored: CxImage row 759 gets the colour worked out for y = 0.
    for (LONG y = 0; y < kBenchSceneHeight; ++y) {
        for (LONG x = 0; x < kBenchSceneWidth; ++x)
            scene.SetPixelColor(x, kBenchSceneHeight - 1 - y, SceneColour(x, y));
    }
}

RECT BenchTemplateRect(int i)
{
    // For i = 5: x = 210 + 85 = 295 and y = 160 + 265 = 425; the largest offsets still leave the
    // template inside the region.
    const LONG x = kBenchSearchRegion.left + 10 + (i * 97) % 400;
    const LONG y = kBenchSearchRegion.top + 10 + (i * 53) % 350;
    return RECT{x, y, x + 16, y + 16};
}

RECT BenchCountArea(int i)
{
    // The steps of 20 and 18 are smaller than 25, so neighbouring areas overlap.
    const LONG x = 20 + (i % 40) * 20;
    const LONG y = 20 + (i / 40) * 18;
    return RECT{x, y, x + 24, y + 24};
}
