/*
 * Builds the picture the board-reading tests compare against. A grey background is painted first,
 * then each board cell gets its fixture kind's runs of coloured pixels. DescribeCell turns a
 * reading into the same text as each kind's expected string, so a recognised cell compares with
 * the fixture directly. Kinds are dealt out to the cells in turn, and the list is built once and
 * shared.
 */
#include "board_scene.h"

#include "screen/board_reading.h"
#include "solver/board.h"

#include <sstream>

// The result is the colour number, then each set flag in the table's fixed order, separated by
// spaces. For example, colour 3 with lineBlast and blastsRow gives "3 lineBlast blastsRow". That
// order must match the expected strings in FixtureCellKinds.
std::string DescribeCell(const mainType& cell)
{
    std::ostringstream text;
    text << cell.colour;
    // Each flag field becomes a uint8_t, and any nonzero value counts as set.
    const std::pair<std::uint8_t, const char*> flags[] = {
        {cell.locked, "locked"},           {cell.lineBlast, "lineBlast"},
        {cell.blastsRow, "blastsRow"},     {cell.blastsColumn, "blastsColumn"},
        {cell.squareBlast, "squareBlast"}, {cell.underlay, "underlay"},
        {cell.colourBlast, "colourBlast"}, {cell.sinker, "sinker"},
        {cell.fixedObstacle, "fixedObstacle"}, {cell.movableObstacle, "movableObstacle"},
    };
    for (const auto& [set, name] : flags)
        if (set)
            text << ' ' << name;
    return text.str();
}

const std::vector<CellKind>& FixtureCellKinds()
{
    constexpr COLORREF white = 0xFFFFFF;
    // The table is built on first call and reused afterwards. Paints whose third member is true go
    // into the strip beside the cell instead of its box.
    static const std::vector<CellKind> kinds = {
        {{}, "0"},
        {{{0xFFA22D, 310}}, "3"},
        {{{0x0000FF, 431}}, "1"},
        {{{0x0D8BFF, 554}}, "5"},
        {{{0x00EBFD, 302}}, "4"},
        {{{0x01B02E, 426}}, "2"},
        {{{0xFF22DB, 296}}, "6"},
        {{{0x0000FF, 87}, {0x0F0F0F, 60, true}}, "1 locked"},
        {{{0x01B02E, 97}, {0x0F0F0F, 48, true}}, "2 locked"},
        {{{0xFFA22D, 43}, {white, 188}}, "3 lineBlast blastsRow"},
        {{{0xFFA22D, 37}, {white, 188}}, "3 lineBlast blastsRow blastsColumn"},
        {{{0x0000FF, 270}, {white, 188}}, "1 lineBlast blastsColumn"},
        {{{0xFF22DB, 182}, {white, 188}}, "6 lineBlast blastsColumn"},
        {{{0x00C7FD, 246}, {white, 188}}, "4 lineBlast blastsColumn"},
        {{{0xFFA22D, 131}}, "3 squareBlast"},
        {{{0x2CE056, 223}}, "2 squareBlast"},
        {{{0x005CE2, 53}}, "5 underlay"},
        {{{0x00EBFD, 302}, {0xA6A0A1, 175, true}}, "4 underlay"},
        {{{0x0B2B4D, 145}}, "0 colourBlast"},
        {{{0x111080, 215}}, "0 sinker"},
        {{{0x154370, 434}}, "0 fixedObstacle"},
        {{{0x251D1F, 211}, {0xB9B8B9, 26}}, "0 movableObstacle"},
    };
    return kinds;
}

const CellKind& FixtureKindAt(int index)
{
    const auto& kinds = FixtureCellKinds();
    // The index wraps over the 22 kinds; for example, index 25 gives kind 3, the one expected to
    // read "5".
    return kinds[static_cast<std::size_t>(index) % kinds.size()];
}

namespace {

// Fills the first pixels of an inclusive area, row by row, continuing at `next`.
void FillArea(CxImage& picture, RECT area, COLORREF colour, int count, int& next)
{
    // Both area edges are inclusive, hence the + 1. `next` is a running offset, so a later paint
    // of the same area continues where the last stopped. For example, with width 25 and next 30,
    // the pixel lands at left + 5, top + 1.
    const LONG width = area.right - area.left + 1;
    const LONG height = static_cast<LONG>(picture.GetHeight());
    for (int i = 0; i < count; ++i, ++next) {
        const LONG x = area.left + next % width;
        const LONG y = area.top + next / width;
        picture.SetPixelColor(x, height - 1 - y, colour); // the picture's rows run bottom-up
    }
}

} // namespace

void PaintBackground(CxImage& picture, SIZE size)
{
    // The colour is uniform, so the loop needs no bottom-up row flip.
    picture.Create(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), 24, 0);
    for (LONG y = 0; y < size.cy; ++y)
        for (LONG x = 0; x < size.cx; ++x)
            picture.SetPixelColor(x, y, kBoardBackground);
}

void PaintCell(CxImage& picture, POINT centre, const std::vector<CellPaint>& paints)
{
    // Separate offsets let box paints and strip paints fill their own areas independently, each in
    // paint order.
    int boxNext = 0;
    int stripNext = 0;
    for (const CellPaint& paint : paints) {
        if (paint.strip)
            FillArea(picture, EdgeStripBeside(centre), paint.colour, paint.count, stripNext);
        else
            FillArea(picture, CellBoxAround(centre), paint.colour, paint.count, boxNext);
    }
}

void PaintBoardScene(CxImage& picture, SIZE size, POINT anchor)
{
    PaintBackground(picture, size);
    // The row is index / kSide and the column is index % kSide.
    for (int index = 0; index < Board::kCells; ++index)
        PaintCell(picture, CellCentre(anchor, index / Board::kSide, index % Board::kSide), FixtureKindAt(index).paints);
}
