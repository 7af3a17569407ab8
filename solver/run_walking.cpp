#include "solver/engine.h"
#include "solver/sinkers_above.h"

#include <algorithm>

namespace {

// One step of a run walk in either direction. The visiting order is behaviour: start, then
// the cells forward (right or down) near to far, then backward (left or up). `ClearedPoints`
// and the special-cell list follow it, and the hint lists and fired specials follow them.
int Flood(Board& board, int start, bool mark, int& lockCount, int& underlayCount, int& sinkerCount,
          IndexList& specialCells, WalkState& walk, int step)
{
    if (++walk.depth == 0) {
        ClearedPoints.clear();
        walk.visited.clear();
        walk.seedColour = board[start].colour;
    }
    walk.visited.push_back(start);

    int length = 0;
    mainType& cell = board[start];
    if (walk.seedColour != 0 && cell.colour == walk.seedColour) {
        length = 1;
        // A cell marked earlier still belongs to the run but was counted when it was marked.
        if (!cell.marked) {
            lockCount += cell.locked ? 1 : 0;
            underlayCount += cell.underlay ? 1 : 0;
            sinkerCount += SinkersAbove(board, start);
            if (cell.IsSpecial()) {
                specialCells.push_back(start);
            }
        }
        if (mark) {
            ClearedPoints.push_back(POINT{cell.x, cell.y});
            cell.marked = 1;
            Engine::HitNeighbours(board, start);
        }
        // A row walk must stay in start's row; a column walk only within the board.
        const bool rowWalk = step == 1;
        for (const int next : {start + step, start - step}) {
            const bool inLine =
                next >= 0 && next < Board::kCells && (!rowWalk || Engine::IsSameRow(next, start));
            if (inLine && !Engine::IsVisited(walk.visited, next)) {
                length +=
                    Flood(board, next, mark, lockCount, underlayCount, sinkerCount, specialCells, walk, step);
            }
        }
    }
    --walk.depth;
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
    return Flood(board, start, mark, lockCount, underlayCount, sinkerCount, specialCells, ColumnWalk,
                 Board::kSide);
}

int Engine::FindPieceAbove(const Board& board, int index)
{
    // A marked cell, an underlay alone and a lock alone all count as pieces here.
    for (int k = index - Board::kSide; k >= 0; k -= Board::kSide) {
        if (!board[k].IsEmpty()) {
            return k;
        }
    }
    return -1;
}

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
