// Fuzz target: the board-reading decision table with any counts.
//
// Input: the anchor of the board screen (any window coordinates the program can capture) and
// then the counts that the table asks for, in the order it asks; once the input runs out
// every count is 0. A count is any number a pixel counter can give: 0 or more.
// Properties, besides no crash, leak or undefined behaviour:
//   - every count is asked for the cell's own box or edge strip, with a tolerance of 0 to 255;
//   - a cell read holds its centre, a colour code 0 to 6 and flags of 0 or 1;
//   - a colour blast has no colour; a line piece clears its row, its column or both.
#include "fuzz/fuzz_check.h"
#include "screen/board_reading.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// Window coordinates travel as signed 16-bit values; the board lies inside the window.
constexpr int kCoordinateMax = 32767;

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The index of the cell centred on `centre`, or -1.
int CellAt(POINT anchor, POINT centre)
{
    const int dx = centre.x - anchor.x - 122;
    const int dy = centre.y - anchor.y + 533;
    if (dx < 0 || dy < 0 || dx % 71 != 0 || dy % 63 != 0 || dx / 71 >= Board::kSide ||
        dy / 63 >= Board::kSide) {
        return -1;
    }
    return dy / 63 * Board::kSide + dx / 71;
}

// The index of the cell whose box or edge strip the area is, or -1.
int CellOfArea(POINT anchor, const RECT& area)
{
    // The box is centred on the cell; the strip starts 27 right of and 25 above the centre.
    for (const POINT centre : {POINT{area.left + 12, area.top + 12}, POINT{area.left - 27, area.top + 25}}) {
        const int cell = CellAt(anchor, centre);
        if (cell >= 0 && (SameRect(area, CellBoxAround(centre)) || SameRect(area, EdgeStripBeside(centre)))) {
            return cell;
        }
    }
    return -1;
}

void CheckCell(const mainType& cell, POINT centre)
{
    Require(cell.x == centre.x && cell.y == centre.y, "a cell holds its centre");
    Require(cell.colour <= 6, "a colour code is 0 to 6");
    for (const std::uint8_t flag :
         {cell.movableObstacle, cell.spareFlag5, cell.fixedObstacle, cell.blastsColumn, cell.blastsRow,
          cell.spareFlag9, cell.marked, cell.locked, cell.sinker, cell.colourBlast, cell.underlay,
          cell.squareBlast, cell.lineBlast}) {
        Require(flag <= 1, "a flag is 0 or 1");
    }
    Require(!cell.spareFlag5 && !cell.spareFlag9 && !cell.marked,
            "reading never sets the spare flags or the mark");
    Require(!cell.colourBlast || cell.colour == 0, "a colour blast has no colour");
    Require(!cell.lineBlast || cell.blastsRow || cell.blastsColumn, "a line piece clears a row or a column");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    // The board's cells lie 122 to 690 pixels right of the anchor and 533 to 29 above it.
    const POINT anchor{bytes.ConsumeIntegralInRange(0, kCoordinateMax - 690),
                       bytes.ConsumeIntegralInRange(533, kCoordinateMax)};
    int lastCell = 0;
    const AreaColourCounter count = [&](COLORREF, RECT area, int tolerance) {
        const int cell = CellOfArea(anchor, area);
        Require(cell >= 0, "counts are taken in a cell's box or edge strip");
        Require(cell >= lastCell, "cells are read in index order");
        lastCell = cell;
        Require(tolerance >= 0 && tolerance <= 255, "a tolerance is 0 to 255");
        return bytes.ConsumeIntegralInRange(0, std::numeric_limits<int>::max());
    };

    // One cell on its own, then the whole board from the counts that follow.
    const POINT centre = CellCentre(anchor, 0, 0);
    CheckCell(ReadCellAt(centre, count), centre);
    lastCell = 0;
    const Board board = ReadBoardAt(anchor, count);
    Require(board.size() == Board::kCells, "a board read has 81 cells");
    for (int k = 0; k < Board::kCells; ++k) {
        CheckCell(board[k], CellCentre(anchor, k / Board::kSide, k % Board::kSide));
    }
    return 0;
}
