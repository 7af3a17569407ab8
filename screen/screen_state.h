// Process-wide state of the screen reader, in one place so tests can reset it.
#pragma once

#include "imaging/win_types.h"

#include <cstdint>
#include <string>
#include <vector>

// Learning mode: how many distinct unknown glyphs were stored, and their pixel checksums.
extern int LearnedGlyphCount;
extern std::vector<std::uint32_t> LearnedGlyphChecksums;

// The debug log: its file, and whether this process has written (and so emptied) it yet.
extern std::string DebugLogFilePath;
extern bool DebugLogStarted;

// Set when the board kept from earlier readings may be stale, so that the next analysis
// reads it afresh; set by the location pass and by the click player, cleared by the analysis.
extern std::uint8_t BoardNeedsReread;
// Set by the analysis when the game plays moves quickly, so a move may be clicked at once.
extern std::uint8_t FastMoveFlag;

// The click player: the first point of the last move it clicked ((-1, -1) before any), and
// how many move clicks found their first point equal to it; restarted when it reaches 2.
extern POINT LastClickedPoint;
extern int RepeatClickCount;

#ifdef _WIN32
// The game window once it was confirmed under the game area's anchor; kept while it stays a
// visible, non-minimised window. Read and written only by GameScreen::FindGameWindow.
extern HWND RememberedGameWindow;
#endif

// Back to the state at process start.
void ResetScreenState();
