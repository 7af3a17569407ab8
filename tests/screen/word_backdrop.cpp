#include "word_backdrop.h"

namespace {

// Picture rows run bottom-up; these take window coordinates.
void Put(CxImage& picture, LONG x, LONG y, COLORREF colour)
{
    picture.SetPixelColor(x, static_cast<LONG>(picture.GetHeight()) - 1 - y, colour);
}

} // namespace

void FillBackdrop(CxImage& picture, SIZE size, COLORREF colour)
{
    picture.Create(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), 24, 0);
    for (LONG y = 0; y < size.cy; ++y)
        for (LONG x = 0; x < size.cx; ++x)
            Put(picture, x, y, colour);
}

void PaintTestWords(CxImage& picture, const ScreenTextReading& reading, POINT hit, std::string_view drawn)
{
    const RECT area{hit.x + reading.offsets.left, hit.y + reading.offsets.top, hit.x + reading.offsets.right,
                    hit.y + reading.offsets.bottom};
    for (LONG y = area.top; y <= area.bottom; ++y)
        for (LONG x = area.left; x <= area.right; ++x)
            Put(picture, x, y, ScreenTextBackground);
    // Glyphs stand on one baseline two rows above the area's bottom (the trim skips the last
    // row); neighbours share their border column, as the game sets them.
    const LONG baseline = area.bottom - 2;
    LONG left = area.left + 2;
    for (const GlyphArt& glyph : WordGlyphs(reading.section, drawn)) {
        const LONG top = baseline - static_cast<LONG>(glyph.size()) + 1;
        for (std::size_t row = 0; row < glyph.size(); ++row)
            for (std::size_t column = 0; column < glyph[row].size(); ++column)
                if (glyph[row][column] == '#')
                    Put(picture, left + static_cast<LONG>(column), top + static_cast<LONG>(row), reading.textColour);
        left += static_cast<LONG>(glyph[0].size()) - 1;
    }
}
