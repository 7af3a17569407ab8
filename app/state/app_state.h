// Process-wide state of the application shell that the layers below it read: the user's
// settings, the run flags of auto-play and the main dialog's window. They live in their own
// small library so that the screen reader can read them without linking the shell.
// User-interface thread only.
#pragma once

#include "imaging/win_types.h"

#include <string>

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

#ifdef _WIN32
// The main dialog, which the search for the game window must never take.
extern HWND MainWindowHandle;
#endif

// Back to the values at program start.
void ResetAppState();
