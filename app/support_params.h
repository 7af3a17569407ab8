// What the program hands the support library at start.
#pragma once

#include <string>

// The settings file's section and key that hold the upload password (the password is not
// compiled in; the shipped settings file carries it).
constexpr const char* kSupportSection = "SUPPORT";
constexpr const char* kUploadPasswordKey = "UploadPassword";

// The upload password from the settings file at `iniPath`; empty when the file or key is missing.
[[nodiscard]] std::string ReadUploadPassword(const std::string& iniPath);

// The settings file beside the program: <program folder>\Corvanti.ini.
[[nodiscard]] std::string SettingsFilePath();

// Zeroes a parameter block, lets the library fill it, writes the program's slots (product
// text, web pages, upload host, screenshot mailbox, upload password from the settings file)
// and hands it back. Called once, before the main dialog exists.
void HandOverSupportParams();
