/*
 * Passes the address straight to ShellExecuteA, without an owner window or a working folder.
 */
#include "app/web_pages.h"

#include "imaging/win_types.h"

#include <shellapi.h>

void OpenWebPage(const std::string& url)
{
    ShellExecuteA(nullptr, "open", url.c_str(), "", nullptr, SW_SHOW);
}
