#include "screen/text_recog.h"

#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/image.h"
#include "imaging/picture_area.h"
#include "imaging/search.h"
#include "screen/glyph_bitmap.h"
#include "screen/glyph_columns.h"
#include "screen/glyph_learning.h"
#include "screen/glyph_stream.h"
#include "screen/glyph_table.h"

#include <algorithm>

using imaging_gdi::GdiObject;

namespace {

// Answers "does column x hold the text colour" from a mask's pixels: a pixel holds text when
// its colour is `textColour` exactly, as GetPixel would report it (a paletted mask through its
// palette). Only the top `height` rows are looked at.
class MaskColumns {
  public:
    MaskColumns(const CxImage& mask, int height, COLORREF textColour)
        : mask_(mask), height_(std::min(height, static_cast<int>(mask.GetHeight()))), textColour_(textColour)
    {
    }
    bool operator()(int x) const
    {
        if (mask_.GetBits(0) == nullptr || x < 0 || x >= static_cast<int>(mask_.GetWidth()))
            return false;
        const long bottom = static_cast<long>(mask_.GetHeight()) - 1;
        for (int y = 0; y < height_; ++y) {
            const RGBQUAD c = mask_.GetPixelColor(x, bottom - y); // picture row y from the top
            if (RGB(c.rgbRed, c.rgbGreen, c.rgbBlue) == textColour_)
                return true;
        }
        return false;
    }

  private:
    const CxImage& mask_;
    int height_;
    COLORREF textColour_;
};

int Width(RECT r)
{
    return r.right - r.left + 1;
}
int Height(RECT r)
{
    return r.bottom - r.top + 1;
}

} // namespace

void TextRecog::SetSource(HWND window, int section)
{
    source_ = window;
    section_ = section;
}

int TextRecog::FindGlyphStart(const CxImage& mask, RECT rect, int from, COLORREF textColour) const
{
    return GlyphStartColumn(Width(rect), from, MaskColumns(mask, Height(rect), textColour));
}

int TextRecog::FindGlyphEnd(const CxImage& mask, RECT rect, int from, COLORREF textColour) const
{
    return GlyphEndColumn(Width(rect), from, MaskColumns(mask, Height(rect), textColour));
}

char TextRecog::MatchGlyph(const CxImage& glyph, COLORREF background, bool learnMode) const
{
    const auto stream = GlyphStreamOfPicture(glyph, background);
    if (!stream)
        return '.';
    return MatchGlyphStream(BuiltInGlyphTable(), section_, stream->data(), learnMode);
}

std::string TextRecog::ReadText(RECT rect, COLORREF textColour, COLORREF background, bool learnMode,
                                int tolerance, int gap, bool trim)
{
    // Two colours only: text exactly textColour, everything else exactly the background. The
    // reading works on the pixels of the rectangle as CaptureArea pictures it, which for the
    // game window come straight from the pass's capture: no GDI call per glyph or pixel.
    CxImage mask;
    AreaPixels(source_, rect, mask);
    MaskColour(mask, textColour, background, tolerance);

    const int height = Height(rect);
    std::string result;
    for (int p = 0;;) {
        const int s = FindGlyphStart(mask, rect, p, textColour);
        if (s == -1)
            break;
        const int e = FindGlyphEnd(mask, rect, s + 1, textColour);
        if (e == -1)
            break;

        // Rows with text in columns s .. e - 1; the rectangle's bottom row is not searched.
        LONG top = 0;
        LONG bottom = height - 1;
        bool hasRows = true;
        if (trim) {
            const RECT glyphColumns{s, 0, e, height - 1};
            POINT first{-1, -1};
            POINT last{-1, -1};
            hasRows = FindColourPixel(mask, textColour, &first, glyphColumns, 0) &&
                      FindColourPixel(mask, textColour, &last, glyphColumns, 1);
            top = first.y;
            bottom = last.y;
        }

        // With the background columns s and e at its sides. Text only in the bottom row
        // leaves no rows to read: the glyph is unknown.
        char c = '.';
        if (hasRows) {
            const RECT glyphRect{s, top, e, bottom};
            CxImage glyph; // a paletted mask has no 24-bit glyph: it reads as unknown
            if (!mask.IsIndexed())
                CopyPictureArea(mask, glyphRect, glyph);
            c = MatchGlyph(glyph, background, learnMode);
            if (c == '.' && learnMode)
                LearnGlyphOfMask(mask, glyphRect, background);
        }
        result += c;
        // Gap 1 restarts at the closing column, which the next glyph may share as its border.
        // A gap below 0 would rescan this glyph for ever; never go back past it.
        p = std::max(e + gap - 1, s + 1);
    }
    return result;
}

void TextRecog::LearnGlyphOfMask(const CxImage& mask, RECT glyphRect, COLORREF background)
{
    // Learning stores bitmaps: the glyph cut from the mask as a bitmap, as GDI crops it.
    const GdiObject<HBITMAP> maskBitmap(mask.MakeBitmap(nullptr));
    HBITMAP cropped = nullptr;
    CropBitmap(maskBitmap.Get(), glyphRect, &cropped);
    const GdiObject<HBITMAP> glyph(cropped);
    LearnGlyph(glyph.Get(), background, LearningPathPrefix(ProgramPath()));
}
