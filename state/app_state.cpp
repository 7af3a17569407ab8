/*
 * Defines the shell's settings, run flags, counters, hint cycle and Windows handles with their
 * start values; ResetAppState puts them back, except the tray notifier, and destroys any icons it
 * holds.
 */
#include "state/app_state.h"

// Each setting starts at its default; ResetAppState repeats the same list, so a new setting needs
// an entry in both.
int PlaySpeed = setting_defaults::PlaySpeed;
bool AlwaysHint = setting_defaults::AlwaysHint;
bool MinimizeToTray = setting_defaults::MinimizeToTray;
bool AlwaysOnTop = setting_defaults::AlwaysOnTop;
bool AlwaysPlayAgain = setting_defaults::AlwaysPlayAgain;
int PlayTime = setting_defaults::PlayTime;
bool PlaySoundOnStart = setting_defaults::PlaySoundOnStart;
std::string SoundFile = setting_defaults::SoundFile;
bool showspecial = setting_defaults::showspecial;
bool recommend = setting_defaults::recommend;

bool Playing = false;
bool OneShot = false;

DWORD OneShotStartTick = 0;
int GamesPlayed = 0;
bool CountGameArmed = true;

std::uint8_t HintBlink = 0;
std::uint8_t NewHints = 0;
int HintPaintCount = 0;
HintPointArray PreviousHintPoints{};

#ifdef _WIN32
HWND MainWindowHandle = nullptr;
NOTIFYICONDATAA TrayIconData{};
HICON PlayIcon = nullptr;
HICON BrowseIcon = nullptr;

namespace {
// Matches the TrayNotifier signature, so the shell call can be the default target that a test may
// replace.
BOOL CallShell(DWORD message, NOTIFYICONDATAA* data)
{
    return Shell_NotifyIconA(message, data);
}

// Clears the handle after destroying it, so a second reset does not destroy the same icon again.
void DestroyHeldIcon(HICON& icon)
{
    if (icon != nullptr)
        DestroyIcon(icon);
    icon = nullptr;
}
} // namespace

TrayNotifier NotifyTray = &CallShell;
#endif

void ResetAppState()
{
    PlaySpeed = setting_defaults::PlaySpeed;
    AlwaysHint = setting_defaults::AlwaysHint;
    MinimizeToTray = setting_defaults::MinimizeToTray;
    AlwaysOnTop = setting_defaults::AlwaysOnTop;
    AlwaysPlayAgain = setting_defaults::AlwaysPlayAgain;
    PlayTime = setting_defaults::PlayTime;
    PlaySoundOnStart = setting_defaults::PlaySoundOnStart;
    SoundFile = setting_defaults::SoundFile;
    showspecial = setting_defaults::showspecial;
    recommend = setting_defaults::recommend;
    Playing = false;
    OneShot = false;
    OneShotStartTick = 0;
    GamesPlayed = 0;
    CountGameArmed = true;
    HintBlink = 0;
    NewHints = 0;
    HintPaintCount = 0;
    // Matches the zeroed start that the array's brace initialiser gives.
    PreviousHintPoints.fill(POINT{0, 0});
#ifdef _WIN32
    MainWindowHandle = nullptr;
    TrayIconData = NOTIFYICONDATAA{};
    DestroyHeldIcon(PlayIcon);
    DestroyHeldIcon(BrowseIcon);
#endif
}
