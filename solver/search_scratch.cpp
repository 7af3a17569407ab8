/*
 * Binds SearchScratch references either to solver_state's process-wide variables or to an
 * OwnScratch's own members.
 */
#include "solver/search_scratch.h"

SearchScratch GlobalScratch()
{
    return SearchScratch{ClearedPoints,    RowWalk,        ColumnWalk,       CascadeLevel, StepListPool,
                         ColourBlastHints, LineBlastHints, SquareBlastHints, SearchDepth};
}

OwnScratch::OwnScratch()
    : view_{clearedPoints_,    rowWalk_,        columnWalk_,       cascadeLevel_, stepLists_,
            colourBlastHints_, lineBlastHints_, squareBlastHints_, searchDepth_}
{
    // Matches the capacity reserved for the process-wide ClearedPoints.
    clearedPoints_.reserve(Board::kSide);
}
