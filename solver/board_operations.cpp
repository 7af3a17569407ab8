/*
 * Engine helpers that test, swap and compare boards without simulating anything. Swapping keeps
 * each square's position and underlay. Comparison checks field by field.
 */
#include "imaging/geometry.h"
#include "solver/engine.h"

bool Engine::HasColourAt(std::uint32_t index, std::uint32_t colour, const Board& board)
{
    if (colour == 0 || !IsOnBoard(index)) {
        return false;
    }
    return board[static_cast<int>(index)].colour == colour;
}

bool Engine::SwapCells(Board& board, int a, int b)
{
    const mainType copyA = board[a];
    const mainType copyB = board[b];
    board[a] = copyB;
    board[b] = copyA;
    // The underlay and the screen position belong to the square, not the piece.
    board[a].x = copyA.x;
    board[a].y = copyA.y;
    board[a].underlay = copyA.underlay;
    board[b].x = copyB.x;
    board[b].y = copyB.y;
    board[b].underlay = copyB.underlay;
    return true;
}

bool Engine::BoardsDiffer(const Board& a, const Board& b)
{
    // Boards of different sizes, such as an unread and a full board, always differ.
    if (a.size() != b.size()) {
        return true;
    }
    for (int i = 0; i < a.size(); ++i) {
        const mainType& p = a[i];
        const mainType& q = b[i];
        // A difference only in marked, locked, sinker, colourBlast, blastsRow, blastsColumn or
        // spareFlag9 goes unseen.
        if (!PointsEqual(POINT{p.x, p.y}, POINT{q.x, q.y}) || p.colour != q.colour ||
            p.lineBlast != q.lineBlast || p.squareBlast != q.squareBlast || p.underlay != q.underlay ||
            p.fixedObstacle != q.fixedObstacle || p.spareFlag5 != q.spareFlag5 ||
            p.movableObstacle != q.movableObstacle) {
            return true;
        }
    }
    return false;
}
