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

#ifdef _WIN32
// The game window once it was confirmed under the game area's anchor; kept while it stays a
// visible, non-minimised window. Read and written only by GameScreen::FindGameWindow.
extern HWND RememberedGameWindow;
#endif

// Back to the state at process start.
void ResetScreenState();
