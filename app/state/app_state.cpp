/*
 * Defines the settings and run-flag globals, each starting from its setting_defaults value.
 * ResetAppState puts every one of them back, including Playing, OneShot and, on Windows, the main
 * window handle.
 */
#include "app/state/app_state.h"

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

#ifdef _WIN32
HWND MainWindowHandle = nullptr;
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
#ifdef _WIN32
    MainWindowHandle = nullptr;
#endif
}
