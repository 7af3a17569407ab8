// Where glyphs begin and end along a text line: the column scans of the text reader, over
// any picture that can tell whether a column holds text.
#pragma once

// The column before the next glyph from column `from` on: first a column without text must be
// seen, then the first later column with text ends the scan, giving that column - 1. A glyph
// that touches `from` (no text-free column before it) is passed over. -1 when no glyph
// follows.
template <typename ColumnHasText>
[[nodiscard]] int GlyphStartColumn(int width, int from, ColumnHasText hasText)
{
    bool seenGap = false;
    for (int x = from < 0 ? 0 : from; x < width; ++x) {
        const bool text = hasText(x);
        if (!text)
            seenGap = true;
        else if (seenGap)
            return x - 1;
    }
    return -1;
}

// The first column from `from` on without text; -1 when text runs to the right edge, so a
// glyph cut by the edge is never read.
template <typename ColumnHasText> [[nodiscard]] int GlyphEndColumn(int width, int from, ColumnHasText hasText)
{
    for (int x = from < 0 ? 0 : from; x < width; ++x)
        if (!hasText(x))
            return x;
    return -1;
}
