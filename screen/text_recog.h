// TextRecog: reads short texts (digits and a few lower-case words) from a rectangle of the
// game window by glyph tables.
//
// A reading masks the rectangle to two colours, cuts it into glyphs at columns without text,
// and matches each glyph's run-length stream against one section of GlyphTable. Every picture
// of a reading is made and deleted inside ReadText; it works on converted pixels, and makes
// GDI bitmaps only for learning mode. User-interface thread only.
#pragma once

#include "imaging/image.h"
#include "imaging/win_types.h"
#include "screen/parse_number.h"

#include <string>
#include <string_view>

class TextRecog {
  public:
    TextRecog() = default;
    virtual ~TextRecog() = default;

    // The window whose picture is read (its rectangles are in its coordinates) and the
    // GlyphSection to compare with. Set before every reading.
    void SetSource(HWND window, int section);

    // One character per glyph found in `rect`, left to right, "." for a glyph no table glyph
    // matches; empty when the rectangle holds no complete glyph. A pixel within `tolerance` of
    // `textColour` (per channel) is text. The next glyph is looked for from gap - 1 columns
    // after a glyph's closing column; `trim` crops each glyph to its rows with text. In
    // learning mode every unmatched glyph is stored (LearnGlyph).
    [[nodiscard]] std::string ReadText(RECT rect, COLORREF textColour, COLORREF background, bool learnMode,
                                       int tolerance, int gap, bool trim);

    // Column scans of a converted mask as wide and high as `rect` (see glyph_columns.h); a
    // column holds text when one of its pixels equals `textColour` exactly.
    [[nodiscard]] int FindGlyphStart(const CxImage& mask, RECT rect, int from, COLORREF textColour) const;
    [[nodiscard]] int FindGlyphEnd(const CxImage& mask, RECT rect, int from, COLORREF textColour) const;

    // The character of the converted glyph picture by the source's section, or '.'. An empty
    // or paletted picture (a screen of 256 colours or fewer) reads as '.'.
    [[nodiscard]] char MatchGlyph(const CxImage& glyph, COLORREF background, bool learnMode) const;

    // Learning mode: stores a glyph not seen before as <prefix><n>.bmp and logs its table line.
    void LearnGlyph(HBITMAP glyph, COLORREF background, const std::string& pathPrefix);

    [[nodiscard]] static int ParseNumber(std::string_view reading) { return ::ParseNumber(reading); }

  private:
    // LearnGlyph of the glyph at `glyphRect` of a reading's mask.
    void LearnGlyphOfMask(const CxImage& mask, RECT glyphRect, COLORREF background);

    HWND source_ = nullptr;
    int section_ = 0;
};
