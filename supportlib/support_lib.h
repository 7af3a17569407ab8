// SupportLib: the support library that the program imports (SupportLib.dll). It keeps the
// parameter block the program hands it at start, shows the bug-report window and opens the
// help, website and feature-request pages in the default web browser.
#pragma once

#include "imaging/win_types.h"

#include <cstddef>

#ifdef SUPPORTLIB_BUILDING
#define SUPPORTLIB_API __declspec(dllexport)
#else
#define SUPPORTLIB_API __declspec(dllimport)
#endif

// The parameter block: 25 slots, each a pointer to a NUL-terminated 8-bit string that lives
// for the whole run (or null). The program sets the named slots; the others stay as
// GetSupportParams filled them. A slot is pointer-sized, so the block is 100 bytes in a
// 32-bit build and 200 in a 64-bit one; the slot numbers are the same in both.
struct SupportParams {
    const char* reserved0[9];
    const char* productVersion; // slot 9: "Tessaro Web 1.z2"
    const char* reserved10[6];
    const char* homePage;         // slot 16: the maker's home page
    const char* instructionsPage; // slot 17: the maker's instructions page
    const char* homePageAgain;    // slot 18: the home page again (same text as slot 16)
    const char* reserved19[3];
    const char* uploadHost;     // slot 22: host name of the server that receives bug reports
    const char* screenshotMail; // slot 23: mailbox that receives screenshots
    const char* uploadPassword; // slot 24: password of the upload account
};
static_assert(sizeof(SupportParams) == 25 * sizeof(void*));
static_assert(offsetof(SupportParams, productVersion) == 9 * sizeof(void*));
static_assert(offsetof(SupportParams, homePage) == 16 * sizeof(void*));
static_assert(offsetof(SupportParams, uploadHost) == 22 * sizeof(void*));
static_assert(offsetof(SupportParams, uploadPassword) == 24 * sizeof(void*));

extern "C" {
// Fills the block with the library's current parameters.
SUPPORTLIB_API void GetSupportParams(SupportParams* params);
// Takes the block as the library's parameters (the strings must live for the whole run).
SUPPORTLIB_API void SetSupportParams(SupportParams* params);
// Shows the "Send Bug Report" window (class "libBRDlg") on the calling thread and returns at
// once; `sourceTag` says where the report was asked for, `gameWindow` (may be null) is the
// window whose picture goes with the report.
SUPPORTLIB_API void BugReport(char* sourceTag, HWND gameWindow);
// Open the instructions page, the home page and the feature-request page.
SUPPORTLIB_API void HelpFile();
SUPPORTLIB_API void Forum();
SUPPORTLIB_API void RequestAFeature();
}
