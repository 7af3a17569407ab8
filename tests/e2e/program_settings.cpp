/*
 * Saves the settings file's bytes, writes each test value through the platform's profile function,
 * and restores the saved bytes on destruction.
 */
#include "program_settings.h"

#include "child_process.h"

#include <windows.h>

#include <fstream>
#include <iterator>

ProgramSettings::ProgramSettings(std::initializer_list<ProgramSetting> settings)
    : path_(ProgramFolder() + "Corvanti.ini")
{
    std::ifstream in(path_, std::ios::binary);
    shipped_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The write is the left operand, so every value is attempted even after a failed one; any
    // failure leaves written_ false.
    for (const ProgramSetting& setting : settings)
        written_ = WritePrivateProfileStringA(setting.section, setting.key, setting.value, path_.c_str()) &&
                   written_;
}

ProgramSettings::~ProgramSettings()
{
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << shipped_;
}
