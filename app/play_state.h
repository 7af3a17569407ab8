// The play steps' process-wide counters (the run flags Playing and OneShot live with the
// settings in app/state). User-interface thread only.
#pragma once

#include "imaging/win_types.h"

// GetTickCount when "Play Hint" started its one-move run.
extern DWORD OneShotStartTick;
// Finished levels counted, shown as "Games: %d".
extern int GamesPlayed;
// The next finished-level screen may be counted.
extern bool CountGameArmed;

// Back to the values at program start (tests).
void ResetPlayState();
