#include "glyph_art.h"
#include "screen/glyph_stream.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(MakeGlyphStream, WritesRunsRowByRowBackgroundFirst)
{
    // The exclamation mark: a two-pixel bar, an empty row, a two-row dot.
    GlyphArt art(9, ".##.");
    art.push_back("....");
    art.push_back(".##.");
    art.push_back(".##.");
    GlyphStream expected;
    for (int i = 0; i < 9; ++i)
        expected.insert(expected.end(), {1, 2, 1, 0});
    expected.insert(expected.end(), {4, 0, 1, 2, 1, 0, 1, 2, 1, 0, -1});
    EXPECT_EQ(StreamOfArt(art), expected);
}

TEST(MakeGlyphStream, OnlyTheExactBackgroundColourIsBackground)
{
    // Rows bottom-up, 3 pixels padded to 12 bytes: the top row is the last memory row.
    const std::uint8_t bits[24] = {
        0x10, 0x20, 0x30, 0x10, 0x20, 0x31, 0x10, 0x20, 0x30, 0xEE, 0xEE, 0xEE, // bottom: bg, ink, bg
        0x10, 0x20, 0x30, 0x10, 0x20, 0x30, 0x10, 0x20, 0x30, 0xEE, 0xEE, 0xEE, // top: all background
    };
    const GlyphStream expected = {3, 0, 1, 1, 1, 0, -1};
    EXPECT_EQ(MakeGlyphStream(bits, 12, 3, 2, RGB(0x30, 0x20, 0x10)), expected);
}

TEST(GlyphScore, TruncatesTheQuotientInDoublePrecision)
{
    struct Case {
        long overlap, glyphInk, entryInk;
        int score;
    };
    const Case cases[] = {
        {3, 4, 2, 75},                    // the larger total counts
        {3, 2, 4, 75},                    //
        {29, 100, 100, 28},               // 0.29 x 100 lies just below 29
        {57, 100, 90, 56},                // 0.57 x 100 lies just below 57
        {10, 10, 10, 100},  {0, 0, 0, 0}, // no ink on either side
        {0, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphScore({c.overlap, c.glyphInk, c.entryInk}), c.score) << c.overlap << "/" << c.glyphInk;
}

TEST(CompareGlyphStreams, CountsOverlapAndBothInkTotals)
{
    struct Case {
        GlyphArt glyph, entry;
        GlyphOverlap expected;
        const char* why;
    };
    const Case cases[] = {
        {{".##.", ".##."}, {".##.", ".#.."}, {3, 4, 3}, "3 of 4 overlap"},
        {{".#.", ".#.", "..."}, {".#.", ".#."}, {2, 2, 2}, "an extra background row changes nothing"},
        {{".#.", ".#.", ".#."}, {".#.", ".#."}, {2, 3, 2}, "an extra ink row counts in its own total"},
        {{".##..", ".#..."}, {".##.", ".##."}, {3, 3, 4}, "a wider glyph: its extra columns overlap nothing"},
        {{"....", "...."}, {".##.", ".##."}, {0, 0, 4}, "no ink at all"},
        {{".#.#.#."}, {".###..."}, {2, 3, 3}, "runs cut at different places"},
    };
    for (const Case& c : cases) {
        const GlyphStream glyph = StreamOfArt(c.glyph);
        const GlyphStream entry = StreamOfArt(c.entry);
        const GlyphOverlap got = CompareGlyphStreams(glyph.data(), entry.data());
        EXPECT_EQ(got.overlap, c.expected.overlap) << c.why;
        EXPECT_EQ(got.glyphInk, c.expected.glyphInk) << c.why;
        EXPECT_EQ(got.entryInk, c.expected.entryInk) << c.why;
    }
}

TEST(CompareGlyphStreams, ExtraBackgroundRowKeepsTheScoreAndExtraInkRowLowersIt)
{
    const GlyphArt entry = {".###.", ".#.#.", ".###."};
    GlyphArt taller = entry;
    taller.push_back(".....");
    GlyphArt inkier = entry;
    inkier.push_back(".###.");
    const GlyphStream e = StreamOfArt(entry);
    const int same = GlyphScore(CompareGlyphStreams(StreamOfArt(entry).data(), e.data()));
    EXPECT_EQ(same, 100);
    EXPECT_EQ(GlyphScore(CompareGlyphStreams(StreamOfArt(taller).data(), e.data())), same);
    EXPECT_EQ(GlyphScore(CompareGlyphStreams(StreamOfArt(inkier).data(), e.data())), 72); // 8 of 11
}

TEST(CompareGlyphStreams, AgreesWithThePixelOverlayOnRandomPictures)
{
    std::mt19937 random(20261212);
    auto randomArt = [&random]() {
        const int rows = 1 + static_cast<int>(random() % 9);
        const int inner = static_cast<int>(random() % 9);
        GlyphArt art;
        for (int y = 0; y < rows; ++y) {
            std::string row = ".";
            for (int x = 0; x < inner; ++x)
                row += random() % 3 == 0 ? '.' : '#';
            art.push_back(row + ".");
        }
        return art;
    };
    for (int i = 0; i < 2000; ++i) {
        const GlyphArt a = randomArt();
        const GlyphArt b = randomArt();
        const GlyphOverlap expected = OverlayArt(a, b);
        const GlyphOverlap got = CompareGlyphStreams(StreamOfArt(a).data(), StreamOfArt(b).data());
        ASSERT_EQ(got.overlap, expected.overlap) << "case " << i;
        ASSERT_EQ(got.glyphInk, expected.glyphInk) << "case " << i;
        ASSERT_EQ(got.entryInk, expected.entryInk) << "case " << i;
    }
}

} // namespace
