#include "screen/text_recog.h"

#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/search.h"
#include "screen/glyph_bitmap.h"
#include "screen/glyph_columns.h"
#include "screen/glyph_learning.h"
#include "screen/glyph_stream.h"
#include "screen/glyph_table.h"

#include <algorithm>

using imaging_gdi::GdiObject;
using imaging_gdi::MemoryDc;
using imaging_gdi::Selection;

namespace {

// Answers "does column x hold the text colour" by GetPixel on the mask, selected into a memory
// DC for the length of one scan; the DC goes before the scan returns, so the mask is free to
// be selected elsewhere.
class MaskColumns {
  public:
    MaskColumns(HBITMAP mask, int height, COLORREF textColour)
        : dc_(nullptr), selection_(dc_.Get(), mask), height_(height), textColour_(textColour)
    {
    }
    bool operator()(int x) const
    {
        for (int y = 0; y < height_; ++y)
            if (GetPixel(dc_.Get(), x, y) == textColour_)
                return true;
        return false;
    }

  private:
    MemoryDc dc_;
    Selection selection_;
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

int TextRecog::FindGlyphStart(HBITMAP mask, RECT rect, int from, COLORREF textColour)
{
    const MaskColumns columns(mask, Height(rect), textColour);
    return GlyphStartColumn(Width(rect), from, std::cref(columns));
}

int TextRecog::FindGlyphEnd(HBITMAP mask, RECT rect, int from, COLORREF textColour)
{
    const MaskColumns columns(mask, Height(rect), textColour);
    return GlyphEndColumn(Width(rect), from, std::cref(columns));
}

char TextRecog::MatchGlyph(HBITMAP glyph, COLORREF background, bool learnMode)
{
    const auto stream = GlyphStreamOfBitmap(glyph, background);
    if (!stream)
        return '.';
    return MatchGlyphStream(BuiltInGlyphTable(), section_, stream->data(), learnMode);
}

std::string TextRecog::ReadText(RECT rect, COLORREF textColour, COLORREF background, bool learnMode,
                                int tolerance, int gap, bool trim)
{
    // Two colours only: text exactly textColour, everything else exactly the background.
    HBITMAP captured = nullptr;
    CaptureArea(source_, rect, &captured, false);
    const GdiObject<HBITMAP> capture(captured);
    HBITMAP masked = nullptr;
    MaskColour(capture.Get(), textColour, background, &masked, tolerance);
    const GdiObject<HBITMAP> mask(masked);

    const int height = Height(rect);
    std::string result;
    for (int p = 0;;) {
        const int s = FindGlyphStart(mask.Get(), rect, p, textColour);
        if (s == -1)
            break;
        const int e = FindGlyphEnd(mask.Get(), rect, s + 1, textColour);
        if (e == -1)
            break;

        // Rows with text in columns s .. e - 1; the rectangle's bottom row is not searched.
        LONG top = 0;
        LONG bottom = height - 1;
        bool hasRows = true;
        if (trim) {
            const RECT columns{s, 0, e, height - 1};
            POINT first{-1, -1};
            POINT last{-1, -1};
            hasRows = FindColourPixel(mask.Get(), textColour, &first, columns, 0) &&
                      FindColourPixel(mask.Get(), textColour, &last, columns, 1);
            top = first.y;
            bottom = last.y;
        }

        // With the background columns s and e at its sides. Text only in the bottom row
        // leaves no rows to read: the glyph is unknown.
        char c = '.';
        if (hasRows) {
            HBITMAP cropped = nullptr;
            CropBitmap(mask.Get(), {s, top, e, bottom}, &cropped);
            const GdiObject<HBITMAP> glyph(cropped);
            c = MatchGlyph(glyph.Get(), background, learnMode);
            if (c == '.' && learnMode)
                LearnGlyph(glyph.Get(), background, LearningPathPrefix(ProgramPath()));
        }
        result += c;
        // Gap 1 restarts at the closing column, which the next glyph may share as its border.
        // A gap below 0 would rescan this glyph for ever; never go back past it.
        p = std::max(e + gap - 1, s + 1);
    }
    return result;
}
