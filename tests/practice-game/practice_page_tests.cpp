#include "practice_layout.h"
#include "practice_page.h"

#include "screen/board_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Counts as the reader does on a capture: pixels within the tolerance of the colour on every
// channel, in an inclusive area.
int CountOnPage(const PagePicture& page, COLORREF colour, RECT area, int tolerance)
{
    int count = 0;
    for (LONG y = std::max<LONG>(area.top, 0); y <= std::min<LONG>(area.bottom, page.height - 1); ++y)
        for (LONG x = std::max<LONG>(area.left, 0); x <= std::min<LONG>(area.right, page.width - 1); ++x) {
            const COLORREF pixel = ColourOfPixel(page.At(x, y));
            bool match = true;
            for (int shift : {0, 8, 16})
                match = match && std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                                          static_cast<int>(colour >> shift & 0xFF)) <= tolerance;
            count += match;
        }
    return count;
}

Board ReadPage(const PagePicture& page)
{
    return ReadBoardAt(practice_layout::kBoardAnchor, [&](COLORREF colour, RECT area, int tolerance) {
        return CountOnPage(page, colour, area, tolerance);
    });
}

// Every cell reads as a plain piece of the colour the game holds there, and nothing else.
void ExpectReadsAsDealt(const PracticeBoard& board, const PagePicture& page)
{
    const Board read = ReadPage(page);
    ASSERT_EQ(read.size(), 81);
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const mainType& cell = read[index];
        EXPECT_EQ(static_cast<int>(cell.colour), board.ColourAt(index)) << index;
        EXPECT_TRUE(!cell.locked && !cell.lineBlast && !cell.squareBlast && !cell.underlay &&
                    !cell.colourBlast && !cell.sinker && !cell.fixedObstacle && !cell.movableObstacle)
            << "cell " << index << " read with a special";
    }
}

TEST(PracticePage, EveryCellReadsBackAsThePieceTheGameHolds)
{
    for (const std::uint32_t seed : {1u, 2u, 3u, 42u}) {
        const PracticeBoard board(seed);
        ExpectReadsAsDealt(
            board, PaintBoardPage(board, 20, -1, practice_layout::kViewSize, practice_layout::kBoardAnchor));
    }
}

TEST(PracticePage, ASelectionFrameChangesNoReading)
{
    const PracticeBoard board(7);
    for (const int selected : {0, 8, 40, 72, 80})
        ExpectReadsAsDealt(board, PaintBoardPage(board, 5, selected, practice_layout::kViewSize,
                                                 practice_layout::kBoardAnchor));
}

TEST(PracticePage, EachPieceShowsItsColourInExactlyTheReferenceCount)
{
    const PracticeBoard board(4);
    const PagePicture page =
        PaintBoardPage(board, 20, -1, practice_layout::kViewSize, practice_layout::kBoardAnchor);
    for (const int index : {0, 17, 44, 80}) {
        const POINT centre = CellCentre(practice_layout::kBoardAnchor, index / 9, index % 9);
        const int colour = board.ColourAt(index);
        EXPECT_EQ(CountOnPage(page, PieceColour(colour), CellBoxAround(centre), 25), PiecePixels(colour))
            << index;
    }
}

TEST(PracticePage, TheBoardAndTheNumberFitTheView)
{
    const POINT anchor = practice_layout::kBoardAnchor;
    const POINT last = CellCentre(anchor, 8, 8);
    EXPECT_LT(last.x + 35, practice_layout::kViewSize.cx);
    EXPECT_LT(anchor.y + 8, practice_layout::kViewSize.cy); // the 17 x 17 board symbol
    EXPECT_GE(anchor.y - 564, 0);                           // the number's black field
    EXPECT_GE(anchor.x - 8, 0);
}

} // namespace
