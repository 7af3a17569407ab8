// The main loop's decisions that need no window: the user override, the keep-in-front wait,
// the play-time limit, the finished-games counter, the elapsed clock, the status texts and
// the window size on high-dpi screens. The main dialog feeds them what it reads from the
// platform and acts on their answers. Portable.
#pragma once

#include "imaging/win_types.h"

#include <cstdint>
#include <optional>
#include <string>

// Holding the primary button still for 3 s while auto-play runs tells the program to stop:
// the user wants the mouse back. Fed once per IDT_AUTOPLAY event.
class UserOverride {
  public:
    static constexpr DWORD kHoldMs = 3000;
    static constexpr float kStillDistance = 15.0f; // pixels the cursor may wander while held

    // True when the button has been held, within kStillDistance of the anchor, for kHoldMs
    // or more, measured over consecutive events. `pressedAt`, when the input layer knows it,
    // is the tick of the press that began the hold: the period then starts no sooner, since
    // the last event without the button may lie well before the press. Tick differences are
    // unsigned 32-bit, so the tick count wrapping changes nothing.
    [[nodiscard]] bool HeldStill(bool buttonDown, bool playing, POINT cursor, DWORD now,
                                 std::optional<DWORD> pressedAt = std::nullopt);

    POINT Anchor{0, 0}; // the cursor position the held-still period is measured from
    POINT Cursor{0, 0}; // the cursor at the last event with the button held
    DWORD Tick = 0;     // when the current held-still period began

  private:
    bool started_ = false; // the first event sets Tick
};

// Keeps the game window in front during auto-play, giving the user 3 s to use another
// window before the game is brought back.
enum class KeepForegroundAction {
    Recheck,      // in front or the button is held: check again in 500 ms
    BringToFront, // lost it for a whole wait: bring it back, check again in 500 ms
    Wait,         // just lost it: check again in 3000 ms
};
class KeepForegroundRule {
  public:
    static constexpr UINT kCheckMs = 500;
    static constexpr UINT kWaitMs = 3000;

    [[nodiscard]] KeepForegroundAction Next(bool gameInFront, bool buttonDown);
    [[nodiscard]] static UINT PeriodAfter(KeepForegroundAction action);

    bool Waiting = false; // the 3000 ms wait is armed
};

// What the PlayTime setting does to IDT_PLAY_TIME when auto-play starts.
struct PlayTimeTimerChange {
    enum class Kind { Start, Kill, Keep } kind;
    UINT periodMs; // for Start
};
// 0..5: 1, 2, 4, 8, 16 or 24 hours; 6: no limit (kill); anything else leaves the timer alone.
[[nodiscard]] PlayTimeTimerChange PlayTimeTimerFor(int playTime);

// The finished-games counter: each finished-level screen counts once, and counting is
// re-armed by the first other screen seen while the game window is in front. A level
// finished with the marker on the left is not counted.
// Returns true when the games text is to be written again (also when the count did not change).
[[nodiscard]] bool CountFinishedLevel(const std::string& status, bool markerOnLeft, bool gameInFront,
                                      int& gamesPlayed, bool& countGameArmed);
// The text of the games slot.
[[nodiscard]] std::string GamesText(int gamesPlayed);

// Slots of a screen status: 'X' marks what the analysis found.
constexpr std::size_t kActionButtonsSlot = 0; // the screen that offers the game's action buttons
constexpr std::size_t kLevelFinishedSlot = 11;
[[nodiscard]] bool StatusHas(const std::string& status, std::size_t slot);
// An end-of-game screen: a finished level or the action-buttons screen.
[[nodiscard]] bool IsEndOfGame(const std::string& status);

// The elapsed auto-play time as a time of day, "HH:MM:SS": hours wrap after 24. The
// argument is in 100 ns units (FILETIME scale); a negative span (the clock set back)
// shows as 00:00:00.
[[nodiscard]] std::string ElapsedClockText(std::int64_t elapsed100ns);

// The status text of a monitoring round.
[[nodiscard]] const char* MonitorStatusText(bool engineThinking, bool playing);
// The status text while the game area is not located.
[[nodiscard]] const char* NotLocatedStatusText(bool hasWindow, bool newWindowPending);

// High-dpi screens: the dialog window's new size from the skin bitmap's, or nothing when
// the template's own geometry stands (dpi 96 or less). dpi is the integer mean of the
// horizontal and vertical logical pixels per inch.
[[nodiscard]] std::optional<SIZE> HighDpiWindowSize(int dpiX, int dpiY, int skinWidth, int skinHeight);
