/*
 * Chooses where each location pass searches: the six fixed regions in turn, or a small square
 * round the last hit.
 */
#include "screen/search_region.h"

int NextSearchPhase(int phase, bool areaFound)
{
    int next = phase + 1;
    // Phase 6 wraps to 1, and so does phase 7 once the area is lost (7 + 1 = 8), so the cycle
    // starts again at the first quarter.
    if (next >= kSearchPhaseAroundHit)
        next = 1;
    return areaFound ? kSearchPhaseAroundHit : next;
}

RECT SearchRegion(int phase, LONG width, LONG height, POINT lastHit)
{
    const LONG w = width;
    const LONG h = height;
    switch (phase) {
    case 1:
        return {0, 0, w / 2, h / 2};
    case 2:
        return {w / 2, 0, w, h / 2};
    case 3:
        return {0, h / 2, w / 2, h};
    case 4:
        return {w / 2, h / 2, w, h};
    case 5:
        return {w / 2 - 30, 0, w / 2 + 30, h};
    case 6:
        return {0, h / 2 - 30, w, h / 2 + 30};
    default:
        // Phase 7, and any value outside 1 to 6, gives a 51 by 51 inclusive square round lastHit,
        // which can reach past the window's edges.
        return {lastHit.x - 25, lastHit.y - 25, lastHit.x + 25, lastHit.y + 25};
    }
}
