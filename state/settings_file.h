// The settings file "Corvanti.ini" beside the executable, through the Win32 private-profile
// functions. Nothing is cached: every read and write goes to the file at once, and a write
// keeps every other section and key of the file. A missing file, section or key reads as the
// default; a failed write is ignored. User-interface thread only.
#pragma once

#include "state/settings_rules.h"

#include <string>

class CConfig {
  public:
    // Locates the file beside the executable. When that path cannot be formed (see
    // SettingsPathBeside), IniPath stays empty: reads give their defaults and writes fail.
    CConfig();
    virtual ~CConfig() = default;

    // The value as an unsigned number (the platform's reading of the text), or def.
    [[nodiscard]] unsigned GetInt(const char* section, const char* key, int def) const;
    // The value's text, at most 32766 characters, or def.
    [[nodiscard]] std::string GetString(const char* section, const char* key, const std::string& def) const;
    bool WriteString(const char* section, const char* key, const std::string& value) const;
    bool WriteInt(const char* section, const char* key, int value) const;

    std::string IniPath; // full path of the file; empty when it has none
};

// Reads the ten settings into the settings globals, with the rules of ApplyStoredSettings.
void LoadSettingsFromFile();
// Writes the ten values in the file's order.
void SaveSettingsToFile(const SettingsRecord& values);

// The executable's folder without a trailing backslash; empty when its path cannot be read
// within 260 characters or holds no backslash.
[[nodiscard]] std::string GetModuleDirectory();
// name resolved against the folder base: a name with a drive letter as it stands, any other
// joined to base (whose "/" become "\" and whose runs of "\" shrink to one).
[[nodiscard]] std::string MakeFullPath(const std::string& base, const std::string& name);
