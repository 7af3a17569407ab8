// The exports of SupportLib.dll.
#include "supportlib/support_lib.h"

#include "supportlib/bug_report_window.h"
#include "supportlib/support_pages.h"

#include <shellapi.h>

namespace {

// The parameters the program handed over; all slots empty until then.
SupportParams currentParams{};

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    // The handle of the module holding this function is found from its address, so the window
    // class is registered to this library rather than to the program. The reference count is left
    // as it was.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

void OpenPage(SupportPage page)
{
    const std::string address = SupportPageAddress(page, currentParams);
    // An empty address means the program gave no page, and nothing is opened.
    if (!address.empty())
        ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

} // namespace

extern "C" {

SUPPORTLIB_API void GetSupportParams(SupportParams* params)
{
    if (params != nullptr)
        *params = currentParams;
}

SUPPORTLIB_API void SetSupportParams(SupportParams* params)
{
    if (params != nullptr)
        currentParams = *params;
}

SUPPORTLIB_API void BugReport(char* sourceTag, HWND gameWindow)
{
    try {
        // A null tag becomes empty text.
        ShowBugReportWindow(ThisModule(), sourceTag != nullptr ? sourceTag : "", gameWindow, currentParams);
    } catch (...) {
        // Every call returns to the caller; nothing may unwind across the library's edge.
    }
}

SUPPORTLIB_API void HelpFile()
{
    try {
        OpenPage(SupportPage::Instructions);
    } catch (...) {
    }
}

SUPPORTLIB_API void Forum()
{
    try {
        OpenPage(SupportPage::Website);
    } catch (...) {
    }
}

SUPPORTLIB_API void RequestAFeature()
{
    try {
        OpenPage(SupportPage::FeatureRequest);
    } catch (...) {
    }
}
}
