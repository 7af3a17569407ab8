// One square of the 9 x 9 board: the piece on it, what belongs to the square itself
// (underlay and screen position) and the simulation's scratch mark.
//
// Flags are bytes holding 0 or 1; every test treats any non-zero value as set. A cell owns
// nothing and copies as plain values, so a board copy is one flat block of memory.
#pragma once

#include <cstdint>

// Fields that move with the piece on a swap or a fall: every field except `underlay`, `x`
// and `y`, which stay with the square.
struct mainType {
    std::uint8_t movableObstacle = 0; // no colour, can be swapped, falls
    std::uint8_t spareFlag5 = 0;      // never set; still counts as content and is compared
    std::uint8_t fixedObstacle = 0;   // no colour, cannot be swapped, does not fall, stops falls
    std::uint8_t blastsColumn = 0;    // with lineBlast: clears its column
    std::uint8_t blastsRow = 0;       // with lineBlast: clears its row
    std::uint8_t spareFlag9 = 0;      // never set; still counts as content
    std::uint8_t marked = 0;          // cleared in the current simulated step
    std::uint8_t locked = 0;          // cannot be swapped, does not fall; clearing removes the lock only
    std::uint8_t sinker = 0;          // must be brought to the bottom; blasts never clear it
    std::uint8_t colourBlast = 0;     // colourless special made by a run of 5 or more
    std::uint32_t colour = 0;         // 0 = none, 1 to 6 = the piece colours; compared for equality only
    std::uint8_t underlay = 0;        // a layer that belongs to the square
    std::uint8_t squareBlast = 0;     // special made at the crossing of an L, T or + match
    std::uint8_t lineBlast = 0;       // special made by a run of exactly 4
    std::int32_t x = -1;              // square centre in game-window coordinates; -1 = not read
    std::int32_t y = -1;

    // Inline: the walks ask these for every cell of every simulated step.
    [[nodiscard]] bool IsSwappable() const
    {
        return !locked && (sinker || colour != 0 || colourBlast || movableObstacle);
    }
    [[nodiscard]] bool IsColouredOrSinker() const { return colour != 0 || sinker; }
    // blastsRow, blastsColumn, x and y are not content; an underlay or a lock alone is.
    // One test of all fields together, without a branch per field.
    [[nodiscard]] bool IsEmpty() const
    {
        return (movableObstacle | spareFlag5 | fixedObstacle | spareFlag9 | marked | locked | sinker |
                colourBlast | underlay | squareBlast | lineBlast | colour) == 0;
    }
    [[nodiscard]] bool IsSpecial() const { return lineBlast || colourBlast || squareBlast; }
};
