// The number of sinkers in the cells above index in its column; a counted cell adds this to
// the sinker count, because clearing it brings each of them one step nearer the bottom.
#pragma once

#include "solver/board.h"

[[nodiscard]] inline int SinkersAbove(const Board& board, int index)
{
    int sinkers = 0;
    for (int k = index - Board::kSide; k >= 0; k -= Board::kSide) {
        if (board[k].sinker) {
            ++sinkers;
        }
    }
    return sinkers;
}
