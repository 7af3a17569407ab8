#include "screen/glyph_stream.h"

#include <algorithm>

GlyphStream MakeGlyphStream(const std::uint8_t* bits, int stride, int width, int height, COLORREF background)
{
    const std::uint8_t blue = GetBValue(background);
    const std::uint8_t green = GetGValue(background);
    const std::uint8_t red = GetRValue(background);
    GlyphStream stream;
    for (int y = 0; y < height; ++y) {
        // The picture's top row is the last memory row.
        const std::uint8_t* row = bits + static_cast<std::ptrdiff_t>(height - 1 - y) * stride;
        bool runIsInk = false;
        std::int32_t run = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = row + 3 * x;
            const bool ink = !(pixel[0] == blue && pixel[1] == green && pixel[2] == red);
            if (run > 0 && ink != runIsInk) {
                stream.push_back(run);
                run = 0;
            }
            runIsInk = ink;
            ++run;
        }
        if (run > 0)
            stream.push_back(run);
        stream.push_back(0);
    }
    stream.push_back(-1);
    return stream;
}

namespace {

// One stream's position in the walk: the current run, what is left of it, its kind.
struct StreamCursor {
    const std::int32_t* word;
    long remaining = 0;
    bool ink = false;
    long inkTotal = 0;

    [[nodiscard]] bool AtRowEnd() const { return *word == 0; }
    [[nodiscard]] bool AtEnd() const { return *word < 0; }

    // Takes up the run under the cursor; its whole length counts as ink now, if it is ink.
    void TakeRun()
    {
        remaining = *word;
        if (ink)
            inkTotal += remaining;
    }
    // Starts a row: the first run of a row is background.
    void StartRow()
    {
        ink = false;
        if (!AtRowEnd() && !AtEnd())
            TakeRun();
    }
    void NextRun()
    {
        ++word;
        ink = !ink;
        if (!AtRowEnd() && !AtEnd())
            TakeRun();
    }
    // Skips the rest of the row; later ink runs of it count, the current one was counted when
    // it was taken up.
    void SkipRestOfRow()
    {
        while (!AtRowEnd() && !AtEnd())
            NextRun();
    }
    void SkipToEnd()
    {
        while (!AtEnd()) {
            SkipRestOfRow();
            if (AtRowEnd()) {
                ++word;
                StartRow();
            }
        }
    }
};

} // namespace

GlyphOverlap CompareGlyphStreams(const std::int32_t* glyph, const std::int32_t* entry)
{
    StreamCursor a{glyph};
    StreamCursor b{entry};
    a.StartRow();
    b.StartRow();
    long overlap = 0;
    for (;;) {
        // One side ended: the other's remaining ink counts in its own total only.
        if (a.AtEnd() || b.AtEnd()) {
            a.SkipToEnd();
            b.SkipToEnd();
            break;
        }
        // One row ended: the other side's rest of that row has nothing to overlap with.
        if (a.AtRowEnd() || b.AtRowEnd()) {
            a.SkipRestOfRow();
            b.SkipRestOfRow();
            if (a.AtRowEnd()) {
                ++a.word;
                a.StartRow();
            }
            if (b.AtRowEnd()) {
                ++b.word;
                b.StartRow();
            }
            continue;
        }
        const long step = std::min(a.remaining, b.remaining);
        if (a.ink && b.ink)
            overlap += step;
        a.remaining -= step;
        b.remaining -= step;
        if (a.remaining == 0)
            a.NextRun();
        if (b.remaining == 0)
            b.NextRun();
    }
    return {overlap, a.inkTotal, b.inkTotal};
}

int GlyphScore(const GlyphOverlap& overlap)
{
    const long larger = std::max(overlap.glyphInk, overlap.entryInk);
    if (larger == 0)
        return 0;
    return static_cast<int>(static_cast<double>(overlap.overlap) / static_cast<double>(larger) * 100.0);
}
