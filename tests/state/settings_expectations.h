// Shared checks of the settings globals for the settings tests.
#pragma once

#include "state/app_state.h"

#include <gtest/gtest.h>

// Gives every setting and run flag a value other than its value at program start.
inline void SetEverySettingOffDefault()
{
    PlaySpeed = 9;
    AlwaysHint = false;
    MinimizeToTray = true;
    AlwaysOnTop = false;
    AlwaysPlayAgain = false;
    PlayTime = 1;
    PlaySoundOnStart = true;
    SoundFile = "other.wav";
    showspecial = false;
    recommend = false;
    Playing = true;
    OneShot = true;
}

// Every setting holds its value at program start, which is also its default in the file.
inline void ExpectDefaultSettings()
{
    EXPECT_EQ(PlaySpeed, 3);
    EXPECT_TRUE(AlwaysHint);
    EXPECT_FALSE(MinimizeToTray);
    EXPECT_TRUE(AlwaysOnTop);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_EQ(PlayTime, 6);
    EXPECT_FALSE(PlaySoundOnStart);
    EXPECT_EQ(SoundFile, "Corvanti.wav");
    EXPECT_TRUE(showspecial);
    EXPECT_TRUE(recommend);
}
