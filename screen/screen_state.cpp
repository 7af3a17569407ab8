#include "screen/screen_state.h"

int LearnedGlyphCount = 0;
std::vector<std::uint32_t> LearnedGlyphChecksums;

std::string DebugLogFilePath;
bool DebugLogStarted = false;

std::uint8_t BoardNeedsReread = 0;
std::uint8_t FastMoveFlag = 0;

POINT LastClickedPoint{-1, -1};
int RepeatClickCount = 0;

#ifdef _WIN32
HWND RememberedGameWindow = nullptr;
#endif

void ResetScreenState()
{
    LearnedGlyphCount = 0;
    LearnedGlyphChecksums.clear();
    DebugLogFilePath.clear();
    DebugLogStarted = false;
    BoardNeedsReread = 0;
    FastMoveFlag = 0;
    LastClickedPoint = POINT{-1, -1};
    RepeatClickCount = 0;
#ifdef _WIN32
    RememberedGameWindow = nullptr;
#endif
}
