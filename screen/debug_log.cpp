/*
 * Appends one formatted line per call to the log file, opening and closing it each time so every
 * line is on disk when the call returns.
 */
#include "screen/debug_log.h"

#include "screen/screen_state.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void DebugLog(const char* format, ...)
{
    if (DebugLogFilePath.empty())
        return;
    // Runs once per process, before the first append; a failed removal is ignored and the old
    // lines stay.
    if (!DebugLogStarted) {
        std::remove(DebugLogFilePath.c_str());
        DebugLogStarted = true;
    }
    std::FILE* file = std::fopen(DebugLogFilePath.c_str(), "at");
    if (file == nullptr)
        return;
    // Bounded: a line longer than the buffer is cut, never written past it.
    std::vector<char> line(DebugLogLineLimit + 1);
    va_list args;
    va_start(args, format);
    std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    std::fprintf(file, "%s\n", line.data());
    std::fclose(file);
}
