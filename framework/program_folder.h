// The folder of the running program, where its settings file, support library and reports
// live. Header-only, so the support library shares it without linking the framework.
#pragma once

#include "imaging/win_types.h"

#include <string>

// The folder with a trailing backslash; empty when the program's path cannot be read.
[[nodiscard]] inline std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}
