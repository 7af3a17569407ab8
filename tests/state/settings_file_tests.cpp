/*
 * Tests loading and saving Corvanti.ini in the test program's folder through the platform's
 * private-profile functions. The fixture deletes the file and resets process state around each
 * test. It flushes the platform's profile cache after every write or delete so that each read sees
 * what is on disk. Tests write raw file text, call LoadSettingsFromFile or SaveSettingsToFile, and
 * compare the settings globals or the file's lines. CConfig and MakeFullPath are checked directly.
 */
#include "state/app_state.h"
#include "state/settings_file.h"
#include "settings_expectations.h"
#include "tests/support/process_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The settings file beside this test program, removed before and after each test.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetProcessState();
        // Without the delete, a file left by an earlier test would be read instead of the
        // defaults.
        Remove();
    }
    void TearDown() override
    {
        Remove();
        ResetProcessState();
    }

    // GetModuleDirectory has no trailing backslash (LiesBesideTheExecutable checks this), so one
    // is added before the file name.
    static std::string Path() { return GetModuleDirectory() + "\\Corvanti.ini"; }
    static void Remove()
    {
        DeleteFileA(Path().c_str());
        // The flush makes the platform forget any in-memory copy of the file just deleted.
        FlushProfileCache();
    }
    static void Write(const std::string& text)
    {
        // Binary mode writes the text's line endings exactly as given, so cases can use either
        // \r\n or a bare \n.
        std::ofstream(Path(), std::ios::binary) << text;
        FlushProfileCache();
    }
    // The file's non-empty lines, as the platform wrote them.
    static std::vector<std::string> Lines()
    {
        // Flushing first makes the platform write out pending profile changes before the file is
        // read directly.
        FlushProfileCache();
        std::ifstream in(Path(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Drops the \r of each \r\n ending so lines compare without it; blank lines are not
            // kept.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    // The platform may keep a profile file in memory; this makes it read the disk again.
    static void FlushProfileCache() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, Path().c_str()); }
};

TEST_F(SettingsFile, LiesBesideTheExecutable)
{
    const CConfig config;
    EXPECT_EQ(config.IniPath, Path());
    const std::string directory = GetModuleDirectory();
    ASSERT_FALSE(directory.empty());
    // The directory has no trailing backslash and, followed by one, is a prefix of the module's
    // full file name.
    EXPECT_NE(directory.back(), '\\');
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    EXPECT_EQ(directory + "\\", std::string(module).substr(0, directory.size() + 1));
}

TEST_F(SettingsFile, WithoutAFileEverySettingKeepsItsDefault)
{
    // The values are changed first, so the check only passes if loading with no file writes every
    // default back.
    SetEverySettingOffDefault();
    LoadSettingsFromFile();
    ExpectDefaultSettings();
}

TEST_F(SettingsFile, ReadsEveryKeyUnderItsSection)
{
    // Keys in the first four sections are stored with a trailing colon before '=', while the
    // [GAME] keys have none. The sound flag is stored as PlaySoundOnStart2.
    Write("[SPEED]\r\nPlaySpeed:=8\r\n"
          "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
          "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
          "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=E:\\media\\ding.wav\r\n"
          "[GAME]\r\nshowspecial=0\r\nrecommend=0\r\n");
    LoadSettingsFromFile();
    EXPECT_EQ(PlaySpeed, 8);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_FALSE(AlwaysPlayAgain);
    EXPECT_EQ(PlayTime, 6);
    EXPECT_TRUE(PlaySoundOnStart);
    EXPECT_EQ(SoundFile, "E:\\media\\ding.wav");
    EXPECT_FALSE(showspecial);
    EXPECT_FALSE(recommend);
}

TEST_F(SettingsFile, StoredValuesFollowTheRules)
{
    struct Case {
        std::string text;
        int speed, playTime;
        bool playAgain, hint;
        const char* why;
    };
    // Speeds outside 1 to 10 give 3, and a word reads as 0 and so also gives 3. PlayTime 2 and -1
    // force AlwaysPlayAgain on, while 6 and 9 keep the stored off. For AlwaysHint, 2 counts as
    // true and a word as false.
    const Case cases[] = {
        {"[SPEED]\nPlaySpeed:=0\n", 3, 6, true, true, "speed 0"},
        {"[SPEED]\nPlaySpeed:=11\n", 3, 6, true, true, "speed 11"},
        {"[SPEED]\nPlaySpeed:=fast\n", 3, 6, true, true, "a word reads as 0"},
        {"[SPEED]\nPlaySpeed:=10\n", 10, 6, true, true, "speed 10 stays"},
        {"[SPEED]\nPlaySpeed=5\n", 3, 6, true, true, "a key without its colon is another key"},
        {"[GAME]\nPlaySpeed:=5\n", 3, 6, true, true, "the key in another section"},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=2\n", 3, 2, true, true, "a time limit plays again"},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n", 3, 6, false, true, "never stop: kept off"},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=9\n", 3, 9, false, true, "an unknown choice is kept"},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n", 3, -1, true, true, "no choice plays again"},
        {"[GENERAL]\nAlwaysHint:=2\n", 3, 6, true, true, "2 is true"},
        {"[GENERAL]\nAlwaysHint:=no\n", 3, 6, true, false, "a word is false"},
    };
    for (const Case& c : cases) {
        // Each case starts from reset globals, so the expected values are the defaults except
        // where the case's text changes them.
        ResetProcessState();
        Write(c.text);
        LoadSettingsFromFile();
        EXPECT_EQ(PlaySpeed, c.speed) << c.why;
        EXPECT_EQ(PlayTime, c.playTime) << c.why;
        EXPECT_EQ(AlwaysPlayAgain, c.playAgain) << c.why;
        EXPECT_EQ(AlwaysHint, c.hint) << c.why;
    }
}

TEST_F(SettingsFile, SavingWritesTheTenKeysInOrderAndKeepsEveryOtherKey)
{
    // The file as it ships: the support library's upload password lives in it too.
    Write("; Tessaro settings\r\n[SUPPORT]\r\nUploadPassword=s3cret\r\n[SPEED]\r\nPlaySpeed:=2\r\n");
    SettingsRecord values;
    values.PlaySpeed = 5;
    values.AlwaysHint = 1;
    values.MinimizeToTray = 0;
    values.AlwaysOnTop = 1;
    values.AlwaysPlayAgain = 0;
    values.PlayTime = -1;
    values.PlaySoundOnStart = 0;
    values.SoundFile = "sounds\\ding.wav";
    values.showspecial = 1;
    values.recommend = 0;
    // PlayTime -1 is written as it stands, even though reading it back forces AlwaysPlayAgain on.
    SaveSettingsToFile(values);

    const std::vector<std::string> expected = {
        "; Tessaro settings",
        "[SUPPORT]",
        "UploadPassword=s3cret",
        "[SPEED]",
        "PlaySpeed:=5",
        "[GENERAL]",
        "AlwaysHint:=1",
        "MinimizeToTray:=0",
        "AlwaysOnTop:=1",
        "[AUTO-PLAY]",
        "AlwaysPlayAgain:=0",
        "PlayTime:=-1",
        "[SOUND]",
        "PlaySoundOnStart2:=0",
        "SoundFile:=sounds\\ding.wav",
        "[GAME]",
        "showspecial=1",
        "recommend=0",
    };
    // PlaySpeed is rewritten in its existing section. The other sections are appended after it in
    // the order GENERAL, AUTO-PLAY, SOUND, GAME.
    EXPECT_EQ(Lines(), expected);

    // Read back: nothing selected in the play-time list means playing again.
    LoadSettingsFromFile();
    EXPECT_EQ(PlaySpeed, 5);
    EXPECT_EQ(PlayTime, -1);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_EQ(SoundFile, "sounds\\ding.wav");
    EXPECT_FALSE(recommend);
}

TEST_F(SettingsFile, ConfigReadsAndWritesOneKeyAtATime)
{
    const CConfig config;
    // GetInt returns an unsigned value, so the default is compared as 42u and the stored -7 is
    // read back through a cast to int.
    EXPECT_EQ(config.GetInt("GAME", "missing", 42), 42u);
    EXPECT_EQ(config.GetString("GAME", "missing", "fallback"), "fallback");
    EXPECT_TRUE(config.WriteInt("GAME", "level", -7));
    EXPECT_EQ(static_cast<int>(config.GetInt("GAME", "level", 0)), -7);
    EXPECT_EQ(config.GetString("GAME", "level", ""), "-7");
    // 5000 characters checks that neither WriteString nor GetString truncates long values.
    const std::string longValue(5000, 'v');
    EXPECT_TRUE(config.WriteString("GAME", "long", longValue));
    EXPECT_EQ(config.GetString("GAME", "long", ""), longValue) << "values are not cut at a short buffer";
}

TEST(MakeFullPath, JoinsRelativeNamesToTheFolderAndKeepsNamesWithADrive)
{
    struct Case {
        std::string base, name, expected;
        const char* why;
    };
    // The folder is cleaned: slashes become backslashes, runs of backslashes shrink to one, and
    // one backslash ends it. The name is joined unchanged, unless it starts with a drive letter
    // and colon, in which case it is returned as it stands.
    const Case cases[] = {
        {"D:/Games//Tool", "Corvanti.wav", "D:\\Games\\Tool\\Corvanti.wav",
         "separators of the folder cleaned"},
        {"D:\\Tool", "sounds\\ding.wav", "D:\\Tool\\sounds\\ding.wav", "a folder in the name"},
        {"D:\\Tool", "E:\\media\\ding.wav", "E:\\media\\ding.wav", "a drive: the name as it stands"},
        {"D:\\Tool", "e:ding.wav", "e:ding.wav", "a drive without a folder"},
        {"D:\\Tool\\", "sounds/ding.wav", "D:\\Tool\\sounds/ding.wav", "the name's separators stay"},
        {"D:\\Tool", "\\sounds\\ding.wav", "D:\\Tool\\\\sounds\\ding.wav",
         "a leading separator meets the folder's"},
        {"D:\\Tool", "ding", "D:\\Tool\\ding", "no extension"},
        {"\\\\server\\share", "ding.wav", "\\server\\share\\ding.wav",
         "runs of backslashes shrink, also at the start"},
        {"D:\\" + std::string(300, 'f'), "ding.wav", "D:\\" + std::string(300, 'f') + "\\ding.wav",
         "no fixed length limit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeFullPath(c.base, c.name), c.expected) << c.why;
}

} // namespace
