/*
 * Row and column run walks share one Flood helper. It runs a RunWalk over the process-wide
 * ClearedPoints, using the row's or the column's WalkState, and adds that walk's counts to the
 * caller's counters. FindRunEnd and IsInSameRun only read colours and mark nothing. Like the walk,
 * they treat colour 0 as an ordinary colour.
 */
#include "solver/engine.h"
#include "solver/run_walk.h"

#include <algorithm>

namespace {

int Flood(Board& board, int start, bool mark, int& lockCount, int& underlayCount, int& sinkerCount,
          IndexList& specialCells, WalkState& state, int step)
{
    // Counts start at zero for each walk and are added with +=, so a caller can sum several walks
    // into one set of counters.
    RunCounts counts;
    // Run clears ClearedPoints on entry, so afterwards it holds only this walk's marked cells.
    const int length = RunWalk(board, state, ClearedPoints, mark, &counts, &specialCells).Run(start, step);
    lockCount += counts.locks;
    underlayCount += counts.underlays;
    sinkerCount += counts.sinkers;
    return length;
}

} // namespace

int Engine::FloodRow(Board& board, int start, bool mark, int& lockCount, int& underlayCount, int& sinkerCount,
                     IndexList& specialCells)
{
    return Flood(board, start, mark, lockCount, underlayCount, sinkerCount, specialCells, RowWalk, 1);
}

int Engine::FloodColumn(Board& board, int start, bool mark, int& lockCount, int& underlayCount,
                        int& sinkerCount, IndexList& specialCells)
{
    // A step of Board::kSide moves one row down, so the walk stays in start's column.
    return Flood(board, start, mark, lockCount, underlayCount, sinkerCount, specialCells, ColumnWalk,
                 Board::kSide);
}

// Walks right while the next cell is in the same row and has the same colour. Example: cells 3 to
// 5 share a colour and 6 differs, so index 3 returns 5.
int Engine::FindRunEnd(const Board& board, int index)
{
    while (index + 1 < Board::kCells && IsSameRow(index + 1, index) &&
           board[index + 1].colour == board[index].colour) {
        ++index;
    }
    return index;
}

bool Engine::IsInSameRun(const Board& board, int start, int target, bool column)
{
    if (target == start) {
        return true;
    }
    // Walks outward from start, forward first and then backward, and stops at the first cell whose
    // colour differs from its neighbour nearer start.
    if (!column) {
        for (int n = start + 1;
             n < Board::kCells && IsSameRow(n, start) && board[n].colour == board[n - 1].colour; ++n) {
            if (n == target) {
                return true;
            }
        }
        // Never reads a cell before index 0: IsSameRow alone would accept -1 as row 0.
        for (int n = start - 1; n >= 0 && IsSameRow(n, start) && board[n].colour == board[n + 1].colour;
             --n) {
            if (n == target) {
                return true;
            }
        }
        return false;
    }
    // No row test is needed here because a step of kSide never leaves the column. The forward
    // bound is the board's cell count, not kCells.
    for (int n = start + Board::kSide; n < board.size() && board[n].colour == board[n - Board::kSide].colour;
         n += Board::kSide) {
        if (n == target) {
            return true;
        }
    }
    for (int n = start - Board::kSide; n >= 0 && board[n].colour == board[n + Board::kSide].colour;
         n -= Board::kSide) {
        if (n == target) {
            return true;
        }
    }
    return false;
}

bool Engine::IsVisited(const IndexList& list, int index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}
