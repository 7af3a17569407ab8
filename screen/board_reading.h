// Board reading: the 81 cells of the board screen from pixel-colour counts around each cell.
//
// Portable core: the decision "counts in, cell out" and the board geometry. The counts come
// from a caller-supplied counter, so the same reading runs on the game window's capture (the
// GameScreen form) and on plain pictures (tests, tools). Window coordinates throughout; areas
// are inclusive rectangles {left, top, right, bottom}; colours COLORREF 0x00BBGGRR.
#pragma once

#include "imaging/win_types.h"
#include "solver/board.h"

#include <functional>

// Pixels of `colour` within `tolerance` per channel in an inclusive window area.
using AreaColourCounter = std::function<int(COLORREF colour, RECT area, int tolerance)>;

// Centre of the cell in `row` and `column` (0 to 8, row 0 at the top) from the anchor of the
// board screen: cells are 71 pixels apart across and 63 down.
[[nodiscard]] POINT CellCentre(POINT anchor, int row, int column);
// 25 x 25 pixels centred on the cell: where the piece's colours are counted.
[[nodiscard]] RECT CellBoxAround(POINT centre);
// 7 x 49 pixels near the cell's right edge: where a lock's dark border and the underlay's
// rim show.
[[nodiscard]] RECT EdgeStripBeside(POINT centre);

// One cell read from its counts; `x` and `y` are the centre. Counts are taken lazily, in the
// order of the tests, so a cell costs only the counts its tests reach.
[[nodiscard]] mainType ReadCellAt(POINT centre, const AreaColourCounter& count);
// The 81 cells of the board whose anchor is `anchor`, in index order (empty ones included).
[[nodiscard]] Board ReadBoardAt(POINT anchor, const AreaColourCounter& count);

// The number of cells that are not empty; 0 for a board without cells.
[[nodiscard]] int CountKnownCells(const Board& board);
