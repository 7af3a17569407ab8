/*
 * Reads and writes the program's settings in an INI file beside the executable through the Win32
 * private-profile calls, and resolves file names against a folder. Each CConfig works out its file
 * path once, at construction; when that path is empty, every read gives its default and every
 * write reports failure. LoadSettingsFromFile reads the ten stored values into a SettingsRecord
 * and passes it to ApplyStoredSettings, which corrects the values and sets the globals.
 * SaveSettingsToFile writes the same keys in the same order. MakeFullPath splits names with the
 * sized runtime routines, so long pieces are not cut.
 */
#include "state/settings_file.h"

#include "state/app_state.h"
#include "imaging/win_types.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Size of GetString's buffer, the terminator included, so a value of up to 32766 characters fits.
constexpr DWORD kValueChars = 32767;

// The executable's full path; empty when it does not fit the path limit.
std::string ModulePath()
{
    char path[kSettingsPathChars] = "";
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A full buffer means the path was cut.
    if (length == 0 || length >= sizeof path)
        return {};
    // Built from the returned length, so the string holds the path and none of the buffer's
    // trailing zeros.
    return std::string(path, length);
}

unsigned ReadInt(const CConfig& config, const SettingKey& key, int def)
{
    // Every setting goes through its SettingKey, so the section and key names used for reading are
    // the same ones SaveSettingsToFile writes.
    return config.GetInt(key.section, key.key, def);
}

// One piece of a path as the runtime library splits it: never shorter than the whole path.
class PathPart {
  public:
    // Each buffer holds the whole path plus its terminator but is never shorter than 260
    // characters. A 10-character name gets 260-character buffers; a 400-character name gets 401.
    explicit PathPart(std::size_t wholeLength) : text_(std::max(wholeLength + 1, kSettingsPathChars), '\0') {}
    [[nodiscard]] char* data() { return text_.data(); }
    [[nodiscard]] std::size_t size() const { return text_.size(); }
    // Stops at the first NUL, so the string ends where the runtime wrote its terminator, not at
    // the buffer's end.
    [[nodiscard]] std::string str() const { return text_.data(); }

  private:
    std::vector<char> text_;
};

} // namespace

// The path is worked out only here. If ModulePath is empty, SettingsPathBeside finds no backslash
// and returns empty, which sends every later call to its default or failure branch.
CConfig::CConfig() : IniPath(SettingsPathBeside(ModulePath()))
{
}

unsigned CConfig::GetInt(const char* section, const char* key, int def) const
{
    // With no path, the default comes back unchanged in value, e.g. a default of 3 gives 3;
    // otherwise the platform gives def when the key is missing.
    if (IniPath.empty())
        return static_cast<unsigned>(def);
    return GetPrivateProfileIntA(section, key, def, IniPath.c_str());
}

std::string CConfig::GetString(const char* section, const char* key, const std::string& def) const
{
    if (IniPath.empty())
        return def;
    // The buffer is made at full size. The call copies the value or def and returns its length
    // without the terminator, and resize trims the rest, e.g. "abc" returns 3 and the string
    // becomes "abc".
    std::string value(kValueChars, '\0');
    const DWORD length =
        GetPrivateProfileStringA(section, key, def.c_str(), value.data(), kValueChars, IniPath.c_str());
    value.resize(length);
    return value;
}

bool CConfig::WriteString(const char* section, const char* key, const std::string& value) const
{
    if (IniPath.empty())
        return false;
    // The platform's BOOL becomes bool; the write adds the section or key when it is missing.
    return WritePrivateProfileStringA(section, key, value.c_str(), IniPath.c_str()) != FALSE;
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const
{
    // Integers are stored as decimal text, e.g. 5 becomes "5", which GetInt reads back.
    return WriteString(section, key, std::to_string(value));
}

void LoadSettingsFromFile()
{
    namespace keys = setting_keys;
    namespace defaults = setting_defaults;
    // One CConfig serves all ten reads, so the path is worked out once.
    const CConfig config;
    SettingsRecord stored;
    // A missing file, section or key yields the shared default for that setting.
    stored.PlaySpeed = static_cast<int>(ReadInt(config, keys::PlaySpeed, defaults::PlaySpeed));
    stored.AlwaysHint = static_cast<int>(ReadInt(config, keys::AlwaysHint, defaults::AlwaysHint));
    stored.MinimizeToTray = static_cast<int>(ReadInt(config, keys::MinimizeToTray, defaults::MinimizeToTray));
    stored.AlwaysOnTop = static_cast<int>(ReadInt(config, keys::AlwaysOnTop, defaults::AlwaysOnTop));
    stored.AlwaysPlayAgain =
        static_cast<int>(ReadInt(config, keys::AlwaysPlayAgain, defaults::AlwaysPlayAgain));
    stored.PlayTime = static_cast<int>(ReadInt(config, keys::PlayTime, defaults::PlayTime));
    stored.PlaySoundOnStart =
        static_cast<int>(ReadInt(config, keys::PlaySoundOnStart, defaults::PlaySoundOnStart));
    // The sound file is the only text setting, so it is read with GetString rather than ReadInt.
    stored.SoundFile = config.GetString(keys::SoundFile.section, keys::SoundFile.key, defaults::SoundFile);
    stored.showspecial = static_cast<int>(ReadInt(config, keys::showspecial, defaults::showspecial));
    stored.recommend = static_cast<int>(ReadInt(config, keys::recommend, defaults::recommend));
    // No value is checked while reading; out-of-range numbers reach ApplyStoredSettings as read
    // and are corrected there.
    ApplyStoredSettings(stored);
}

void SaveSettingsToFile(const SettingsRecord& values)
{
    namespace keys = setting_keys;
    const CConfig config;
    // Write results are dropped: a failure on one key does not stop the rest, and the caller
    // learns nothing of it.
    const auto writeInt = [&](const SettingKey& key, int value) {
        config.WriteInt(key.section, key.key, value);
    };
    writeInt(keys::PlaySpeed, values.PlaySpeed);
    writeInt(keys::AlwaysHint, values.AlwaysHint);
    writeInt(keys::MinimizeToTray, values.MinimizeToTray);
    writeInt(keys::AlwaysOnTop, values.AlwaysOnTop);
    writeInt(keys::AlwaysPlayAgain, values.AlwaysPlayAgain);
    writeInt(keys::PlayTime, values.PlayTime);
    writeInt(keys::PlaySoundOnStart, values.PlaySoundOnStart);
    // Written between PlaySoundOnStart and showspecial, the same place it has in the read order.
    config.WriteString(keys::SoundFile.section, keys::SoundFile.key, values.SoundFile);
    writeInt(keys::showspecial, values.showspecial);
    writeInt(keys::recommend, values.recommend);
}

std::string GetModuleDirectory()
{
    // When ModulePath is empty, the result is empty too, because no backslash is found.
    return DirectoryOfPath(ModulePath());
}

// Splits name, and returns it unchanged if it has a drive. Otherwise it normalises base, takes
// base's drive and directory, appends name's directory, and rebuilds with name's file and
// extension. Example: base "C:/Games" and name "sounds\ding.wav" give "C:\Games\", drive "C:",
// directory "\Games\sounds\" and the result "C:\Games\sounds\ding.wav".
std::string MakeFullPath(const std::string& base, const std::string& name)
{
    // The sized forms: the plain ones assume the classic 256-character pieces.
    PathPart nameDrive(name.size()), nameDir(name.size()), nameFile(name.size()), nameExt(name.size());
    _splitpath_s(name.c_str(), nameDrive.data(), nameDrive.size(), nameDir.data(), nameDir.size(),
                 nameFile.data(), nameFile.size(), nameExt.data(), nameExt.size());
    // A drive letter alone decides this; such a name is returned without any normalisation.
    if (!nameDrive.str().empty())
        return name;

    const std::string directory = NormaliseDirectory(base);
    PathPart baseDrive(directory.size()), baseDir(directory.size());
    _splitpath_s(directory.c_str(), baseDrive.data(), baseDrive.size(), baseDir.data(), baseDir.size(),
                 nullptr, 0, nullptr, 0);
    const std::string joinedDir = baseDir.str() + nameDir.str();
    // Room for every piece and the separators _makepath may add between them.
    PathPart full(directory.size() + name.size() + 4);
    _makepath_s(full.data(), full.size(), baseDrive.str().c_str(), joinedDir.c_str(), nameFile.str().c_str(),
                nameExt.str().c_str());
    return full.str();
}
