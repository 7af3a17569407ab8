#include "practice_page.h"

#include "practice_layout.h"
#include "screen/board_reading.h"
#include "screen/glyph_table.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr COLORREF kPageBackground = 0x3C2814; // dark blue: near no colour the reader counts
constexpr COLORREF kSquareLight = 0x461E28;    // the board's checker
constexpr COLORREF kSquareDark = 0x552632;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kDigitColour = 0xFEFEFE;

struct PieceLook {
    COLORREF colour;
    int pixels;
};
// Each colour's reference colour and plain-piece count of the board reading.
constexpr PieceLook kPieces[PracticeBoard::kColours] = {
    {0x0000FF, 431}, {0x01B02E, 426}, {0xFFA22D, 310}, {0x00EBFD, 302}, {0x0D8BFF, 554}, {0xFF22DB, 296},
};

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

// Fills the rectangle (exclusive right and bottom), clipped to the page.
void Fill(PagePicture& page, RECT rect, COLORREF colour)
{
    const std::uint32_t pixel = PixelOf(colour);
    for (LONG y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, page.height); ++y)
        for (LONG x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, page.width); ++x)
            page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                        static_cast<std::size_t>(x)] = pixel;
}

// A round piece of exactly `pixels` pixels in the cell's box: the box's pixels nearest the
// centre, so the reader's count in that box is exact.
void PaintPiece(PagePicture& page, POINT centre, PieceLook look)
{
    const RECT box = CellBoxAround(centre);
    std::vector<POINT> points;
    for (LONG y = box.top; y <= box.bottom; ++y)
        for (LONG x = box.left; x <= box.right; ++x)
            points.push_back({x, y});
    auto distance = [centre](POINT p) {
        return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](POINT a, POINT b) { return distance(a) < distance(b); });
    for (int i = 0; i < look.pixels && i < static_cast<int>(points.size()); ++i) {
        const POINT p = points[static_cast<std::size_t>(i)];
        Fill(page, {p.x, p.y, p.x + 1, p.y + 1}, look.colour);
    }
}

// A frame one pixel wide just inside the cell's square, clear of the areas the reader counts.
void PaintSelection(PagePicture& page, POINT centre)
{
    const RECT outer{centre.x - 34, centre.y - 30, centre.x + 35, centre.y + 31};
    Fill(page, {outer.left, outer.top, outer.right, outer.top + 1}, kWhite);
    Fill(page, {outer.left, outer.bottom - 1, outer.right, outer.bottom}, kWhite);
    Fill(page, {outer.left, outer.top, outer.left + 1, outer.bottom}, kWhite);
    Fill(page, {outer.right - 1, outer.top, outer.right, outer.bottom}, kWhite);
}

// The picture of the first entry of `section` for `character`, as rows of '#' (ink) and '.'.
std::vector<std::string> GlyphRows(int section, char character)
{
    const std::span<const std::int32_t> table = BuiltInGlyphTable();
    std::size_t i = 0;
    while (i + 2 < table.size()) {
        const bool wanted = table[i] == section;
        i += GlyphSectionHeaderWords;
        while (i < table.size() && table[i] != GlyphSectionEndMark) {
            std::vector<std::string> rows;
            std::string row;
            bool ink = false;
            for (; table[i] >= 0; ++i) {
                if (table[i] == 0) {
                    rows.push_back(row);
                    row.clear();
                    ink = false;
                    continue;
                }
                row.append(static_cast<std::size_t>(table[i]), ink ? '#' : '.');
                ink = !ink;
            }
            if (wanted && CharacterOfCode(table[i]) == character)
                return rows;
            ++i;
        }
        ++i;
    }
    return {};
}

// Draws `text` in the lettering of `section` with its bottom row on `bottomLeft.y`; each
// glyph's left border column lies on the previous glyph's right one, so neighbours stand one
// background column apart, as the reader separates them.
void PaintWord(PagePicture& page, int section, const std::string& text, POINT bottomLeft, COLORREF colour)
{
    LONG left = bottomLeft.x;
    for (const char character : text) {
        const std::vector<std::string> rows = GlyphRows(section, character);
        if (rows.empty())
            continue;
        const LONG top = bottomLeft.y - static_cast<LONG>(rows.size()) + 1;
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] == '#')
                    Fill(page,
                         {left + static_cast<LONG>(x), top + static_cast<LONG>(y),
                          left + static_cast<LONG>(x) + 1, top + static_cast<LONG>(y) + 1},
                         colour);
        left += static_cast<LONG>(rows[0].size()) - 1;
    }
}

} // namespace

COLORREF ColourOfPixel(std::uint32_t pixel)
{
    return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

COLORREF PieceColour(int colour)
{
    return kPieces[colour - 1].colour;
}

int PiecePixels(int colour)
{
    return kPieces[colour - 1].pixels;
}

PagePicture PaintBoardPage(const PracticeBoard& board, int movesLeft, int selected, SIZE size, POINT anchor)
{
    PagePicture page = Blank(size, kPageBackground);
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const int row = index / PracticeBoard::kSide;
        const int column = index % PracticeBoard::kSide;
        const POINT centre = CellCentre(anchor, row, column);
        Fill(page, {centre.x - 35, centre.y - 31, centre.x + 36, centre.y + 32},
             (row + column) % 2 == 0 ? kSquareLight : kSquareDark);
    }
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const POINT centre = CellCentre(anchor, index / PracticeBoard::kSide, index % PracticeBoard::kSide);
        const int colour = board.ColourAt(index);
        if (colour >= 1 && colour <= PracticeBoard::kColours)
            PaintPiece(page, centre, kPieces[colour - 1]);
        if (index == selected)
            PaintSelection(page, centre);
    }
    // The moves-left number on black, inside the area the reader reads it from.
    Fill(page, {anchor.x - 4, anchor.y - 564, anchor.x + 70, anchor.y - 534}, kBlack);
    PaintWord(page, GlyphSectionDigits, std::to_string(movesLeft), {anchor.x + 1, anchor.y - 541},
              kDigitColour);
    return page;
}

PagePicture PaintEndPage(SIZE size, POINT mark)
{
    PagePicture page = Blank(size, kPageBackground);
    const RECT& button = practice_layout::kNextButtonFromMark;
    Fill(page, {mark.x + button.left, mark.y + button.top, mark.x + button.right, mark.y + button.bottom},
         kBlack);
    PaintWord(page, GlyphSectionNext, "nxt", {mark.x + 20, mark.y + 7}, kWhite);
    return page;
}
