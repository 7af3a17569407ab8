/*
 * Builds the parameter block for the support library. It reads the upload password from the
 * settings file beside the program and fills the block's text slots with fixed strings that live
 * for the whole run.
 */
#include "app/support_params.h"

#include "framework/program_folder.h"
#include "supportlib/support_lib.h"

namespace {
// The slots' texts must live for the whole run.
constexpr const char* kProductVersion = "Tessaro Web 1.z2";
constexpr const char* kHomePage = "https://www.corvanti.example/";
constexpr const char* kInstructionsPage = "https://www.corvanti.example/tessaro/instructions";
constexpr const char* kUploadHost = "upload.corvanti.example";
constexpr const char* kScreenshotMail = "screenshots@corvanti.example";
} // namespace

std::string ReadUploadPassword(const std::string& iniPath)
{
    char value[256] = {};
    const DWORD length = GetPrivateProfileStringA(kSupportSection, kUploadPasswordKey, "", value,
                                                  sizeof(value), iniPath.c_str());
    // The returned length excludes the terminator. A missing file or key yields the empty default,
    // and a value longer than 255 characters comes back truncated.
    return std::string(value, length);
}

std::string SettingsFilePath()
{
    return ProgramFolder() + "Corvanti.ini";
}

void HandOverSupportParams()
{
    // Static, so the file is read only once and the c_str pointer handed over below stays valid
    // after this function returns.
    static const std::string uploadPassword = ReadUploadPassword(SettingsFilePath());
    SupportParams params{};
    // The library fills the block first, so any slot the program does not set keeps the library's
    // own value.
    GetSupportParams(&params);
    params.productVersion = kProductVersion;
    params.homePage = kHomePage;
    params.instructionsPage = kInstructionsPage;
    params.homePageAgain = kHomePage;
    params.uploadHost = kUploadHost;
    params.screenshotMail = kScreenshotMail;
    params.uploadPassword = uploadPassword.c_str();
    SetSupportParams(&params);
}
