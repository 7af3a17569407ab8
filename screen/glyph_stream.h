// Glyph pictures as run-length streams, and the comparison of two streams.
//
// A stream holds, for each pixel row of a glyph picture (top row first), the lengths of the
// maximal runs of like pixels from left to right, then 0 to close the row; a negative word
// ends the stream (-1 for a glyph just read, the character code for a table entry). Runs
// alternate background, ink, background ...: the first run of every row is background,
// because every glyph picture has a background column at each side.
#pragma once

#include "imaging/win_types.h"

#include <cstdint>
#include <vector>

using GlyphStream = std::vector<std::int32_t>;

// The stream of a 24-bit picture held as a DIB holds it: rows bottom-up, `stride` bytes a row,
// each pixel blue, green, red. A pixel is background when its three bytes equal those of
// `background` exactly; every other pixel is ink. Ends with -1.
[[nodiscard]] GlyphStream MakeGlyphStream(const std::uint8_t* bits, int stride, int width, int height,
                                          COLORREF background);

struct GlyphOverlap {
    long overlap = 0;  // positions where both pictures hold ink, laid over at their top-left
    long glyphInk = 0; // ink pixels of the first stream
    long entryInk = 0; // ink pixels of the second stream
};

// Walks both streams in step without expanding them into pixels. Each stream ends at its first
// negative word. Rows or columns that one stream has and the other lacks count only in their
// own ink total.
[[nodiscard]] GlyphOverlap CompareGlyphStreams(const std::int32_t* glyph, const std::int32_t* entry);

// trunc(overlap / larger ink total x 100) in double precision, the division first; 0 when
// neither side holds ink.
[[nodiscard]] int GlyphScore(const GlyphOverlap& overlap);
