#include "practice_page.h"

#include "practice_layout.h"
#include "resources/template_ids.h"
#include "screen/glyph_table.h"
#include "tests/screen/glyph_art.h"

#include <algorithm>
#include <string>

namespace {

constexpr COLORREF kPageBackground = 0x3C2814; // dark blue: near no colour the reader counts
constexpr COLORREF kSquareLight = 0x461E28;    // the board's checker
constexpr COLORREF kSquareDark = 0x552632;
constexpr COLORREF kPanel = 0x6E2D46;      // a pop-up's panel
constexpr COLORREF kButtonFace = 0x8C5A3C; // the face of a pop-up's button
constexpr COLORREF kOrange = 0x0096FF;     // the marker's orange mark
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kDigitColour = 0xFEFEFE;
// How far a pop-up's panel reaches beyond its pieces.
constexpr LONG kPanelMargin = 14;

std::uint32_t PixelOf(COLORREF colour)
{
    return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

PagePicture Blank(SIZE size, COLORREF colour)
{
    PagePicture page{size.cx, size.cy, {}};
    page.pixels.assign(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy),
                       PixelOf(colour));
    return page;
}

void Put(PagePicture& page, LONG x, LONG y, COLORREF colour)
{
    if (x >= 0 && y >= 0 && x < page.width && y < page.height)
        page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                    static_cast<std::size_t>(x)] = PixelOf(colour);
}

// Fills the rectangle, right and bottom included, clipped to the page.
void Fill(PagePicture& page, RECT rect, COLORREF colour)
{
    for (LONG y = rect.top; y <= rect.bottom; ++y)
        for (LONG x = rect.left; x <= rect.right; ++x)
            Put(page, x, y, colour);
}

RECT Offset(RECT rect, POINT by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

RECT Union(RECT a, RECT b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Sets `drawn` in the lettering of `section` on black in `area` (inclusive): the glyphs stand
// on one baseline two rows above the area's bottom (its last row is not read), from two
// columns in, each glyph's left border column on the previous glyph's right one.
void PaintWords(PagePicture& page, int section, std::string_view drawn, RECT area, COLORREF colour)
{
    Fill(page, area, kBlack);
    const LONG baseline = area.bottom - 2;
    LONG left = area.left + 2;
    for (const GlyphArt& glyph : WordGlyphs(section, drawn)) {
        const LONG top = baseline - static_cast<LONG>(glyph.size()) + 1;
        for (std::size_t row = 0; row < glyph.size(); ++row)
            for (std::size_t column = 0; column < glyph[row].size(); ++column)
                if (glyph[row][column] == '#')
                    Put(page, left + static_cast<LONG>(column), top + static_cast<LONG>(row), colour);
        left += static_cast<LONG>(glyph[0].size()) - 1;
    }
}

// A frame one pixel wide just inside the cell's square, clear of the areas the reader counts.
void PaintSelection(PagePicture& page, POINT centre)
{
    const RECT outer{centre.x - 34, centre.y - 30, centre.x + 34, centre.y + 30};
    Fill(page, {outer.left, outer.top, outer.right, outer.top}, kWhite);
    Fill(page, {outer.left, outer.bottom, outer.right, outer.bottom}, kWhite);
    Fill(page, {outer.left, outer.top, outer.left, outer.bottom}, kWhite);
    Fill(page, {outer.right, outer.top, outer.right, outer.bottom}, kWhite);
}

// Where a cell's look differs from every other cell's, board after board.
std::uint32_t CellLookSeed(std::uint32_t lookSeed, int index)
{
    return lookSeed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u;
}

TemplatePaste HouseIcon(SIZE size)
{
    return {IDB_HOUSE_ICON,
            {size.cx + practice_layout::kHouseIconFromTopRight.x, practice_layout::kHouseIconFromTopRight.y}};
}

POINT Centre(RECT rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace

COLORREF ColourOfPixel(std::uint32_t pixel)
{
    return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

void PaintCell(PagePicture& page, POINT centre, const std::vector<CellPaint>& paints)
{
    using practice_layout::kCellHalfHeight;
    using practice_layout::kCellHalfWidth;
    // Which pixels of the cell's square a paint has taken, by offset from the centre.
    std::vector<bool> taken(static_cast<std::size_t>((2 * kCellHalfWidth + 1) * (2 * kCellHalfHeight + 1)));
    for (const CellPaint& paint : paints) {
        int left = paint.count;
        for (const POINT offset : ArrangementOrder(paint.area, paint.arrangement)) {
            if (left == 0)
                break;
            const auto slot = static_cast<std::size_t>(
                (offset.y + kCellHalfHeight) * (2 * kCellHalfWidth + 1) + offset.x + kCellHalfWidth);
            if (taken[slot])
                continue;
            taken[slot] = true;
            Put(page, centre.x + offset.x, centre.y + offset.y, paint.colour);
            --left;
        }
    }
}

PagePicture PaintSquare(const mainType& cell, std::uint32_t lookSeed)
{
    using namespace practice_layout;
    PagePicture page = Blank({2 * kSquarePictureCentre.x, 2 * kSquarePictureCentre.y}, kPageBackground);
    const POINT centre = kSquarePictureCentre;
    Fill(page,
         {centre.x - kCellHalfWidth, centre.y - kCellHalfHeight, centre.x + kCellHalfWidth,
          centre.y + kCellHalfHeight},
         kSquareLight);
    PaintCell(page, centre, CellLook(cell, lookSeed));
    return page;
}

ScreenPicture PaintBoardScreen(const PracticeBoard& board, int movesLeft, int selected, bool endGameButton,
                               std::uint32_t lookSeed, SIZE size)
{
    using namespace practice_layout;
    ScreenPicture screen{Blank(size, kPageBackground), {}};
    PagePicture& page = screen.page;
    const POINT anchor = kBoardAnchor;
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        if (board.IsHole(index))
            continue; // outside the level's shape: the page shows through
        const int row = index / PracticeBoard::kSide;
        const int column = index % PracticeBoard::kSide;
        const POINT centre = CellCentre(anchor, row, column);
        Fill(page,
             {centre.x - kCellHalfWidth, centre.y - kCellHalfHeight, centre.x + kCellHalfWidth,
              centre.y + kCellHalfHeight},
             (row + column) % 2 == 0 ? kSquareLight : kSquareDark);
        PaintCell(page, centre, CellLook(board.CellAt(index), CellLookSeed(lookSeed, index)));
        if (index == selected)
            PaintSelection(page, centre);
    }
    // The moves-left number on black, inside the area it is read from.
    const RECT number = Offset(kMovesLeftArea, anchor);
    Fill(page, {number.left - 3, number.top - 3, number.right + 6, number.bottom + 4}, kBlack);
    PaintWords(page, GlyphSectionDigits, std::to_string(movesLeft), number, kDigitColour);
    if (endGameButton) {
        // The same bar and words as the end-game pop-up, on a button over the board.
        const PopUpWords& words = *FindPopUpLayout(PracticeScreen::EndGame)->words;
        const POINT bar{anchor.x + kBoardEndGameBar.x, anchor.y + kBoardEndGameBar.y};
        Fill(page, Offset(kBoardEndGameButton, anchor), kBlack);
        PaintWords(page, words.section, words.wordings.front(), Offset(words.fromHit, bar), words.colour);
        screen.templates.push_back({IDB_END_GAME_BAR, bar});
    }
    screen.templates.push_back({IDB_BOARD_SYMBOL, anchor});
    screen.templates.push_back(HouseIcon(size));
    return screen;
}

ScreenPicture PaintPopUpScreen(const PopUpLayout& layout, std::size_t templateVariant,
                               std::size_t wordingVariant, SIZE size)
{
    ScreenPicture screen{Blank(size, kPageBackground), {}};
    PagePicture& page = screen.page;
    const POINT hit = layout.hit;
    RECT panel{hit.x - 20, hit.y - 20, hit.x + 20, hit.y + 20};
    const bool hasButton = layout.buttonFromHit.right >= layout.buttonFromHit.left;
    const RECT button = Offset(layout.buttonFromHit, hit);
    if (hasButton)
        panel = Union(panel, button);
    if (layout.words)
        panel = Union(panel, Offset(layout.words->fromHit, hit));
    Fill(page,
         {panel.left - kPanelMargin, panel.top - kPanelMargin, panel.right + kPanelMargin,
          panel.bottom + kPanelMargin},
         kPanel);
    if (hasButton)
        Fill(page, button, kButtonFace);
    if (layout.words) {
        const PopUpWords& words = *layout.words;
        PaintWords(page, words.section, words.wordings[wordingVariant % words.wordings.size()],
                   Offset(words.fromHit, hit), words.colour);
    }
    if (layout.orangeBeside)
        Fill(page, {hit.x + 21, hit.y + 14, hit.x + 28, hit.y + 20}, kOrange);
    screen.templates.push_back({layout.templates[templateVariant % layout.templates.size()], hit});
    if (!layout.buttons.empty())
        screen.templates.push_back({layout.buttons[templateVariant % layout.buttons.size()], Centre(button)});
    screen.templates.push_back(HouseIcon(size));
    return screen;
}
