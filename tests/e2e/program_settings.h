// The settings file beside Tessaro.exe for the length of one test: the shipped file with the
// test's values written into it, through the platform's profile functions as the program
// itself reads them; the shipped file comes back, byte for byte, when the object goes.
#pragma once

#include <initializer_list>
#include <string>

struct ProgramSetting {
    const char* section;
    const char* key;
    const char* value;
};

class ProgramSettings {
  public:
    explicit ProgramSettings(std::initializer_list<ProgramSetting> settings);
    ~ProgramSettings();
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;

    // Every value went into the file.
    [[nodiscard]] bool Written() const { return written_; }

  private:
    std::string path_;
    std::string shipped_;
    bool written_ = true;
};
