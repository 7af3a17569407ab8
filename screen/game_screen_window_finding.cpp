#include "state/app_state.h"
#include "imaging/geometry.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/window_finding.h"

namespace {

bool IsUsableWindow(HWND window)
{
    return IsWindow(window) && IsWindowVisible(window) && !IsIconic(window) && window != GetDesktopWindow();
}

} // namespace

bool GameScreen::FindGameWindow()
{
    gameWindow = nullptr;
    // A confirmed window is kept whatever else lies on top of it now.
    if (IsUsableWindow(RememberedGameWindow)) {
        gameWindow = RememberedGameWindow;
        return true;
    }

    WindowList candidates;
    CollectTopWindows(candidates);
    const bool anchorKnown = !PointsEqual(GameAreaAnchor, POINT{0, 0});
    for (HWND candidate : candidates) {
        if (candidate == MainWindowHandle || candidate == GetDesktopWindow())
            continue;
        gameWindow = candidate;
        // Topmost is only a guess until the game area is known: then the window under its
        // anchor must be this one.
        if (anchorKnown && RememberedGameWindow == nullptr) {
            const POINT anchor = WindowPointToScreen(gameWindow, GameAreaAnchor.x, GameAreaAnchor.y);
            if (GetTopLevelWindow(WindowFromPoint(anchor)) == gameWindow)
                RememberedGameWindow = gameWindow;
        }
        if (anchorKnown && RememberedGameWindow != gameWindow) {
            RememberedGameWindow = nullptr;
            gameWindow = nullptr;
            return false;
        }
        break;
    }
    return gameWindow != nullptr;
}
