#include "solver/engine.h"
#include "solver/sinkers_above.h"

namespace {

// Every cell a blast selects goes through here. Blasts never clear sinkers and skip empty
// cells; obstacles, locks and underlay-only cells are taken. Only newly marked cells count.
int BlastMark(Board& board, int k, int& underlayCount, int& sinkerCount)
{
    mainType& cell = board[k];
    if (cell.IsEmpty() || cell.sinker) {
        return 0;
    }
    int marked = 0;
    if (!cell.marked) {
        marked = 1;
        underlayCount += cell.underlay ? 1 : 0;
        sinkerCount += SinkersAbove(board, k);
    }
    cell.marked = 1;
    return marked;
}

bool InRowOf(int k, int index)
{
    return k / Board::kSide == index / Board::kSide;
}

bool InColumnOf(int k, int index)
{
    return k % Board::kSide == index % Board::kSide;
}

} // namespace

int Engine::ClearLineOrColour(Board& board, bool byRow, int index, std::uint32_t colour, int& underlayCount,
                              int& sinkerCount)
{
    int marked = 0;
    if (colour != 0) {
        for (int k = 0; k < board.size(); ++k) {
            if (board[k].colour == colour) {
                marked += BlastMark(board, k, underlayCount, sinkerCount);
            }
        }
        return marked;
    }
    // The cells of the line, in index order, straight from its first.
    if (board.size() == 0) {
        return 0;
    }
    const int step = byRow ? 1 : Board::kSide;
    const int first = byRow ? index - index % Board::kSide : index % Board::kSide;
    for (int n = 0, k = first; n < Board::kSide; ++n, k += step) {
        marked += BlastMark(board, k, underlayCount, sinkerCount);
    }
    return marked;
}

int Engine::ClearSquare(Board& board, int centre, int radius, int& underlayCount, int& sinkerCount)
{
    int marked = 0;
    for (int c = centre - Board::kSide * radius; c <= centre + Board::kSide * radius; c += Board::kSide) {
        if (!IsOnBoard(static_cast<std::uint32_t>(c))) {
            continue;
        }
        // Cut at the board's edges: never wrap into a neighbouring row.
        for (int k = c - radius; k <= c + radius; ++k) {
            if (IsOnBoard(static_cast<std::uint32_t>(k)) && IsSameRow(k, c)) {
                marked += BlastMark(board, k, underlayCount, sinkerCount);
            }
        }
    }
    return marked;
}

int Engine::TriggerSpecial(Board& board, int index, int& underlayCount, int& sinkerCount)
{
    const mainType& piece = board[index];
    if (piece.lineBlast) {
        const bool column = piece.blastsColumn != 0;
        const bool row = piece.blastsRow != 0;
        if (column != row) {
            return ClearLineOrColour(board, row, index, 0, underlayCount, sinkerCount);
        }
        // Both lines, in index order (the crossing cell once); or neither.
        int marked = 0;
        for (int k = 0; row && k < board.size(); ++k) {
            if (InColumnOf(k, index) || InRowOf(k, index)) {
                marked += BlastMark(board, k, underlayCount, sinkerCount);
            }
        }
        return marked;
    }
    if (piece.squareBlast) {
        return ClearSquare(board, index, 1, underlayCount, sinkerCount);
    }
    return 0;
}

void Engine::HitNeighbours(Board& board, int index)
{
    const auto hit = [&board](int k) {
        if (board[k].fixedObstacle || board[k].movableObstacle) {
            board[k].marked = 1;
        }
    };
    if (index - 1 >= 0 && IsSameRow(index - 1, index)) {
        hit(index - 1);
    }
    if (index + 1 < Board::kCells && IsSameRow(index + 1, index)) {
        hit(index + 1);
    }
    if (index - Board::kSide >= 0) {
        hit(index - Board::kSide);
    }
    if (index + Board::kSide < Board::kCells) {
        hit(index + Board::kSide);
    }
}

int Engine::CollectBottomSinkers(Board& board)
{
    int collected = 0;
    for (int column = 0; column < Board::kSide; ++column) {
        // A colourBlast, a lock alone or an underlay alone does not occupy a cell here.
        for (int k = column + Board::kSide * (Board::kSide - 1); k >= 0; k -= Board::kSide) {
            mainType& cell = board[k];
            if (cell.colour != 0 || cell.sinker || cell.fixedObstacle || cell.movableObstacle) {
                if (cell.sinker) {
                    ++collected;
                    cell.marked = 1;
                }
                break;
            }
        }
    }
    return collected;
}
