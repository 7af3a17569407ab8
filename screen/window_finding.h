// Finding windows by handle only, no pixels: the eligible top-level windows in Z order
// (topmost first), and descendants of a window by class name or title. The game window
// itself is chosen by GameScreen::FindGameWindow. User-interface thread only.
#pragma once

#include "imaging/win_types.h"

#include <string>
#include <vector>

using WindowList = std::vector<HWND>;

// What a descendant's name must contain (every include) and must not (any exclude);
// `found` receives the first descendant that passes.
struct WindowFilter {
    std::vector<std::string> include;
    std::vector<std::string> exclude;
    bool caseSensitive = false; // false: letters match in either case
    HWND found = nullptr;
};

// EnumWindows callback: appends an eligible window to the WindowList that candidates points
// to. Eligible: visible, not minimised, titled, not skipped by class or title, and more than
// 450 x 400 pixels.
BOOL CALLBACK CollectTopWindowsProc(HWND window, LPARAM candidates);
// Fills the (empty) list with the eligible top-level windows, topmost first; returns their count.
int CollectTopWindows(WindowList& candidates);

// EnumChildWindows callbacks over a WindowFilter that filter points to: FALSE (stop) once a
// window passed and was stored.
BOOL CALLBACK FindChildByClassProc(HWND window, LPARAM filter);
BOOL CALLBACK FindChildByTitleProc(HWND window, LPARAM filter);

// The first descendant of parent (at any depth) whose class name / title passes; null if none.
// An empty name never passes.
[[nodiscard]] HWND FindChildByClassFilter(HWND parent, const std::vector<std::string>& include,
                                          const std::vector<std::string>& exclude, bool caseSensitive);
[[nodiscard]] HWND FindChildByTitleFilter(HWND parent, const std::vector<std::string>& include,
                                          const std::vector<std::string>& exclude, bool caseSensitive);
[[nodiscard]] HWND FindChildByClass(HWND parent, const std::string& text, bool caseSensitive);
[[nodiscard]] HWND FindChildByTitle(HWND parent, const std::string& text, bool caseSensitive);
