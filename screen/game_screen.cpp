/*
 * GameScreen's lifetime and state queries, each building on the one before: a window, then a
 * located anchor, then foreground focus.
 */
#include "screen/game_screen.h"

#include "imaging/imaging_state.h"

GameScreen::~GameScreen()
{
    ReleaseCachedWindowCapture();
}

bool GameScreen::HasWindow() const
{
    return gameWindow != nullptr;
}

bool GameScreen::IsReady() const
{
    // An anchor with either coordinate at 0 also counts as not located.
    return HasWindow() && GameAreaAnchor.x != 0 && GameAreaAnchor.y != 0;
}

bool GameScreen::IsForeground() const
{
    return IsReady() && GetForegroundWindow() == gameWindow;
}

void GameScreen::BringToFront() const
{
    SetForegroundWindow(gameWindow);
}

void GameScreen::LayoutButtonRects()
{
    ButtonRects = LayoutButtonRectsFrom(GameAreaAnchor);
}
