// Process-wide state of the application shell: the user's settings, the run flags of
// auto-play and the main dialog's window, which the layers below it read, and the shell's own
// counters, the board preview's hint cycle, the tray icon and the small icons. They live in
// their own small library so that the screen reader can read them without linking the shell.
// User-interface thread only.
#pragma once

#include "imaging/win_types.h"

#include <array>
#include <cstdint>
#include <string>
#ifdef _WIN32
// after windows.h, which it needs
#include <shellapi.h>
#endif

// The settings' values at program start, which are also the defaults for keys the settings
// file lacks.
namespace setting_defaults {
inline constexpr int PlaySpeed = 3;
inline constexpr bool AlwaysHint = true;
inline constexpr bool MinimizeToTray = false;
inline constexpr bool AlwaysOnTop = true;
inline constexpr bool AlwaysPlayAgain = true;
inline constexpr int PlayTime = 6;
inline constexpr bool PlaySoundOnStart = false;
inline constexpr const char* SoundFile = "Corvanti.wav";
inline constexpr bool showspecial = true;
inline constexpr bool recommend = true;
} // namespace setting_defaults

// Settings, as last read from the settings file.
extern int PlaySpeed;         // delay unit of auto-play: steps and clicks are PlaySpeed x 301 ms apart
extern bool AlwaysHint;       // show a hint on every monitoring pass
extern bool MinimizeToTray;   // minimising hides the window behind a tray icon
extern bool AlwaysOnTop;      // the main window is topmost
extern bool AlwaysPlayAgain;  // auto-play goes on past the end of a game
extern int PlayTime;          // play-time choice: 0..5 = 1, 2, 4, 8, 16, 24 hours, 6 = never stop
extern bool PlaySoundOnStart; // play SoundFile once at start
extern std::string SoundFile; // relative names are resolved against the executable's folder
extern bool showspecial;      // draw the special-piece markers on the board preview
extern bool recommend;        // draw the recommended-move markers on the board preview

// Milliseconds per PlaySpeed unit: the auto-play period and the pause between clicks.
inline constexpr unsigned AUTOPLAY_STEP_MS = 301;

// Run flags: auto-play runs; the running auto-play plays one move only ("Play Hint").
extern bool Playing;
extern bool OneShot;

// The play steps' counters.
extern DWORD OneShotStartTick; // GetTickCount when "Play Hint" started its one-move run
extern int GamesPlayed;        // finished levels counted, shown as "Games: %d"
extern bool CountGameArmed;    // the next finished-level screen may be counted

// The board preview's hint cycle (one preview exists).
inline constexpr int kHintPointCount = 100;
using HintPointArray = std::array<POINT, kHintPointCount>;
extern std::uint8_t HintBlink;            // set: the hint markers are in their hidden phase
extern std::uint8_t NewHints;             // set by ShowMoves, cleared by the next paint
extern int HintPaintCount;                // paints with a status since the last ShowMoves
extern HintPointArray PreviousHintPoints; // the points of the previous ShowMoves

#ifdef _WIN32
// The main dialog, which the search for the game window must never take.
extern HWND MainWindowHandle;

// The tray icon's description: filled by the main dialog's OnInitDialog, added when the window
// minimises to the tray, removed on restore and close.
extern NOTIFYICONDATAA TrayIconData;
// Icons 133 and 134 at 16 x 16 for the options dialog's sound buttons; each dialog start loads
// them afresh, and the process keeps the last.
extern HICON PlayIcon;
extern HICON BrowseIcon;

// Where the tray icon's add and delete go: Shell_NotifyIconA, unless a test records them.
// Not reset: a test's recorder holds it for its own lifetime.
using TrayNotifier = BOOL (*)(DWORD message, NOTIFYICONDATAA* data);
extern TrayNotifier NotifyTray;
#endif

// Back to the values at program start.
void ResetAppState();
