/*
 * Reads short texts from the game window at points taken from a screen hit, and tests them against
 * accepted readings. ReadScreenText points the one shared text reader at the game window and a
 * reading's section, then reads the rectangle that the reading places at the given point.
 * IsTextShowing adds the acceptance test, and each Is...Text method binds one fixed test, which
 * Confirms uses to accept a template hit. ReadMovesLeft reads at the game area anchor, which
 * Locate sets to {0,0} whenever it fails.
 */
#include "screen/game_screen.h"

// Every reading is of text on black, with gap 1 and trimmed glyphs, never in learning mode.
std::string GameScreen::ReadScreenText(const ScreenTextReading& reading, LONG x, LONG y)
{
    // The source is set again on every call because the same textRecog serves readings of
    // different sections.
    textRecog.SetSource(gameWindow, reading.section);
    return textRecog.ReadText(ReadingRectAt(reading, x, y), reading.textColour, ScreenTextBackground, false,
                              reading.tolerance, 1, true);
}

bool GameScreen::IsTextShowing(const ScreenTextTest& test, int hx, int hy)
{
    return IsAcceptedReading(ReadScreenText(test.reading, hx, hy), test.accepted);
}

bool GameScreen::IsInviteText(int hx, int hy)
{
    return IsTextShowing(InviteTextTest, hx, hy);
}

bool GameScreen::IsWorldAliveText(int hx, int hy)
{
    return IsTextShowing(WorldAliveTextTest, hx, hy);
}

bool GameScreen::IsCompletedText(int hx, int hy)
{
    return IsTextShowing(CompletedTextTest, hx, hy);
}

bool GameScreen::IsActionButtonText(int hx, int hy)
{
    return IsTextShowing(ActionButtonTextTest, hx, hy);
}

bool GameScreen::IsNextText(int hx, int hy)
{
    return IsTextShowing(NextTextTest, hx, hy);
}

bool GameScreen::IsEndGameText(int hx, int hy)
{
    return IsTextShowing(EndGameTextTest, hx, hy);
}

bool GameScreen::IsSkipText(int hx, int hy)
{
    return IsTextShowing(SkipTextTest, hx, hy);
}

bool GameScreen::IsContinueText(int hx, int hy)
{
    return IsTextShowing(ContinueTextTest, hx, hy);
}

int GameScreen::ReadMovesLeft()
{
    return TextRecog::ParseNumber(ReadScreenText(MovesLeftReading, GameAreaAnchor.x, GameAreaAnchor.y));
}
