#include "glyph_art.h"
#include "screen/debug_log.h"
#include "screen/glyph_learning.h"
#include "screen/screen_state.h"
#include "tests/support/process_state_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(LearningPathPrefix, CutsBeforeTheLastUpperCaseR)
{
    struct Case {
        const char* program;
        const char* prefix;
    };
    const Case cases[] = {
        {"D:\\Work\\Release\\app.exe", "D:\\Work\\unknown\\new_lett_"},
        {"C:\\Rel\\Release\\app.exe", "C:\\Rel\\unknown\\new_lett_"}, // the last "R" counts
        {"C:\\tools\\app.exe", "unknown\\new_lett_"},                 // no "R": relative
        {"C:\\release\\app.exe", "unknown\\new_lett_"},               // lower case does not count
        {"", "unknown\\new_lett_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LearningPathPrefix(c.program), c.prefix) << c.program;
    EXPECT_EQ(LearnedGlyphPath("unknown\\new_lett_", 12), "unknown\\new_lett_12.bmp");
}

TEST(GlyphTemplateLine, ListsEveryRunAndEndsWithMinusOne)
{
    EXPECT_EQ(GlyphTemplateLine(StreamOfArt({"...##...", "........"})), ",3,2,3,0,8,0,-1");
    EXPECT_EQ(GlyphTemplateLine(StreamOfArt({".#."})), ",1,1,1,0,-1");
}

class LearningState : public testing_support::ProcessStateTest {};

TEST_F(LearningState, NumbersDistinctGlyphsOnceAndGivesNumbersBack)
{
    EXPECT_EQ(RegisterLearnedGlyph(0xAAAA), 1);
    EXPECT_EQ(RegisterLearnedGlyph(0xBBBB), 2);
    EXPECT_EQ(RegisterLearnedGlyph(0xAAAA), 0); // seen: neither stored nor counted
    EXPECT_EQ(RegisterLearnedGlyph(0xBBBB), 0);
    EXPECT_EQ(RegisterLearnedGlyph(0xCCCC), 3); // the next new glyph gets the next number
    EXPECT_EQ(LearnedGlyphCount, 3);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(LearningState, DebugLogEmptiesItsFileOnceThenAppendsLines)
{
    const auto path = std::filesystem::temp_directory_path() / "tessaro_debug_log_test.txt";
    std::ofstream(path) << "left over from an earlier run\n";
    DebugLogFilePath = path.string();
    DebugLog("case 0x%x: return 'new lett %d' ; %s", 0xbeefu, 7, ",3,2,3,0,-1");
    DebugLog("%s", "second");
    EXPECT_EQ(ReadFile(path), "case 0xbeef: return 'new lett 7' ; ,3,2,3,0,-1\nsecond\n");
    std::filesystem::remove(path);
}

TEST_F(LearningState, DebugLogCutsOverlongLinesAndIgnoresAMissingFolder)
{
    const auto path = std::filesystem::temp_directory_path() / "tessaro_debug_log_long.txt";
    DebugLogFilePath = path.string();
    const std::string longText(DebugLogLineLimit + 100, 'x');
    DebugLog("%s", longText.c_str());
    EXPECT_EQ(ReadFile(path), std::string(DebugLogLineLimit, 'x') + "\n");
    std::filesystem::remove(path);

    DebugLogFilePath = (std::filesystem::temp_directory_path() / "no-such-folder" / "log.txt").string();
    DebugLog("%s", "lost"); // nothing written, nothing reported
    EXPECT_FALSE(std::filesystem::exists(DebugLogFilePath));
}

} // namespace
