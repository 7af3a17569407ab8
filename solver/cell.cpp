/*
 * Cell tests. A locked piece is never swappable. IsEmpty turns false once any content flag, the
 * mark or a colour is set.
 */
#include "solver/cell.h"

bool mainType::IsSwappable() const
{
    if (locked) {
        return false;
    }
    return sinker || colour != 0 || colourBlast || movableObstacle;
}

bool mainType::IsColouredOrSinker() const
{
    return colour != 0 || sinker;
}

bool mainType::IsEmpty() const
{
    return !movableObstacle && !spareFlag5 && !fixedObstacle && !spareFlag9 && !marked && !locked &&
           !sinker && !colourBlast && !underlay && !squareBlast && !lineBlast && colour == 0;
}

bool mainType::IsSpecial() const
{
    return lineBlast || colourBlast || squareBlast;
}
