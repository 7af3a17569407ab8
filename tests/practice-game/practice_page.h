// The practice game's page drawn into a plain picture: the board screen (cells painted with
// the colour counts the board reading recognises, the moves-left number in our digit
// lettering) and the end screen's "Next" button. The template marks are pasted by the window
// on top, from the program's bitmap resources.
#pragma once

#include "practice_board.h"

#include "imaging/win_types.h"

#include <cstdint>
#include <vector>

// 32-bit pixels 0x00RRGGBB, rows top-down: the layout of a top-down 32-bit DIB.
struct PagePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] std::uint32_t At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The COLORREF (0x00BBGGRR) a page pixel shows.
[[nodiscard]] COLORREF ColourOfPixel(std::uint32_t pixel);

// The reference colour the board reading counts for piece colour 1 to 6, and how many pixels
// of it a plain piece shows in the 25 x 25 box round the cell's centre.
[[nodiscard]] COLORREF PieceColour(int colour);
[[nodiscard]] int PiecePixels(int colour);

// The board with each cell at the reading's geometry from `anchor`, the moves-left number
// left of the top row and, when `selected` is a cell index, a frame round that cell.
[[nodiscard]] PagePicture PaintBoardPage(const PracticeBoard& board, int movesLeft, int selected, SIZE size,
                                         POINT anchor);
// The end screen: plain background and the black "Next" button right of `mark`.
[[nodiscard]] PagePicture PaintEndPage(SIZE size, POINT mark);
