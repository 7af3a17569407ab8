/*
 * Checks that the upload password comes from a settings file's SUPPORT section, and that
 * HandOverSupportParams fills the support library's parameter block, which the test reads back
 * through GetSupportParams. The first test writes a second settings file, reads it, then deletes
 * it and reads the same path again.
 */
#include "app/support_params.h"
#include "framework/win_app.h"
#include "supportlib/support_lib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

TEST(SupportParams, UploadPasswordComesFromTheSettingsFile)
{
    // The shipped settings file is copied beside the test program.
    EXPECT_EQ(ReadUploadPassword(SettingsFilePath()), "Qz7rTm2LxW9vKd4");

    const std::string other = ProgramFolder() + "support_params_test.ini";
    {
        // The inner block closes the stream, which flushes the file, before ReadUploadPassword
        // opens it.
        std::ofstream ini(other);
        ini << "[SUPPORT]\nUploadPassword=another one\n";
    }
    EXPECT_EQ(ReadUploadPassword(other), "another one");
    std::remove(other.c_str());
    // The path is the same as before the std::remove, so the only thing that changes is that the
    // file is gone.
    EXPECT_EQ(ReadUploadPassword(other), "") << "a missing file gives no password";
}

TEST(SupportParams, HandOverFillsTheProgramsSlotsOfTheLibrary)
{
    HandOverSupportParams();
    SupportParams held{};
    GetSupportParams(&held);
    ASSERT_NE(held.productVersion, nullptr);
    EXPECT_STREQ(held.productVersion, "Tessaro Web 1.z2");
    ASSERT_NE(held.homePage, nullptr);
    ASSERT_NE(held.homePageAgain, nullptr);
    EXPECT_STREQ(held.homePage, held.homePageAgain);
    EXPECT_NE(held.instructionsPage, nullptr);
    EXPECT_NE(held.uploadHost, nullptr);
    EXPECT_NE(held.screenshotMail, nullptr);
    ASSERT_NE(held.uploadPassword, nullptr);
    EXPECT_STREQ(held.uploadPassword, "Qz7rTm2LxW9vKd4");
    EXPECT_EQ(std::string(held.uploadPassword).size(), 15u);
    for (const char* unset : held.reserved0)
        EXPECT_EQ(unset, nullptr) << "slots the program does not set stay as the library filled them";
}

} // namespace
