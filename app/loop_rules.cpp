/*
 * Decision rules the main loop calls with values it has already read, covering timing, counting
 * and text formatting. UserOverride and KeepForegroundRule carry a few fields from one timer event
 * to the next; the other functions depend only on their arguments.
 */
#include "app/loop_rules.h"

#include "imaging/geometry.h"

#include <cstdio>

bool UserOverride::HeldStill(bool buttonDown, bool playing, POINT cursor, DWORD now, std::optional<DWORD> pressedAt)
{
    // The first call only seeds Tick, so a hold is never measured from zero.
    if (!started_) {
        started_ = true;
        Tick = now;
    }
    if (!(buttonDown && playing)) {
        Tick = now;
        return false;
    }
    // Only a press between the period's start and now moves the start (signed differences:
    // the tick count may wrap in between).
    if (pressedAt && static_cast<std::int32_t>(*pressedAt - Tick) > 0 &&
        static_cast<std::int32_t>(now - *pressedAt) >= 0)
        Tick = *pressedAt;
    Cursor = cursor;
    // Moving more than 15 pixels from the anchor re-anchors and restarts the period; drift within
    // 15 pixels still counts as still.
    if (PointDistance(Anchor, Cursor) > kStillDistance) {
        Anchor = Cursor;
        Tick = now;
    }
    // With Tick 1000 and a press reported at 2500, the start moves to 2500, so at now 4000 only
    // 1500 ms have passed and the answer is false; at 5500 it is true.
    return static_cast<DWORD>(now - Tick) >= kHoldMs;
}

KeepForegroundAction KeepForegroundRule::Next(bool gameInFront, bool buttonDown)
{
    // A held button means the user is busy (perhaps dragging in another window): wait.
    if (gameInFront || buttonDown)
        return KeepForegroundAction::Recheck;
    // A first loss sets Waiting and asks for the long wait; a second loss in a row brings the game
    // back. Recheck leaves Waiting as it is.
    if (Waiting) {
        Waiting = false;
        return KeepForegroundAction::BringToFront;
    }
    Waiting = true;
    return KeepForegroundAction::Wait;
}

UINT KeepForegroundRule::PeriodAfter(KeepForegroundAction action)
{
    return action == KeepForegroundAction::Wait ? kWaitMs : kCheckMs;
}

PlayTimeTimerChange PlayTimeTimerFor(int playTime)
{
    constexpr UINT kHourMs = 3600000;
    constexpr UINT kHours[] = {1, 2, 4, 8, 16, 24};
    if (playTime >= 0 && playTime < 6)
        return {PlayTimeTimerChange::Kind::Start, kHours[playTime] * kHourMs};
    if (playTime == 6)
        return {PlayTimeTimerChange::Kind::Kill, 0};
    return {PlayTimeTimerChange::Kind::Keep, 0};
}

bool StatusHas(const std::string& status, std::size_t slot)
{
    return slot < status.size() && status[slot] == 'X';
}

bool IsEndOfGame(const std::string& status)
{
    return StatusHas(status, kLevelFinishedSlot) || StatusHas(status, kActionButtonsSlot);
}

bool CountFinishedLevel(const std::string& status, bool markerOnLeft, bool gameInFront, int& gamesPlayed,
                        bool& countGameArmed)
{
    if (StatusHas(status, kLevelFinishedSlot)) {
        if (!countGameArmed)
            return false;
        // Disarming comes before the marker test, so a level finished with the marker on the left
        // also uses up its one count.
        countGameArmed = false;
        if (!markerOnLeft)
            ++gamesPlayed;
        return true;
    }
    if (gameInFront)
        countGameArmed = true;
    return false;
}

std::string GamesText(int gamesPlayed)
{
    char text[32];
    std::snprintf(text, sizeof text, "Games: %d", gamesPlayed);
    return text;
}

std::string ElapsedClockText(std::int64_t elapsed100ns)
{
    constexpr std::int64_t kTicksPerSecond = 10000000;
    constexpr std::int64_t kSecondsPerDay = 86400;
    // 90,000 seconds (25 hours) wraps to 3600 and shows 01:00:00.
    const std::int64_t seconds = elapsed100ns > 0 ? (elapsed100ns / kTicksPerSecond) % kSecondsPerDay : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

const char* MonitorStatusText(bool engineThinking, bool playing)
{
    if (engineThinking)
        return "Thinking...";
    return playing ? "Playing..." : "Monitoring game...";
}

const char* NotLocatedStatusText(bool hasWindow, bool newWindowPending)
{
    if (!hasWindow)
        return "Game Not Found";
    return newWindowPending ? "searching for game area" : "Searching for game area";
}

std::optional<SIZE> HighDpiWindowSize(int dpiX, int dpiY, int skinWidth, int skinHeight)
{
    // Integer mean: 120 and 144 give 132, which selects the 1.21 height factor; exactly 120 would
    // give 1.18.
    const int dpi = (dpiX + dpiY) / 2;
    if (dpi <= 96)
        return std::nullopt;
    const double heightFactor = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
    return SIZE{static_cast<LONG>(skinWidth * 1.03), static_cast<LONG>(skinHeight * heightFactor)};
}
