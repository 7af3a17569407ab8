// The learning mode's log: one line per call, appended to `DebugLogFilePath` (screen_state.h).
#pragma once

#include <cstddef>

// Longest line written; a longer formatted line is cut to this many characters.
inline constexpr std::size_t DebugLogLineLimit = 65535;

// printf-style. The first call of the process empties the file. Nothing is written, and
// nothing reported, when no path is set or the file cannot be opened.
void DebugLog(const char* format, ...);
