// How the practice game draws a cell: each kind of content has looks made of pixel colours
// in the two areas of the cell that the assistant counts (the box round the centre and the
// strip near the right edge). The colours and the bands of counts within which each look
// varies are those of the game the assistant reads; a look's counts are drawn from a seed, so
// the same cell is drawn the same way until the board changes, and differently across boards.
#pragma once

#include "imaging/win_types.h"
#include "solver/board.h"

#include <cstdint>
#include <vector>

enum class CellArea { Box, Strip };

// How a paint's pixels lie in its area: each paint takes the first pixels of its order that
// no earlier paint of the cell took, so a second disc paint makes a ring round the first.
enum class Arrangement {
    Disc,           // nearest the centre first: a round piece
    RowStripes,     // two-row stripes across first: a piece that clears its row
    ColumnStripes,  // two-column stripes down first: a piece that clears its column
    Square,         // square rings from the centre: a square piece, a block
    Bars,           // short bars across the strip: the bars of a lock
    RowsFromBottom, // the strip filled from its bottom: the rim of an underlay
};

struct CellPaint {
    COLORREF colour = 0;
    int count = 0;
    CellArea area = CellArea::Box;
    Arrangement arrangement = Arrangement::Disc;
};

// The cell as its drawing shows it: an underlay or a lock under a piece without colour cannot
// be seen (the piece covers it), and the simulation's scratch mark is never drawn.
[[nodiscard]] mainType ShownCell(const mainType& cell);
[[nodiscard]] Board ShownBoard(const Board& board);

// The paints of one look of the cell's shown content, chosen and counted from `seed`; empty
// for an empty cell.
[[nodiscard]] std::vector<CellPaint> CellLook(const mainType& cell, std::uint32_t seed);

// The pixels of `area`, as offsets from the cell's centre, in the order `arrangement` takes
// them.
[[nodiscard]] const std::vector<POINT>& ArrangementOrder(CellArea area, Arrangement arrangement);
