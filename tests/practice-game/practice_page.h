// The practice game's page drawn into a plain picture: the board screen (cells in their looks,
// the moves-left number in our digit lettering, the end-game button after the last move) and
// the pop-up screens (panels, words in our lettering, button faces). The template pictures are
// pasted by the window on top, from the program's bitmap resources: the page lists them.
#pragma once

#include "practice_board.h"
#include "practice_cells.h"
#include "practice_screens.h"

#include "imaging/win_types.h"

#include <cstdint>
#include <string_view>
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

// A template resource pasted with its centre on a page point.
struct TemplatePaste {
    WORD id = 0;
    POINT centre{};
};

struct ScreenPicture {
    PagePicture page;
    std::vector<TemplatePaste> templates; // pasted in order, over the page
};

// Draws the cell's paints round `centre`: each takes the first free pixels of its order.
void PaintCell(PagePicture& page, POINT centre, const std::vector<CellPaint>& paints);

// One square of the board alone, holding `cell` in the look of `lookSeed`, with its centre at
// kSquarePictureCentre: for looking at one look at a time.
inline constexpr POINT kSquarePictureCentre{40, 35};
[[nodiscard]] PagePicture PaintSquare(const mainType& cell, std::uint32_t lookSeed);

// The board screen: each square of the level's shape with its content in a look chosen from
// `lookSeed` and the square's index, the moves-left number, a frame round `selected` (a cell
// index, or -1), and with `endGameButton` the board's end-game button.
[[nodiscard]] ScreenPicture PaintBoardScreen(const PracticeBoard& board, int movesLeft, int selected,
                                             bool endGameButton, std::uint32_t lookSeed, SIZE size);
// A pop-up screen with its `templateVariant`-th template and `wordingVariant`-th wording.
[[nodiscard]] ScreenPicture PaintPopUpScreen(const PopUpLayout& layout, std::size_t templateVariant,
                                             std::size_t wordingVariant, SIZE size);
