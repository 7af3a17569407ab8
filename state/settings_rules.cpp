/*
 * Turns the values read from the settings file into the settings globals, and builds the paths the
 * settings code uses. ApplyStoredSettings first copies, then corrects; the path helpers work only
 * on strings.
 */
#include "state/settings_rules.h"

#include "state/app_state.h"

#include <algorithm>

void ApplyStoredSettings(const SettingsRecord& stored)
{
    PlaySpeed = stored.PlaySpeed;
    AlwaysHint = stored.AlwaysHint != 0;
    MinimizeToTray = stored.MinimizeToTray != 0;
    AlwaysOnTop = stored.AlwaysOnTop != 0;
    AlwaysPlayAgain = stored.AlwaysPlayAgain != 0;
    PlayTime = stored.PlayTime;
    PlaySoundOnStart = stored.PlaySoundOnStart != 0;
    SoundFile = stored.SoundFile;
    showspecial = stored.showspecial != 0;
    recommend = stored.recommend != 0;

    // This runs after the copy, so a stored 0 or 11 falls back to the default speed.
    if (PlaySpeed < 1 || PlaySpeed > 10)
        PlaySpeed = setting_defaults::PlaySpeed;
    // A PlayTime of 5 with a stored 0 turns play-again on.
    if (PlayTime < 6 && !AlwaysPlayAgain)
        AlwaysPlayAgain = true;
}

std::string SettingsPathBeside(const std::string& modulePath)
{
    const std::size_t slash = modulePath.rfind('\\');
    if (slash == std::string::npos)
        return {};
    // The backslash is kept: "C:\Game\run.exe" gives "C:\Game\" followed by the file name.
    std::string path = modulePath.substr(0, slash + 1) + SettingsFileName;
    // A cut path would name some other file: rather no file at all.
    if (path.size() + 1 > kSettingsPathChars)
        return {};
    return path;
}

std::string DirectoryOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NormaliseDirectory(std::string base)
{
    std::replace(base.begin(), base.end(), '/', '\\');
    base += '\\';
    // Each pass removes one backslash of a pair and searches again from the start, so "a\\\b"
    // shrinks to "a\b". A base that already ends in "\" still ends in exactly one.
    for (std::size_t pair = base.find("\\\\"); pair != std::string::npos; pair = base.find("\\\\"))
        base.erase(pair, 1);
    return base;
}
