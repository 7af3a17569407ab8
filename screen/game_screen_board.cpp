#include "imaging/search.h"
#include "screen/board_reading.h"
#include "screen/game_screen.h"
#include "solver/solver_state.h"

void GameScreen::ReadBoard()
{
    // Every count reads this pass's capture of the game window, so the 81 cells describe
    // one moment of the screen.
    RecognisedBoard = ReadBoardAt(GameAreaAnchor, [this](COLORREF colour, RECT area, int tolerance) {
        return CountColourInWindow(gameWindow, colour, area, tolerance);
    });
}
