#include "glyph_art.h"
#include "imaging/imaging_state.h"
#include "screen/glyph_learning.h"
#include "screen/glyph_table.h"
#include "screen/screen_state.h"
#include "screen/text_recog.h"
#include "tests/support/process_state.h"
#include "text_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr COLORREF White = 0xFEFEFE;

// Reads `rect` of the scene's window with the digit section, as the moves-left reader does.
std::string ReadDigits(TextScene& scene, RECT rect, COLORREF colour = White, int tolerance = 5)
{
    TextRecog recog;
    recog.SetSource(scene.window(), GlyphSectionDigits);
    return recog.ReadText(rect, colour, 0x000000, false, tolerance, 1, true);
}

// Glyph width without its border columns.
LONG InkWidth(const GlyphArt& art)
{
    return static_cast<LONG>(art[0].size()) - 2;
}

TEST(TextRecogWindow, ColumnScanRulesDecideWhichGlyphsAreRead)
{
    TextScene scene;
    const GlyphArt one = FirstEntryFor(GlyphSectionDigits, '1').art;
    const GlyphArt two = FirstEntryFor(GlyphSectionDigits, '2').art;
    const GlyphArt five = FirstEntryFor(GlyphSectionDigits, '5').art;
    struct Case {
        std::vector<DrawnWord> words;
        RECT rect;
        const char* reading;
        const char* why;
    };
    // Glyphs drawn from x = 10 (their left border column), bottom row y = 40.
    const LONG twoInk = 10 + InkWidth(one) + 1; // first ink column of the 2 after the 1
    const Case cases[] = {
        {{{{one, two}, White, {10, 40}}}, {0, 10, 100, 45}, "12", "one background column apart: two glyphs"},
        {{{{one, two}, White, {10, 40}}}, {0, 10, twoInk + 3, 45}, "1", "the 2 runs into the right edge"},
        {{{{one, two}, White, {10, 40}}}, {11, 10, 100, 45}, "2", "the 1 starts in the first column"},
        {{{{one}, White, {10, 40}}, {{five}, White, {10 + InkWidth(one), 40}}},
         {0, 10, 100, 45},
         ".",
         "touching glyphs are one glyph"},
        {{{{one, two}, White, {10, 40}}}, {0, 10, 9, 45}, "", "no text in the rectangle"},
        {{{{one, two}, White, {10, 40}}},
         {0, 10, 100, 40},
         "12",
         "glyphs lose a bottom row the trim never sees"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(scene.Show(c.words));
        EXPECT_EQ(ReadDigits(scene, c.rect), c.reading) << c.why;
    }
}

TEST(TextRecogWindow, TextOnlyInTheBottomRowReadsAsUnknown)
{
    TextScene scene;
    ASSERT_TRUE(scene.Show({{{GlyphArt{".###."}}, White, {10, 40}}}));
    EXPECT_EQ(ReadDigits(scene, {0, 30, 30, 40}), ".");
}

TEST(TextRecogWindow, TextColourCountsWithinTheTolerance)
{
    TextScene scene;
    const auto digits = WordGlyphs(GlyphSectionDigits, "47");
    struct Case {
        COLORREF drawn;
        const char* reading;
    };
    const Case cases[] = {
        {RGB(0xFE - 5, 0xFE, 0xFE + 1), "47"}, // each channel within 5
        {RGB(0xFE, 0xFE - 6, 0xFE), ""},       // one channel 6 off: no text at all
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(scene.Show({{digits, c.drawn, {10, 40}}}));
        EXPECT_EQ(ReadDigits(scene, {0, 10, 100, 45}), c.reading) << std::hex << c.drawn;
    }
}

TEST(TextRecogWindow, EveryTableGlyphReadsBackAsItsOwnCharacter)
{
    constexpr int sections[] = {2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012};
    TextScene scene({1000, 9 * 36 + 10});
    std::vector<DrawnWord> words;
    for (int i = 0; i < 9; ++i) {
        DrawnWord word{{}, White, {4, 36 * (i + 1)}};
        for (const TableEntry& entry : BuiltInSection(sections[i]).entries)
            word.glyphs.push_back(entry.art);
        words.push_back(word);
    }
    ASSERT_TRUE(scene.Show(words));
    for (int i = 0; i < 9; ++i) {
        std::string characters;
        for (const TableEntry& entry : BuiltInSection(sections[i]).entries)
            characters += entry.character;
        TextRecog recog;
        recog.SetSource(scene.window(), sections[i]);
        EXPECT_EQ(recog.ReadText({0, 36 * i + 4, 995, 36 * (i + 1) + 2}, White, 0x000000, false, 0, 1, true),
                  characters)
            << sections[i];
    }
}

TEST(TextRecogWindow, ParseNumberOfAReading)
{
    TextScene scene;
    ASSERT_TRUE(scene.Show({{WordGlyphs(GlyphSectionDigits, "2*5"), White, {10, 40}}}));
    const std::string reading = ReadDigits(scene, {0, 10, 200, 45});
    EXPECT_EQ(reading, "2.5");
    EXPECT_EQ(TextRecog::ParseNumber(reading), 25);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LearningMode : public testing::Test {
  protected:
    void SetUp() override
    {
        ResetProcessState();
        // Pictures go where the program's path says (cut at its last upper-case R, which a
        // checkout's path may or may not hold); the folder is made here and only removed when
        // this test made it.
        madeFolder = std::filesystem::create_directory(folder);
        DebugLogFilePath = logPath.string();
    }
    void TearDown() override
    {
        if (madeFolder)
            std::filesystem::remove_all(folder);
        std::filesystem::remove(logPath);
        ResetProcessState();
    }
    [[nodiscard]] std::filesystem::path Picture(int number) const
    {
        return LearnedGlyphPath(prefix, number);
    }
    const std::string prefix = LearningPathPrefix(ProgramPath());
    const std::filesystem::path folder = prefix.substr(0, prefix.rfind('\\') + 1);
    const std::filesystem::path logPath = std::filesystem::temp_directory_path() / "tessaro_learning_log.txt";
    bool madeFolder = false;
};

TEST_F(LearningMode, StoresEachUnknownGlyphOnceWithOneLogLine)
{
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    TextScene scene;
    const GlyphArt blob = {".##.", ".##.", ".#.."};
    const GlyphArt bar = {".#.", ".#.", ".#."};
    auto word = WordGlyphs(GlyphSectionDigits, "3");
    word.insert(word.end(), {blob, bar, blob});
    ASSERT_TRUE(scene.Show({{word, White, {10, 40}}}));

    TextRecog recog;
    recog.SetSource(scene.window(), GlyphSectionDigits);
    EXPECT_EQ(recog.ReadText({0, 10, 200, 45}, White, 0x000000, true, 5, 1, true), "3...");
    EXPECT_EQ(LearnedGlyphCount, 2);
    EXPECT_TRUE(std::filesystem::exists(Picture(1)));
    EXPECT_TRUE(std::filesystem::exists(Picture(2)));
    EXPECT_FALSE(std::filesystem::exists(Picture(3)));
    // The 4 x 3 glyph picture as a 24-bit BMP: 54 header bytes and three rows of 12 bytes.
    EXPECT_EQ(std::filesystem::file_size(Picture(1)), 90u);

    // The glyph pictures are the white-on-black crops with their border columns.
    std::ostringstream expected;
    expected << "case 0x" << std::hex << LearnedGlyphChecksums[0]
             << ": return 'new lett 1' ; ,1,2,1,0,1,2,1,0,1,1,2,0,-1\n"
             << "case 0x" << LearnedGlyphChecksums[1]
             << ": return 'new lett 2' ; ,1,1,1,0,1,1,1,0,1,1,1,0,-1\n";
    EXPECT_EQ(ReadFile(logPath), expected.str());

    // Seen again: neither stored nor logged, and the next new glyph gets the next number.
    const GlyphArt hook = {".##.", "..#."};
    word.push_back(hook);
    ASSERT_TRUE(scene.Show({{word, White, {10, 40}}}));
    EXPECT_EQ(recog.ReadText({0, 10, 200, 45}, White, 0x000000, true, 5, 1, true), "3....");
    EXPECT_EQ(LearnedGlyphCount, 3);
    EXPECT_TRUE(std::filesystem::exists(Picture(3)));
    const std::string log = ReadFile(logPath);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

TEST_F(LearningMode, AsksForAPerfectMatch)
{
    TextScene scene;
    GlyphArt nearlyFive = FirstEntryFor(GlyphSectionDigits, '5').art;
    nearlyFive[1][3] = nearlyFive[1][3] == '#' ? '.' : '#'; // one pixel of the second row
    ASSERT_TRUE(scene.Show({{{nearlyFive}, White, {10, 40}}}));
    TextRecog recog;
    recog.SetSource(scene.window(), GlyphSectionDigits);
    EXPECT_EQ(recog.ReadText({0, 10, 200, 45}, White, 0x000000, false, 5, 1, true), "5");
    EXPECT_EQ(recog.ReadText({0, 10, 200, 45}, White, 0x000000, true, 5, 1, true), ".");
    EXPECT_EQ(LearnedGlyphCount, 1);
}

} // namespace
