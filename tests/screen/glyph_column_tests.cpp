#include "screen/glyph_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text line as its columns: '#' holds text, '.' does not.
struct Line {
    std::string columns;
    bool operator()(int x) const { return columns[static_cast<std::size_t>(x)] == '#'; }
    int width() const { return static_cast<int>(columns.size()); }
};

TEST(GlyphColumns, StartIsTheColumnBeforeAGlyphThatFollowsAGap)
{
    struct Case {
        const char* columns;
        int from;
        int start;
        const char* why;
    };
    const Case cases[] = {
        {"..##..", 0, 1, "the column before the glyph"},
        {"##..#.", 0, 3, "a glyph in the first column is passed over"},
        {"..##.#", 2, 4, "a glyph touching the start column is passed over"},
        {".#.#.", 2, 2, "the start column itself may be the gap"},
        {"......", 0, -1, "no text"},
        {"###...", 0, -1, "text only before the gap"},
    };
    for (const Case& c : cases) {
        const Line line{c.columns};
        EXPECT_EQ(GlyphStartColumn(line.width(), c.from, line), c.start) << c.why;
    }
}

TEST(GlyphColumns, EndIsTheFirstColumnWithoutText)
{
    struct Case {
        const char* columns;
        int from;
        int end;
        const char* why;
    };
    const Case cases[] = {
        {".###..", 1, 4, "after the glyph"},
        {".#.#..", 1, 2, "a single text-free column ends a glyph"},
        {"..####", 2, -1, "a glyph running into the right edge has no end"},
        {"......", 3, 3, "the start column itself"},
    };
    for (const Case& c : cases) {
        const Line line{c.columns};
        EXPECT_EQ(GlyphEndColumn(line.width(), c.from, line), c.end) << c.why;
    }
}

} // namespace
