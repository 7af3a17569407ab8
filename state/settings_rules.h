// The settings file's layout and the rules applied to what it holds: which section and key
// each setting lives under, how stored values become the settings, and the path rules of the
// file and the sound file. Portable: the file itself is read in settings_file.h.
#pragma once

#include <string>

// Where one setting is stored. The colon ending most keys is part of the key's name: a speed
// of 5 is the line "PlaySpeed:=5".
struct SettingKey {
    const char* section;
    const char* key;
};

namespace setting_keys {
inline constexpr SettingKey PlaySpeed{"SPEED", "PlaySpeed:"};
inline constexpr SettingKey AlwaysHint{"GENERAL", "AlwaysHint:"};
inline constexpr SettingKey MinimizeToTray{"GENERAL", "MinimizeToTray:"};
inline constexpr SettingKey AlwaysOnTop{"GENERAL", "AlwaysOnTop:"};
inline constexpr SettingKey AlwaysPlayAgain{"AUTO-PLAY", "AlwaysPlayAgain:"};
inline constexpr SettingKey PlayTime{"AUTO-PLAY", "PlayTime:"};
inline constexpr SettingKey PlaySoundOnStart{"SOUND", "PlaySoundOnStart2:"};
inline constexpr SettingKey SoundFile{"SOUND", "SoundFile:"};
inline constexpr SettingKey showspecial{"GAME", "showspecial"};
inline constexpr SettingKey recommend{"GAME", "recommend"};
} // namespace setting_keys

// The ten values as the file holds them: numbers as read (booleans as 0 or any other
// number), the sound file as text. Read and written in this order.
struct SettingsRecord {
    int PlaySpeed = 0;
    int AlwaysHint = 0;
    int MinimizeToTray = 0;
    int AlwaysOnTop = 0;
    int AlwaysPlayAgain = 0;
    int PlayTime = 0;
    int PlaySoundOnStart = 0;
    std::string SoundFile;
    int showspecial = 0;
    int recommend = 0;
};

// Sets the settings globals from stored values: a speed outside 1..10 becomes 3, a boolean is
// set by any non-zero number, and a play-time limit (a choice below 6) always plays again,
// so that auto-play never stops at the end of a game while time is left.
void ApplyStoredSettings(const SettingsRecord& stored);

// The settings file's name.
inline constexpr const char* SettingsFileName = "Corvanti.ini";
// Paths are limited to this many characters, the terminator included.
inline constexpr std::size_t kSettingsPathChars = 260;

// The path of the settings file beside the executable at modulePath; empty when modulePath
// holds no backslash or the result would not fit kSettingsPathChars.
[[nodiscard]] std::string SettingsPathBeside(const std::string& modulePath);
// The part of path before its last backslash; empty when there is none.
[[nodiscard]] std::string DirectoryOfPath(const std::string& path);
// A directory with "\" separators ending in exactly one "\" and holding no run of them.
[[nodiscard]] std::string NormaliseDirectory(std::string base);
