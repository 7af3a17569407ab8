// Process-wide state of the screen reader, in one place so tests can reset it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Learning mode: how many distinct unknown glyphs were stored, and their pixel checksums.
extern int LearnedGlyphCount;
extern std::vector<std::uint32_t> LearnedGlyphChecksums;

// The debug log: its file, and whether this process has written (and so emptied) it yet.
extern std::string DebugLogFilePath;
extern bool DebugLogStarted;

// Back to the state at process start.
void ResetScreenState();
