// Saving a bug report: the user's text and, when a game window is given, its picture as a
// 24-bit BMP, in a reports folder beside the program. No network upload.
#pragma once

#include "supportlib/support_lib.h"

#include <string>

struct SavedReport {
    std::string textPath;    // empty when the report could not be written
    std::string picturePath; // empty when no picture was saved
};

// The folder "reports" beside the running program, with a trailing backslash.
[[nodiscard]] std::string ReportsFolder();

// Writes "bugreport-<date>-<time>[-n].txt" (never over an earlier report) and, for a live
// `gameWindow`, the window's picture under the same name with ".bmp". Creates the folder.
[[nodiscard]] SavedReport SaveBugReport(const std::string& folder, const std::string& sourceTag,
                                        const std::string& description, HWND gameWindow,
                                        const SupportParams& params);

// The window's on-screen picture (frame included) as a bottom-up 24-bit BMP file.
[[nodiscard]] bool SaveWindowPicture(HWND window, const std::string& path);
