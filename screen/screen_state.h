// Process-wide state of the screen reader, in one place so tests can reset it.
#pragma once

#include "imaging/win_types.h"
#include "screen/screen_kinds.h"
#include "solver/board.h"

#include <array>
#include <optional>
#ifdef _WIN32
#include "framework/trans_bmp.h"
#endif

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
extern ScreenKindId ScreenKind;      // what the last pass recognised
extern std::uint8_t AreaFound;       // the last pass recognised a screen
extern int SearchPhase;              // the region of the pass, 1 to 7
extern POINT LastHit;                // centre of the last template hit of the screen tests
extern std::uint8_t HouseIconFound;  // the house icon was seen in the last pass
extern POINT HouseIconHit;           // where (written only when found)
extern std::uint8_t BoardSeen;       // the board's symbol was seen since the window was last lost
extern std::uint8_t MarkerOnLeft;    // the marker screen's bar stood in the window's left third
extern std::uint8_t NewWindowPending; // a new game window has not had its zoom reset yet
extern std::uint32_t NewWindowTick;   // GetTickCount when that window was seen
extern RECT GameWindowRect;           // screen rectangle of the game window in this pass
extern RECT PreviousWindowRect;       // and in the previous one

// The screen analysis.
extern std::string EmptyScreenStatus;              // fifteen "." once the dialog has started
extern std::optional<std::string> LastScreenStatus; // the last full analysis's result
extern Board PreviousBoard;                         // best reading since the counters changed
extern std::optional<std::uint32_t> LastBoardCrc;   // checksum of the counter area, last board
extern RECT BoardSnapshotRect;                      // where BoardSnapshot was taken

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
// Pictures of the board and of each button seen (index = slot), for the board preview.
extern CTransBmp BoardSnapshot;
extern std::array<CTransBmp, 15> ButtonSnapshots;
extern HWND LastGameWindow; // the location pass's game window in the previous pass
// The game window once it was confirmed under the game area's anchor; kept while it stays a
// visible, non-minimised window. Read and written only by GameScreen::FindGameWindow.
extern HWND RememberedGameWindow;
#endif

// Back to the state at process start.
void ResetScreenState();
