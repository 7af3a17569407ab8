#include "screen/screen_state.h"

int LearnedGlyphCount = 0;
std::vector<std::uint32_t> LearnedGlyphChecksums;

std::string DebugLogFilePath;
bool DebugLogStarted = false;

#ifdef _WIN32
HWND RememberedGameWindow = nullptr;
#endif

void ResetScreenState()
{
    LearnedGlyphCount = 0;
    LearnedGlyphChecksums.clear();
    DebugLogFilePath.clear();
    DebugLogStarted = false;
#ifdef _WIN32
    RememberedGameWindow = nullptr;
#endif
}
