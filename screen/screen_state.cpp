/*
 * Defines the screen reader's process-wide state with its start-up values, and ResetScreenState
 * puts each one back to the same value, so a test starts from the state of a new process.
 */
#include "screen/screen_state.h"

int LearnedGlyphCount = 0;
std::vector<std::uint32_t> LearnedGlyphChecksums;

std::string DebugLogFilePath;
bool DebugLogStarted = false;

ScreenKindId ScreenKind = kNoScreenKind;
std::uint8_t AreaFound = 0;
int SearchPhase = 0;
POINT LastHit{0, 0};
std::uint8_t HouseIconFound = 0;
POINT HouseIconHit{0, 0};
std::uint8_t BoardSeen = 0;
std::uint8_t MarkerOnLeft = 0;
std::uint8_t NewWindowPending = 0;
std::uint32_t NewWindowTick = 0;
RECT GameWindowRect{0, 0, 0, 0};
RECT PreviousWindowRect{0, 0, 0, 0};

std::string EmptyScreenStatus;
std::optional<std::string> LastScreenStatus;
Board PreviousBoard;
std::optional<std::uint32_t> LastBoardCrc;
RECT BoardSnapshotRect{0, 0, 0, 0};

std::uint8_t BoardNeedsReread = 0;
std::uint8_t FastMoveFlag = 0;

// (-1, -1) marks that no move has been clicked yet; the reset restores this value, not zero.
POINT LastClickedPoint{-1, -1};
int RepeatClickCount = 0;

#ifdef _WIN32
CTransBmp BoardSnapshot;
std::array<CTransBmp, 15> ButtonSnapshots;
HWND LastGameWindow = nullptr;
HWND RememberedGameWindow = nullptr;
#endif

// Every value here must match its definition above; a new variable needs a line in both places, or
// one test inherits it from the test before.
void ResetScreenState()
{
    ScreenKind = kNoScreenKind;
    AreaFound = 0;
    SearchPhase = 0;
    LastHit = {0, 0};
    HouseIconFound = 0;
    HouseIconHit = {0, 0};
    BoardSeen = 0;
    MarkerOnLeft = 0;
    NewWindowPending = 0;
    NewWindowTick = 0;
    GameWindowRect = {0, 0, 0, 0};
    PreviousWindowRect = {0, 0, 0, 0};
    EmptyScreenStatus.clear();
    LastScreenStatus.reset();
    PreviousBoard.clear();
    LastBoardCrc.reset();
    BoardSnapshotRect = {0, 0, 0, 0};
    LearnedGlyphCount = 0;
    LearnedGlyphChecksums.clear();
    DebugLogFilePath.clear();
    DebugLogStarted = false;
    BoardNeedsReread = 0;
    FastMoveFlag = 0;
    LastClickedPoint = POINT{-1, -1};
    RepeatClickCount = 0;
#ifdef _WIN32
    // The board and button pictures are emptied, so no picture taken before the reset survives
    // into the next preview.
    BoardSnapshot.DeleteObject();
    for (CTransBmp& snapshot : ButtonSnapshots)
        snapshot.DeleteObject();
    // Cleared so the next pass finds the game window afresh instead of reusing one remembered
    // before the reset.
    LastGameWindow = nullptr;
    RememberedGameWindow = nullptr;
#endif
}
