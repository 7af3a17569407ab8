/*
 * Defines the play counters and sets them back to start values.
 */
#include "app/play_state.h"

DWORD OneShotStartTick = 0;
int GamesPlayed = 0;
bool CountGameArmed = true;

void ResetPlayState()
{
    OneShotStartTick = 0;
    GamesPlayed = 0;
    CountGameArmed = true;
}
