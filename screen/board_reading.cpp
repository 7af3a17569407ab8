/*
 * Turns a board picture into cells by counting colours through a caller's AreaColourCounter in two
 * areas per cell: a box around the centre and a strip to its right. CellReader first fixes three
 * gate flags from a dark-strip count and a white count. It then runs every colour block's table of
 * band tests, each passing test storing the block's code and its flags. A coloured cell then gets
 * the underlay rim tests, a colourless one the blast, sinker and obstacle tests, and ReadBoardAt
 * repeats this for every cell, row by row from an anchor.
 */
#include "screen/board_reading.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

// Box counts use the box around the cell centre, Strip counts the narrow strip right of it.
enum class Area { Box, Strip };

struct ColourCount {
    COLORREF colour;
    int tolerance;
    Area area;
};

// A count passes when it lies within reference x fraction of the reference (limits in double,
// so 247 x 0.05 = 12.35 lets 235 to 259 pass).
struct Band {
    int reference = 0;
    double fraction = 0.0;

    // The limit is a double: reference 310 at 0.20 gives 62.0, so 248 to 372 pass; the default
    // band passes only a count of 0.
    [[nodiscard]] double Limit() const { return reference * fraction; }
    [[nodiscard]] bool Passes(int n) const { return std::abs(n - reference) <= Limit(); }
};

// What a passing test of a colour block sets besides the block's colour code.
enum Sets : unsigned {
    SetsColourOnly = 0,
    SetsLocked = 1u << 0,
    SetsLineBlastRow = 1u << 1,
    SetsLineBlastColumn = 1u << 2,
    SetsSquareBlast = 1u << 3,
    SetsUnderlay = 1u << 4,
};

// Which shared flag, fixed in Read before any block runs, must hold for a test to be tried.
enum class Gate { None, DarkStrip, WhiteMid, WhiteHigh, ColourStillNone };

// One test of a colour block. Without `count` it reads the block's first count. A two-band
// test tries the wide band only when the count lies outside the narrow one; the two bands
// give different line directions.
struct BlockTest {
    Gate gate = Gate::None;
    std::optional<ColourCount> count;
    Band band;
    unsigned sets = SetsColourOnly;
    bool skipsNext = false;
    // A wide band with fraction 0, the default, is never tried.
    Band wideBand{};
    unsigned wideSets = SetsColourOnly;
};

struct ColourBlock {
    std::uint32_t code;
    ColourCount first;
    // Run in order; a passing test with skipsNext makes the next entry be skipped unread.
    std::span<const BlockTest> tests;
};

// Most box counts use tolerance 25; a few tables pass 10 for a tighter match.
constexpr ColourCount BoxCount(COLORREF colour, int tolerance = 25)
{
    return {colour, tolerance, Area::Box};
}

const BlockTest kBlueTests[] = {
    {Gate::None, {}, {310, 0.20}},
    {Gate::DarkStrip, {}, {17, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {43, 0.20}, SetsLineBlastRow},
    {Gate::WhiteHigh, {}, {9, 0.33}},
    {Gate::None, {}, {131, 0.20}, SetsSquareBlast},
    {Gate::WhiteMid, {}, {33, 0.20}, SetsLineBlastColumn, true},
    {Gate::ColourStillNone, BoxCount(0xF3701E), {89, 0.20}, SetsUnderlay},
};
const BlockTest kRedTests[] = {
    {Gate::None, {}, {431, 0.20}},
    {Gate::DarkStrip, {}, {87, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {247, 0.05}, SetsLineBlastRow, false, {247, 0.15}, SetsLineBlastColumn},
    {Gate::None, BoxCount(0x2221FF), {484, 0.20}, SetsSquareBlast, true},
    {Gate::ColourStillNone, BoxCount(0x1110FF), {82, 0.20}, SetsUnderlay},
};
const BlockTest kOrangeTests[] = {
    {Gate::None, {}, {554, 0.20}},
    {Gate::DarkStrip, {}, {124, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {255, 0.05}, SetsLineBlastRow, false, {255, 0.15}, SetsLineBlastColumn},
    {Gate::WhiteHigh, {}, {82, 0.20}},
    {Gate::None, BoxCount(0x2BAFFF), {568, 0.20}, SetsSquareBlast, true},
    {Gate::ColourStillNone, BoxCount(0x005CE2), {53, 0.20}, SetsUnderlay},
};
// Yellow has no darker-shade underlay test.
const BlockTest kYellowTests[] = {
    {Gate::None, {}, {302, 0.20}},
    {Gate::DarkStrip, {}, {3, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {67, 0.20}, SetsLineBlastRow},
    {Gate::WhiteHigh, {}, {4, 0.50}},
    {Gate::None, BoxCount(0x31E2FF, 10), {305, 0.20}, SetsSquareBlast},
    {Gate::WhiteMid, BoxCount(0x00C7FD), {246, 0.20}, SetsLineBlastColumn},
};
const BlockTest kGreenTests[] = {
    {Gate::None, {}, {426, 0.20}},
    {Gate::DarkStrip, {}, {97, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {40, 0.20}, SetsLineBlastRow},
    {Gate::WhiteMid, {}, {52, 0.20}, SetsLineBlastColumn},
    {Gate::WhiteHigh, {}, {40, 0.20}},
    {Gate::None, BoxCount(0x2CE056, 10), {223, 0.20}, SetsSquareBlast, true},
    {Gate::ColourStillNone, BoxCount(0x00A12B), {72, 0.20}, SetsUnderlay},
};
// Purple's bands give the line directions the other way about from red's and orange's.
const BlockTest kPurpleTests[] = {
    {Gate::None, {}, {296, 0.20}},
    {Gate::DarkStrip, {}, {79, 0.20}, SetsLocked},
    {Gate::WhiteMid, {}, {182, 0.05}, SetsLineBlastColumn, false, {182, 0.15}, SetsLineBlastRow},
    {Gate::WhiteHigh, {}, {29, 0.20}},
    {Gate::None, {}, {460, 0.05}, SetsSquareBlast, true},
    {Gate::ColourStillNone, BoxCount(0xE84BB0), {106, 0.20}, SetsUnderlay},
};

// The blocks in the order they run: a cell matching two blocks keeps the later code.
const std::array<ColourBlock, 6> kColourBlocks{{
    {3, BoxCount(0xFFA22D), kBlueTests},
    {1, BoxCount(0x0000FF), kRedTests},
    {5, BoxCount(0x0D8BFF), kOrangeTests},
    {4, BoxCount(0x00EBFD), kYellowTests},
    {2, BoxCount(0x01B02E), kGreenTests},
    {6, BoxCount(0xFF22DB), kPurpleTests},
}};

constexpr ColourCount kDarkStripCount{0x0F0F0F, 25, Area::Strip};
// The dark strip passes 48 to 72.
constexpr Band kDarkStripBand{60, 0.20};
constexpr ColourCount kWhiteCount{0xFFFFFF, 75, Area::Box};
// One white count feeds both bands: mid 94 to 282, high 267.2 to 400.8, so 268 to 282 opens both
// gates.
constexpr Band kWhiteMidBand{188, 0.50};
constexpr Band kWhiteHighBand{334, 0.20};

// The rim of an underlay, seen in the strip beside a coloured piece.
constexpr ColourCount kUnderlayGreyCount{0xA6A0A1, 25, Area::Strip};
// The grey rim passes 113.75 to 236.25, that is 114 to 236.
constexpr Band kUnderlayGreyBand{175, 0.35};
constexpr ColourCount kUnderlayLightCount{0xDED1CA, 25, Area::Strip};
// Either light band suffices: wide 138 to 286, narrow 72 to 108.
constexpr Band kUnderlayLightWideBand{212, 0.35};
constexpr Band kUnderlayLightNarrowBand{90, 0.20};

// Colourless contents. A colour blast hides whatever else the box shows; the other tests
// each set their flag on their own, so a sinker can stand on an obstacle.
constexpr ColourCount kColourBlastCount{0x0B2B4D, 15, Area::Box};
constexpr Band kColourBlastBand{145, 0.35};

struct ColourlessTest {
    ColourCount count;
    Band band;
    // Pointer to the flag of mainType this test sets to 1.
    std::uint8_t mainType::*sets;
};

// Both sinker rows set the same flag, as do both obstacle rows, so either row of a pair suffices.
const ColourlessTest kColourlessTests[] = {
    {{0x111080, 25, Area::Box}, {215, 0.20}, &mainType::sinker},
    {{0x1832BA, 25, Area::Box}, {213, 0.20}, &mainType::sinker},
    {{0xE5E7DF, 5, Area::Box}, {60, 0.15}, &mainType::fixedObstacle},
    {{0x154370, 10, Area::Box}, {434, 0.15}, &mainType::fixedObstacle},
};

// A movable obstacle shows both its dark body and its grey rim.
constexpr ColourCount kMovableDarkCount{0x251D1F, 10, Area::Box};
constexpr Band kMovableDarkBand{211, 0.15};
constexpr ColourCount kMovableGreyCount{0xB9B8B9, 10, Area::Box};
constexpr Band kMovableGreyBand{26, 0.15};

class CellReader {
  public:
    // Holds the counter by reference, so the reader must not outlive it; ReadCellAt uses the
    // reader only as a temporary.
    CellReader(POINT centre, const AreaColourCounter& count)
        : box_(CellBoxAround(centre)), strip_(EdgeStripBeside(centre)), count_(count)
    {
        cell_.x = centre.x;
        cell_.y = centre.y;
    }

    mainType Read()
    {
        // These three flags come from counts taken before any block, so no block's result changes
        // a gate.
        darkStrip_ = kDarkStripBand.Passes(Count(kDarkStripCount));
        const int white = Count(kWhiteCount);
        whiteMid_ = kWhiteMidBand.Passes(white);
        whiteHigh_ = kWhiteHighBand.Passes(white);

        // Every block runs; flags accumulate and are never cleared.
        for (const ColourBlock& block : kColourBlocks)
            RunBlock(block);

        // The colour is non-zero once any block test passed; only then do the underlay edge tests
        // run, otherwise the colourless ones.
        if (cell_.colour != 0)
            RunUnderlayEdgeTests();
        else
            RunColourlessTests();
        return cell_;
    }

  private:
    int Count(const ColourCount& what) const
    {
        return count_(what.colour, what.area == Area::Box ? box_ : strip_, what.tolerance);
    }

    bool GateOpen(Gate gate) const
    {
        switch (gate) {
        case Gate::None:
            return true;
        case Gate::DarkStrip:
            return darkStrip_;
        case Gate::WhiteMid:
            return whiteMid_;
        case Gate::WhiteHigh:
            return whiteHigh_;
        case Gate::ColourStillNone:
            // Open while no test so far, in this block or an earlier one, has stored a colour
            // code.
            return cell_.colour == 0;
        }
        return false;
    }

    void RunBlock(const ColourBlock& block)
    {
        const int first = Count(block.first); // taken once, shared by the block's tests
        bool skipNext = false;
        for (const BlockTest& test : block.tests) {
            // The skip consumes the next entry whatever its gate, and is cleared so only one entry
            // is skipped.
            if (skipNext) {
                skipNext = false;
                continue;
            }
            if (!GateOpen(test.gate))
                continue;
            // A test without its own count reuses the block's first count, as the first blue test
            // does with the 0xFFA22D box count.
            const int n = test.count ? Count(*test.count) : first;
            if (test.band.Passes(n)) {
                Apply(block.code, test.sets);
                skipNext = test.skipsNext;
            } else if (test.wideBand.fraction > 0.0 && test.wideBand.Passes(n)) {
                Apply(block.code, test.wideSets);
            }
        }
    }

    void Apply(std::uint32_t code, unsigned sets)
    {
        // Every passing test stores the code, so a later block overwrites an earlier one's code
        // but not its flags.
        cell_.colour = code;
        if (sets & SetsLocked)
            cell_.locked = 1;
        if (sets & SetsLineBlastRow) {
            cell_.lineBlast = 1;
            cell_.blastsRow = 1;
        }
        if (sets & SetsLineBlastColumn) {
            cell_.lineBlast = 1;
            cell_.blastsColumn = 1;
        }
        if (sets & SetsSquareBlast)
            cell_.squareBlast = 1;
        if (sets & SetsUnderlay)
            cell_.underlay = 1;
    }

    void RunUnderlayEdgeTests()
    {
        // A grey rim sets the underlay and ends the tests; the light count is then never taken.
        if (kUnderlayGreyBand.Passes(Count(kUnderlayGreyCount))) {
            cell_.underlay = 1;
            return;
        }
        // An underlay already set by a block needs no light count.
        if (cell_.underlay)
            return;
        const int light = Count(kUnderlayLightCount);
        if (kUnderlayLightWideBand.Passes(light) || kUnderlayLightNarrowBand.Passes(light))
            cell_.underlay = 1;
    }

    void RunColourlessTests()
    {
        // A colour blast sets only its flag; the sinker and obstacle tests are then skipped.
        if (kColourBlastBand.Passes(Count(kColourBlastCount))) {
            cell_.colourBlast = 1;
            return;
        }
        for (const ColourlessTest& test : kColourlessTests)
            if (test.band.Passes(Count(test.count)))
                cell_.*test.sets = 1;
        // Both counts must pass: dark 180 to 242 and grey 23 to 29.
        if (kMovableDarkBand.Passes(Count(kMovableDarkCount)) &&
            kMovableGreyBand.Passes(Count(kMovableGreyCount)))
            cell_.movableObstacle = 1;
    }

    RECT box_;
    RECT strip_;
    const AreaColourCounter& count_;
    mainType cell_;
    bool darkStrip_ = false;
    bool whiteMid_ = false;
    bool whiteHigh_ = false;
};

} // namespace

// Columns step 71 pixels right and rows 63 down from a first cell 122 right of and 533 above the
// anchor: anchor (0, 600), row 1, column 2 gives (264, 130).
POINT CellCentre(POINT anchor, int row, int column)
{
    return {anchor.x + 122 + 71 * column, anchor.y - 533 + 63 * row};
}

// Twelve pixels either side of the centre.
RECT CellBoxAround(POINT centre)
{
    return {centre.x - 12, centre.y - 12, centre.x + 12, centre.y + 12};
}

// From 27 to 33 pixels right of the centre, and from 25 above to 23 below it.
RECT EdgeStripBeside(POINT centre)
{
    return {centre.x + 27, centre.y - 25, centre.x + 33, centre.y + 23};
}

mainType ReadCellAt(POINT centre, const AreaColourCounter& count)
{
    return CellReader(centre, count).Read();
}

Board ReadBoardAt(POINT anchor, const AreaColourCounter& count)
{
    // Row-major fill: cell (row, column) lands at index row x kSide + column, so every cell that
    // Full put there is overwritten.
    Board board = Board::Full();
    for (int row = 0; row < Board::kSide; ++row)
        for (int column = 0; column < Board::kSide; ++column)
            board[row * Board::kSide + column] = ReadCellAt(CellCentre(anchor, row, column), count);
    return board;
}

// Counts the cells whose IsEmpty is false.
int CountKnownCells(const Board& board)
{
    int known = 0;
    for (const mainType& cell : board)
        if (!cell.IsEmpty())
            ++known;
    return known;
}
