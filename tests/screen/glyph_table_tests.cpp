/*
 * Tests the built-in glyph table and the matcher that reads it. Character codes are checked for
 * round trips, and the table's sections are compared in order with the expected ids, thresholds,
 * characters and glyph sizes. Each stored glyph must match itself in normal and learning mode and
 * keep the ink shape the reader needs, and an unknown letter shape must match nothing. A small
 * hand-written table then pins down the threshold, tie and section rules apart from the real
 * lettering.
 */
#include "glyph_art.h"
#include "screen/glyph_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CharacterCodes, DigitsHaveTheirOwnCodesOtherNegativesAreCharacters)
{
    struct Case {
        std::int32_t code;
        char character;
    };
    // Digits 1 to 9 map to -1 to -9 and '0' maps to -9999. Any other negative code is the
    // character with that value, so -97 is 'a' and -48, outside the digit codes, still reads as
    // '0'.
    const Case cases[] = {{-1, '1'}, {-9, '9'}, {-9999, '0'}, {-97, 'a'}, {-33, '!'}, {-62, '>'}, {-48, '0'}};
    for (const Case& c : cases)
        EXPECT_EQ(CharacterOfCode(c.code), c.character) << c.code;
    for (const char c : std::string("0123456789az!>"))
        EXPECT_EQ(CharacterOfCode(CodeOfCharacter(c)), c);
    EXPECT_EQ(CodeOfCharacter('0'), -9999);
    EXPECT_EQ(CodeOfCharacter('5'), -5);
}

// The sections as the reader expects them: id, threshold, and each entry's character and size
// (rows x columns, both border columns included).
struct ExpectedSection {
    int id;
    int threshold;
    const char* characters;
    const char* sizes;
};
// Listed in table order: the test pairs each one with the section at the same index.
const ExpectedSection ExpectedSections[] = {
    {2004, 75, "paypastamrwadtgaintiuetegold",
     "29x39 11x17 18x16 28x40 18x32 24x48 15x11 12x17 12x25 12x27 12x21 12x17 19x30 27x54 18x32 12x17 "
     "18x10 12x17 15x11 18x10 12x17 12x14 15x11 12x14 18x17 12x14 19x9 19x17"},
    {2005, 70, "nxtnxt", "17x30 7x11 9x7 17x30 7x11 10x7"},
    {2006, 75, "edgame", "17x30 14x12 20x22 8x12 8x17 8x10"},
    {2007, 75, "sip>skip", "8x14 8x6 8x7 10x12 5x6 9x11 9x6 9x8"},
    {2008, 75, "cntinuecntinue", "17x31 8x12 11x8 13x6 8x13 8x12 8x10 16x30 9x12 11x7 13x7 8x11 8x11 8x10"},
    {2009, 75, "viteyouren!", "17x18 26x12 22x14 17x19 26x22 17x19 17x23 17x21 17x19 17x23 24x13"},
    {2010, 75, "9876543210", "18x15 18x15 18x14 18x16 17x15 17x16 18x16 18x16 18x10 18x17"},
    {2011, 75, "worldaive!", "8x13 8x10 8x6 12x4 12x9 8x9 11x4 8x9 8x10 12x4"},
    {2012, 75, "coleted!", "12x14 11x14 19x10 12x14 15x11 12x14 19x17 17x10"},
};

TEST(GlyphTable, HoldsTheNineSectionsWithTheirCharactersAndSizes)
{
    const auto sections = SectionsOf(BuiltInGlyphTable());
    // Assert, not expect: the loop below indexes ExpectedSections by the section count.
    ASSERT_EQ(sections.size(), std::size(ExpectedSections));
    std::size_t entries = 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const ExpectedSection& expected = ExpectedSections[s];
        const TableSection& section = sections[s];
        EXPECT_EQ(section.id, expected.id);
        EXPECT_EQ(section.threshold, expected.threshold) << section.id;
        std::string characters;
        std::ostringstream sizes;
        for (const TableEntry& entry : section.entries) {
            characters += entry.character;
            // Every row of an entry has the glyph's whole width.
            for (const std::string& row : entry.art)
                EXPECT_EQ(row.size(), entry.art[0].size()) << section.id << " '" << entry.character << "'";
            // The separator goes before every size but the first, since tellp is 0 only while the
            // stream is empty; the first entry of 2004 gives "29x39".
            sizes << (sizes.tellp() > 0 ? " " : "") << entry.art.size() << "x" << entry.art[0].size();
        }
        EXPECT_EQ(characters, expected.characters) << section.id;
        EXPECT_EQ(sizes.str(), expected.sizes) << section.id;
        entries += section.entries.size();
    }
    // The sum of the expected character strings' lengths: 28 + 6 + 6 + 8 + 14 + 11 + 10 + 10 + 8 =
    // 101.
    EXPECT_EQ(entries, 101u);
    // The reserved word follows each threshold.
    EXPECT_EQ(GlyphTable[2], 0);
}

TEST(GlyphTable, EveryGlyphReadsBackAsItsOwnCharacterAndStaysWhole)
{
    for (const ExpectedSection& expected : ExpectedSections) {
        for (const TableEntry& entry : BuiltInSection(expected.id).entries) {
            const std::string where = std::to_string(expected.id) + " '" + entry.character + "'";
            EXPECT_EQ(MatchGlyphStream(BuiltInGlyphTable(), expected.id, entry.stream.data(), false),
                      entry.character)
                << where;
            // Learning mode demands a full score, so each entry must match its own stream
            // completely, not just above its section's threshold.
            EXPECT_EQ(MatchGlyphStream(BuiltInGlyphTable(), expected.id, entry.stream.data(), true),
                      entry.character)
                << where << " in learning mode";
            // The reader splits glyphs at columns without ink and trims rows without ink.
            const GlyphArt& art = entry.art;
            EXPECT_NE(art.front().find('#'), std::string::npos) << where;
            EXPECT_NE(art.back().find('#'), std::string::npos) << where;
            for (std::size_t x = 0; x < art[0].size(); ++x) {
                bool ink = false;
                for (const std::string& row : art)
                    ink = ink || row[x] == '#';
                // Ink must appear in every inner column and never in the first or last, so each
                // glyph keeps one blank column on each side and no inner gap that would split it.
                const bool border = x == 0 || x + 1 == art[0].size();
                EXPECT_EQ(ink, !border) << where << " column " << x;
            }
        }
    }
}

TEST(GlyphTable, UnknownLetterShapeMatchesNothingInAnySection)
{
    // Four sizes of the unknown shape, each tried in every section; '.' is the matcher's answer
    // when no entry reaches the threshold.
    for (const ExpectedSection& expected : ExpectedSections)
        for (const auto& [rows, columns] : {std::pair{5, 3}, {8, 6}, {12, 8}, {17, 12}})
            EXPECT_EQ(MatchGlyphStream(BuiltInGlyphTable(), expected.id,
                                       StreamOfArt(UnknownLetterArt(rows, columns)).data(), false),
                      '.')
                << expected.id << " " << rows << "x" << columns;
}

// A small table to show the matching rules apart from our lettering.
// clang-format off
const std::int32_t RuleTable[] = {
    2007, 75, 0,
    1, 2, 1, 0, 1, 2, 1, 0, -97,  // 'a': two rows of two
    1, 2, 1, 0, 1, 2, 1, 0, -98,  // 'b': the same picture, later
    2, 1, 1, 0, 2, 1, 1, 0, -99,  // 'c'
    2000,
    2008, 100, 0,
    1, 2, 1, 0, 1, 1, 2, 0, -100, // 'd'
    2000,
};
// clang-format on

TEST(MatchGlyphStream, AppliesThresholdFirstBestAndSection)
{
    struct Case {
        int section;
        GlyphArt glyph;
        bool learnMode;
        char expected;
        const char* why;
    };
    // Scores count matching pixels out of the entry's, so 3 of 4 is 75: that meets 2007's
    // threshold of 75 but not 2008's 100. Section 2009 is absent from the table, so nothing can
    // match there.
    const Case cases[] = {
        {2007, {".##.", ".##."}, false, 'a', "equal scores: the first entry wins"},
        {2007, {".#..", ".##."}, false, 'a', "3 of 4 scores 75, enough for 75"},
        {2007, {".#..", ".##."}, true, '.', "learning mode asks for 100"},
        {2007, {".#..", "...."}, false, '.', "1 of 4 is below the threshold"},
        {2007, {"..#.", "..#."}, false, 'c', "c: 2 of 2, a: 2 of 4"},
        {2008, {".##.", ".##."}, false, '.', "the section's own threshold: 3 of 4 is not 100"},
        {2008, {".##.", ".#.."}, false, 'd', "one glyph of the other section"},
        {2009, {".##.", ".##."}, false, '.', "a section that is not in the table"},
    };
    // StreamOfArt turns each picture into the stream form that the table entries are matched
    // against.
    for (const Case& c : cases)
        EXPECT_EQ(MatchGlyphStream(RuleTable, c.section, StreamOfArt(c.glyph).data(), c.learnMode),
                  c.expected)
            << c.why;
}

} // namespace
