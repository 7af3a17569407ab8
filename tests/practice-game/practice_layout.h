// Where the practice game draws its screens, in page-view coordinates (the view is the
// browser's page area). The board and its number are measured from the board symbol's centre,
// a pop-up's words and button from its template's centre, as the game that the assistant reads
// lays them out; the offsets are those of that game, not taken from the assistant's code.
#pragma once

#include "imaging/win_types.h"

namespace practice_layout {

// The page view at the size the screen reader brings a browser's view to.
inline constexpr SIZE kViewSize{848, 600};
// The browser's home button in the page's top-right corner, from the view's right edge: the
// reader measures the view by it.
inline constexpr POINT kHouseIconFromTopRight{-30, 120};
// Height of the browser-like toolbar above the page view, and its reload button (exclusive
// right and bottom, in the toolbar): a press reloads the page with a new board.
inline constexpr int kToolbarHeight = 40;
inline constexpr RECT kReloadButton{8, 8, 32, 32};

// Centre of the board symbol: the anchor of the cells, the moves-left number and the board's
// end-game button.
inline constexpr POINT kBoardAnchor{40, 585};

// The cell in `row` and `column` (0 to 8, row 0 at the top) has its centre 122 + 71 x column
// right of the anchor and 533 - 63 x row above it.
[[nodiscard]] constexpr POINT CellCentre(POINT anchor, int row, int column)
{
    return {anchor.x + 122 + 71 * column, anchor.y - 533 + 63 * row};
}
// Each cell owns the 71 x 63 square round its centre: this many pixels left and above.
inline constexpr int kCellHalfWidth = 35;
inline constexpr int kCellHalfHeight = 31;
// The pixels of a cell that the game's look is counted in (inclusive, from the centre): the
// 25 x 25 box round the centre, and a 7 x 49 strip near the right edge.
inline constexpr RECT kCellBox{-12, -12, 12, 12};
inline constexpr RECT kCellStrip{27, -25, 33, 23};

// The moves-left number, from the anchor (inclusive): where the number is read.
inline constexpr RECT kMovesLeftArea{-1, -561, 63, -538};
// The board's own end-game button, from the anchor (inclusive), and where its red bar stands.
inline constexpr RECT kBoardEndGameButton{355, -148, 489, -111};
inline constexpr POINT kBoardEndGameBar{365, -130};

} // namespace practice_layout
