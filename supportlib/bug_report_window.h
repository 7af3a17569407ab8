// The "Send Bug Report" window (class "libBRDlg"): the user describes the fault and sends;
// sending saves the report beside the program and the window says where.
#pragma once

#include "supportlib/support_lib.h"

#include <string>

// Control ids inside the window.
constexpr int kReportTextId = 101;
constexpr int kReportStatusId = 103;

// Shows the window on the calling thread (one at a time: a second call brings the open one
// forward and takes the new tag and game window). Returns at once.
void ShowBugReportWindow(HINSTANCE module, const std::string& sourceTag, HWND gameWindow,
                         const SupportParams& params);
