// The region of the game window that one location pass searches for a screen template.
//
// While nothing is recognised the passes take turns over six regions (four quarters, then an
// upright and a level strip across the middle, so a template on a middle line is found too);
// once a screen is recognised the next passes search only round the last hit. Inclusive
// rectangles in window coordinates.
#pragma once

#include "imaging/win_types.h"

// The first phase is 1; phase 7 is the search round the last hit.
inline constexpr int kSearchPhaseAroundHit = 7;

// The phase after `phase`: the cycle 1 to 6, or round the last hit when the area was found.
[[nodiscard]] int NextSearchPhase(int phase, bool areaFound);

// The region of `phase` in a window of `width` x `height` (halves truncated).
[[nodiscard]] RECT SearchRegion(int phase, LONG width, LONG height, POINT lastHit);
