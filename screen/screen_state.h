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

// The location pass: what the last pass found, and where it searches next.
extern int ScreenKind;               // 0: nothing recognised, no window, or the pass was skipped
extern std::uint8_t AreaFound;       // the last pass recognised a screen
extern int SearchPhase;              // the region of the pass, 1 to 7
extern POINT LastHit;                // centre of the last template hit of the screen tests
extern std::uint8_t HouseIconFound;  // the house icon was seen in the last pass
extern POINT HouseIconHit;           // where (written only when found)
extern std::uint8_t BoardSeen;       // the board's symbol was seen since the window was last lost
extern std::uint8_t MarkerOnLeft;    // the marker screen's bar stood in the window's left third
extern std::uint8_t BoardNeedsReread; // the next board reading must not be merged with older ones
extern std::uint8_t NewWindowPending; // a new game window has not had its zoom reset yet
extern std::uint32_t NewWindowTick;   // GetTickCount when that window was seen
extern RECT GameWindowRect;           // screen rectangle of the game window in this pass
extern RECT PreviousWindowRect;       // and in the previous one
#ifdef _WIN32
extern HWND LastGameWindow; // the game window of the previous pass
#endif

// Back to the state at process start.
void ResetScreenState();
