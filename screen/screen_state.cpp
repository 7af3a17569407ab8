#include "screen/screen_state.h"

int LearnedGlyphCount = 0;
std::vector<std::uint32_t> LearnedGlyphChecksums;

std::string DebugLogFilePath;
bool DebugLogStarted = false;

void ResetScreenState()
{
    LearnedGlyphCount = 0;
    LearnedGlyphChecksums.clear();
    DebugLogFilePath.clear();
    DebugLogStarted = false;
}
