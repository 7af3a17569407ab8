/*
 * Tests the rules that turn stored settings into globals, with no file involved. It covers
 * ApplyStoredSettings on a SettingsRecord, ResetAppState, and the path helpers that place
 * Corvanti.ini beside the executable. StoredDefaults builds a record that matches the defaults.
 * Each case changes only one or two fields of that record, so only the rule under test moves a
 * global.
 */
#include "state/app_state.h"
#include "state/settings_rules.h"
#include "settings_expectations.h"
#include "tests/support/process_state_test.h"

#include <gtest/gtest.h>

namespace {

class SettingsRules : public testing_support::ProcessStateTest {
  protected:
    // What the file holds when every key carries its default.
    static SettingsRecord StoredDefaults()
    {
        // Fields not set here keep SettingsRecord's own initial values.
        SettingsRecord r;
        r.PlaySpeed = 3;
        r.AlwaysHint = 1;
        r.AlwaysOnTop = 1;
        r.AlwaysPlayAgain = 1;
        r.PlayTime = 6;
        r.SoundFile = "Corvanti.wav";
        r.showspecial = 1;
        r.recommend = 1;
        return r;
    }
};

TEST_F(SettingsRules, ResetRestoresTheValuesAtStart)
{
    SetEverySettingOffDefault();
    // Reset also clears the run flags Playing and OneShot, which ExpectDefaultSettings does not
    // check.
    ResetAppState();
    ExpectDefaultSettings();
    EXPECT_FALSE(Playing);
    EXPECT_FALSE(OneShot);
}

TEST_F(SettingsRules, ASpeedOutsideOneToTenBecomesThree)
{
    struct Case {
        int stored, expected;
    };
    // 1 and 10 are the ends that are kept; 0, 11 and -1 fall back to 3.
    for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{10, 10}, Case{11, 3}, Case{-1, 3}, Case{7, 7}}) {
        SettingsRecord r = StoredDefaults();
        r.PlaySpeed = c.stored;
        ApplyStoredSettings(r);
        EXPECT_EQ(PlaySpeed, c.expected) << "stored " << c.stored;
    }
}

TEST_F(SettingsRules, APlayTimeLimitAlwaysPlaysAgain)
{
    struct Case {
        int playTime, playAgain;
        bool expected;
        const char* why;
    };
    // Only the flag is adjusted and PlayTime is stored unchanged; a stored AlwaysPlayAgain of 1
    // stays on whatever the time.
    const Case cases[] = {
        {2, 0, true, "a limit of 4 hours"},        {0, 0, true, "the shortest limit"},
        {-1, 0, true, "nothing was selected"},     {6, 0, false, "never stop: the user's choice"},
        {9, 0, false, "unknown choices are kept"}, {6, 1, true, "stored on"},
    };
    for (const Case& c : cases) {
        SettingsRecord r = StoredDefaults();
        r.PlayTime = c.playTime;
        r.AlwaysPlayAgain = c.playAgain;
        ApplyStoredSettings(r);
        EXPECT_EQ(AlwaysPlayAgain, c.expected) << c.why;
        EXPECT_EQ(PlayTime, c.playTime) << c.why;
    }
}

TEST_F(SettingsRules, AnyNonZeroNumberSetsABoolean)
{
    SettingsRecord r = StoredDefaults();
    // 2, -1 and 7 all read as true, and 0 as false.
    r.AlwaysHint = 2;
    r.MinimizeToTray = -1;
    r.AlwaysOnTop = 0;
    r.PlaySoundOnStart = 7;
    r.showspecial = 0;
    r.recommend = 0;
    r.SoundFile = "sounds\\ding.wav";
    ApplyStoredSettings(r);
    EXPECT_TRUE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_TRUE(PlaySoundOnStart);
    EXPECT_FALSE(showspecial);
    EXPECT_FALSE(recommend);
    EXPECT_EQ(SoundFile, "sounds\\ding.wav");
}

TEST(SettingsPaths, TheFileLiesBesideTheExecutable)
{
    struct Case {
        std::string modulePath, expected;
        const char* why;
    };
    // "C:\" plus 243 characters is 246. Adding "\Corvanti.ini" (13 characters) gives 259, which
    // with the terminator fills MAX_PATH's 260.
    const std::string folder246 = "C:\\" + std::string(243, 'd'); // 246 characters
    const Case cases[] = {
        {"D:\\Apps\\Tool\\run.exe", "D:\\Apps\\Tool\\Corvanti.ini", "the usual case"},
        {"\\\\server\\share\\run.exe", "\\\\server\\share\\Corvanti.ini", "a network share"},
        {"run.exe", "", "no folder at all"},
        {folder246 + "\\x.exe", folder246 + "\\Corvanti.ini", "259 characters and the terminator fit"},
        {folder246 + "d\\x.exe", "", "260 characters and the terminator would not"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPathBeside(c.modulePath), c.expected) << c.why;
}

TEST(SettingsPaths, TheDirectoryEndsBeforeTheLastBackslash)
{
    EXPECT_EQ(DirectoryOfPath("D:\\Apps\\Tool\\run.exe"), "D:\\Apps\\Tool");
    EXPECT_EQ(DirectoryOfPath("D:\\run.exe"), "D:");
    EXPECT_EQ(DirectoryOfPath("run.exe"), "");
    EXPECT_EQ(DirectoryOfPath("D:/Apps/run.exe"), "") << "only backslashes separate a module path";
}

TEST(SettingsPaths, ADirectoryEndsInOneBackslashAndHoldsNoRuns)
{
    struct Case {
        std::string base, expected;
    };
    // Even an empty base ends in a backslash, becoming a lone "\".
    for (const Case& c : {Case{"D:/Games//Tool", "D:\\Games\\Tool\\"}, Case{"D:\\Tool\\", "D:\\Tool\\"},
                          Case{"D:\\\\\\Tool\\\\\\", "D:\\Tool\\"}, Case{"", "\\"}, Case{"Tool", "Tool\\"}}) {
        EXPECT_EQ(NormaliseDirectory(c.base), c.expected) << c.base;
    }
}

} // namespace
