// Board-screen fixture: cells painted with the pixel counts that the board reading expects of
// each kind of cell, so a reading of the picture (natively or through a real window) can be
// compared with what each cell is meant to be.
#pragma once

#include "imaging/image.h"
#include "solver/cell.h"

#include <string>
#include <vector>

// `count` pixels of `colour`, in the cell's box (25 x 25 round the centre) or in the strip
// beside its right edge (7 x 49). Paints of one area fill it row by row, one after another.
struct CellPaint {
    COLORREF colour;
    int count;
    bool strip = false;
};

struct CellKind {
    std::vector<CellPaint> paints;
    std::string expected; // DescribeCell of the reading
};

// Neutral grey: within no tolerance of any colour the reading counts.
inline constexpr COLORREF kBoardBackground = 0x808080;

// "colour flag flag ...", the set flags by their field names, e.g. "1 locked".
[[nodiscard]] std::string DescribeCell(const mainType& cell);

// Every kind the fixture paints: plain, locked, line and square blasts, underlays, and the
// colourless contents.
[[nodiscard]] const std::vector<CellKind>& FixtureCellKinds();
// The kind painted at board index `index`: the kinds in turn, so every kind appears.
[[nodiscard]] const CellKind& FixtureKindAt(int index);

// A 24-bit picture of `size` on the neutral background with the fixture board whose anchor is
// `anchor` (window coordinates = picture coordinates).
void PaintBoardScene(CxImage& picture, SIZE size, POINT anchor);

// A 24-bit picture of `size` on the neutral background.
void PaintBackground(CxImage& picture, SIZE size);
// Paints one cell centred on `centre` of the picture.
void PaintCell(CxImage& picture, POINT centre, const std::vector<CellPaint>& paints);
