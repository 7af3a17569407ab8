// The board reading's tests one by one, on painted cells read with the real pixel counting:
// every band at and just beyond both of its edges, every colour one unit inside and one unit
// beyond its tolerance on each channel, the gates, and the order of the colour blocks.
//
// The bands are the "passing counts" of the reading's table: a count passes when
// |n - R| <= R x f. Each row of kBandRows paints the counted colour n times (with whatever else
// the row needs: a gate, a piece), reads the cell, and compares with what the table makes of
// it. Beyond a band the cell is whatever the other rows make of it, also written out.
#include "board_scene.h"
#include "imaging/search.h"
#include "screen/board_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr POINT kCentre{30, 40};
constexpr SIZE kPicture{70, 80};
constexpr int kBoxPixels = 625;
constexpr int kStripPixels = 343;

// The cell painted with `paints`, read with the real counting.
std::string ReadPainted(const std::vector<CellPaint>& paints)
{
    int box = 0;
    int strip = 0;
    for (const CellPaint& paint : paints)
        (paint.strip ? strip : box) += paint.count;
    EXPECT_LE(box, kBoxPixels) << "more than the box holds";
    EXPECT_LE(strip, kStripPixels) << "more than the strip holds";
    CxImage picture;
    PaintBackground(picture, kPicture);
    PaintCell(picture, kCentre, paints);
    return DescribeCell(ReadCellAt(kCentre, [&](COLORREF colour, RECT area, int tolerance) {
        return CountColourPixelsInArea(picture, colour, area, tolerance);
    }));
}

// The reference colours of the table, COLORREF 0x00BBGGRR.
constexpr COLORREF kDark = 0x0F0F0F, kWhite = 0xFFFFFF;
constexpr COLORREF kBlue = 0xFFA22D, kBlueShade = 0xF3701E;
constexpr COLORREF kRed = 0x0000FF, kRedSquare = 0x2221FF, kRedShade = 0x1110FF;
constexpr COLORREF kOrange = 0x0D8BFF, kOrangeSquare = 0x2BAFFF, kOrangeShade = 0x005CE2;
constexpr COLORREF kYellow = 0x00EBFD, kYellowSquare = 0x31E2FF, kYellowColumn = 0x00C7FD;
constexpr COLORREF kGreen = 0x01B02E, kGreenSquare = 0x2CE056, kGreenShade = 0x00A12B;
constexpr COLORREF kPurple = 0xFF22DB, kPurpleShade = 0xE84BB0;
constexpr COLORREF kRimGrey = 0xA6A0A1, kRimLight = 0xDED1CA;
constexpr COLORREF kColourBlast = 0x0B2B4D, kSinkerDark = 0x111080, kSinkerLight = 0x1832BA;
constexpr COLORREF kFixedLight = 0xE5E7DF, kFixedDark = 0x154370, kMovableDark = 0x251D1F,
                   kMovableGrey = 0xB9B8B9;

// The gates, painted at their references: 60 dark pixels in the strip, 188 or 334 white ones
// in the box.
const CellPaint kDarkStrip{kDark, 60, true};
const CellPaint kWhiteMid{kWhite, 188};
const CellPaint kWhiteHigh{kWhite, 334};

struct Count {
    COLORREF colour;
    int tolerance;
    bool strip = false;
};

struct BandRow {
    int row; // of the reading's table
    std::vector<CellPaint> also;
    Count count;
    int low, high; // the passing counts
    // The reading at low - 1, low, high and high + 1; none where the area cannot hold the count.
    const char* belowLow;
    const char* atLow;
    const char* atHigh;
    const char* aboveHigh;
};

const char* const kUnpaintable = nullptr;
const char* const kRow3 = "3 lineBlast blastsRow";
const char* const kColumn3 = "3 lineBlast blastsColumn";
const char* const kBoth3 = "3 lineBlast blastsRow blastsColumn";
const char* const kRow1 = "1 lineBlast blastsRow";
const char* const kColumn1 = "1 lineBlast blastsColumn";
const char* const kRow5 = "5 lineBlast blastsRow";
const char* const kColumn5 = "5 lineBlast blastsColumn";
const char* const kRow2 = "2 lineBlast blastsRow";
const char* const kColumn2 = "2 lineBlast blastsColumn";
const char* const kBoth2 = "2 lineBlast blastsRow blastsColumn";
const char* const kRow6 = "6 lineBlast blastsRow";
const char* const kColumn6 = "6 lineBlast blastsColumn";

// Red pixels also count as red's darker shade (and the shade as red), green's likewise: below
// some bands the darker-shade row takes the cell.
// clang-format off
const BandRow kBandRows[] = {
    // the predicates, seen through a row they open
    {1, {{kBlue, 17}}, {kDark, 25, true}, 48, 72, "0", "3 locked", "3 locked", "0"},
    {2, {{kBlue, 43}}, {kWhite, 75}, 94, 282, "0", kRow3, kRow3, "0"},
    {3, {{kBlue, 9}}, {kWhite, 75}, 268, 400, "0", "3", "3", "0"},
    // colour 3
    {4, {}, {kBlue, 25}, 248, 372, "0", "3", "3", "0"},
    {5, {kDarkStrip}, {kBlue, 25}, 14, 20, "0", "3 locked", "3 locked", "0"},
    {6, {kWhiteMid}, {kBlue, 25}, 35, 51, kColumn3, kBoth3, kRow3, "0"},
    {7, {kWhiteHigh}, {kBlue, 25}, 7, 11, "0", "3", "3", "0"},
    {8, {}, {kBlue, 25}, 105, 157, "0", "3 squareBlast", "3 squareBlast", "0"},
    {9, {kWhiteMid}, {kBlue, 25}, 27, 39, "0", kColumn3, kBoth3, kRow3},
    {10, {}, {kBlueShade, 25}, 72, 106, "0", "3 underlay", "3 underlay", "0"},
    // colour 1
    {11, {}, {kRed, 25}, 345, 517, "0", "1", "1", "0"},
    {12, {kDarkStrip}, {kRed, 25}, 70, 104, "1 underlay", "1 locked", "1 locked", "0"},
    {13, {kWhiteMid}, {kRed, 25}, 235, 259, kColumn1, kRow1, kRow1, kColumn1},
    {14, {kWhiteMid}, {kRed, 25}, 210, 284, "0", kColumn1, kColumn1, "0"},
    {15, {}, {kRedSquare, 25}, 388, 580, "0", "1 squareBlast", "1 squareBlast", "0"},
    {16, {}, {kRedShade, 25}, 66, 98, "0", "1 underlay", "1 underlay", "0"},
    // colour 5
    {17, {}, {kOrange, 25}, 444, 664, "0", "5", kUnpaintable, kUnpaintable},
    {18, {kDarkStrip}, {kOrange, 25}, 100, 148, "0", "5 locked", "5 locked", "0"},
    {19, {kWhiteMid}, {kOrange, 25}, 243, 267, kColumn5, kRow5, kRow5, kColumn5},
    {20, {kWhiteMid}, {kOrange, 25}, 217, 293, "0", kColumn5, kColumn5, "0"},
    {21, {kWhiteHigh}, {kOrange, 25}, 66, 98, "0", "5", "5", "0"},
    {22, {}, {kOrangeSquare, 25}, 455, 681, "0", "5 squareBlast", kUnpaintable, kUnpaintable},
    {23, {}, {kOrangeShade, 25}, 43, 63, "0", "5 underlay", "5 underlay", "0"},
    // colour 4
    {24, {}, {kYellow, 25}, 242, 362, "0", "4", "4", "0"},
    {25, {kDarkStrip}, {kYellow, 25}, 3, 3, "0", "4 locked", "4 locked", "0"},
    {26, {kWhiteMid}, {kYellow, 25}, 54, 80, "0", "4 lineBlast blastsRow", "4 lineBlast blastsRow", "0"},
    {27, {kWhiteHigh}, {kYellow, 25}, 2, 6, "0", "4", "4", "0"},
    {28, {}, {kYellowSquare, 10}, 244, 366, "0", "4 squareBlast", "4 squareBlast", "0"},
    {29, {kWhiteMid}, {kYellowColumn, 25}, 197, 295, "0", "4 lineBlast blastsColumn", "4 lineBlast blastsColumn", "0"},
    // colour 2
    {30, {}, {kGreen, 25}, 341, 511, "0", "2", "2", "0"},
    {31, {kDarkStrip}, {kGreen, 25}, 78, 116, "2 underlay", "2 locked", "2 locked", "0"},
    {32, {kWhiteMid}, {kGreen, 25}, 32, 48, "0", kRow2, kBoth2, kColumn2},
    {33, {kWhiteMid}, {kGreen, 25}, 42, 62, kRow2, kBoth2, kColumn2, "2 underlay"},
    {34, {kWhiteHigh}, {kGreen, 25}, 32, 48, "0", "2", "2", "0"},
    {35, {}, {kGreenSquare, 10}, 179, 267, "0", "2 squareBlast", "2 squareBlast", "0"},
    {36, {}, {kGreenShade, 25}, 58, 86, "0", "2 underlay", "2 underlay", "0"},
    // colour 6: the narrow band is the column, the wide one the row
    {37, {}, {kPurple, 25}, 237, 355, "0", "6", "6", "0"},
    {38, {kDarkStrip}, {kPurple, 25}, 64, 94, "0", "6 locked", "6 locked", "0"},
    {39, {kWhiteMid}, {kPurple, 25}, 173, 191, kRow6, kColumn6, kColumn6, kRow6},
    {40, {kWhiteMid}, {kPurple, 25}, 155, 209, "0", kRow6, kRow6, "0"},
    {41, {kWhiteHigh}, {kPurple, 25}, 24, 34, "0", "6", "6", "0"},
    {42, {}, {kPurple, 25}, 437, 483, "0", "6 squareBlast", "6 squareBlast", "0"},
    {43, {}, {kPurpleShade, 25}, 85, 127, "0", "6 underlay", "6 underlay", "0"},
    // the underlay's rim beside a coloured piece
    {44, {{kGreen, 426}}, {kRimGrey, 25, true}, 114, 236, "2", "2 underlay", "2 underlay", "2"},
    {45, {{kGreen, 426}}, {kRimLight, 25, true}, 72, 108, "2", "2 underlay", "2 underlay", "2"},
    {45, {{kGreen, 426}}, {kRimLight, 25, true}, 138, 286, "2", "2 underlay", "2 underlay", "2"},
    // colourless contents
    {46, {}, {kColourBlast, 15}, 95, 195, "0", "0 colourBlast", "0 colourBlast", "0"},
    {47, {}, {kSinkerDark, 25}, 172, 258, "0", "0 sinker", "0 sinker", "0"},
    {48, {}, {kSinkerLight, 25}, 171, 255, "0", "0 sinker", "0 sinker", "0"},
    {49, {}, {kFixedLight, 5}, 51, 69, "0", "0 fixedObstacle", "0 fixedObstacle", "0"},
    {50, {}, {kFixedDark, 10}, 369, 499, "0", "0 fixedObstacle", "0 fixedObstacle", "0"},
    {51, {{kMovableGrey, 26}}, {kMovableDark, 10}, 180, 242, "0", "0 movableObstacle", "0 movableObstacle", "0"},
    {52, {{kMovableDark, 211}}, {kMovableGrey, 10}, 23, 29, "0", "0 movableObstacle", "0 movableObstacle", "0"},
};
// clang-format on

std::vector<CellPaint> WithCount(const BandRow& row, COLORREF colour, int n)
{
    std::vector<CellPaint> paints = row.also;
    paints.push_back({colour, n, row.count.strip});
    return paints;
}

TEST(BoardReadingBands, EveryBandPassesAtBothEdgesAndFailsJustBeyond)
{
    for (const BandRow& row : kBandRows) {
        const struct {
            int n;
            const char* expected;
        } edges[] = {{row.low - 1, row.belowLow},
                     {row.low, row.atLow},
                     {row.high, row.atHigh},
                     {row.high + 1, row.aboveHigh}};
        for (const auto& edge : edges) {
            if (edge.expected == kUnpaintable)
                continue;
            EXPECT_EQ(ReadPainted(WithCount(row, row.count.colour, edge.n)), edge.expected)
                << "row " << row.row << ", " << edge.n << " pixels of " << std::hex << row.count.colour;
        }
    }
}

// A channel moved by `by` away from its reference, in the direction that stays within 0..255.
COLORREF Shifted(COLORREF colour, int channel, int by)
{
    const int shift = 8 * channel;
    const int value = static_cast<int>((colour >> shift) & 0xFF);
    const int moved = value + by <= 255 ? value + by : value - by;
    return (colour & ~(0xFFu << shift)) | (static_cast<COLORREF>(moved) << shift);
}

// At a band's lower edge, the last pixel a unit inside its colour's tolerance still counts,
// a unit beyond it no longer does: the reading is then the one below the band. Each colour of
// the table once, at the first row that counts it.
TEST(BoardReadingBands, EveryColourCountsWithinItsToleranceOnEachChannel)
{
    std::set<std::pair<COLORREF, int>> probed;
    for (const BandRow& row : kBandRows) {
        if (!probed.insert({row.count.colour, row.count.tolerance}).second)
            continue;
        for (int channel = 0; channel < 3; ++channel) {
            const struct {
                int by;
                const char* expected;
            } pixels[] = {{row.count.tolerance, row.atLow}, {row.count.tolerance + 1, row.belowLow}};
            for (const auto& pixel : pixels) {
                std::vector<CellPaint> paints = WithCount(row, row.count.colour, row.low - 1);
                paints.push_back({Shifted(row.count.colour, channel, pixel.by), 1, row.count.strip});
                EXPECT_EQ(ReadPainted(paints), pixel.expected)
                    << "row " << row.row << ", colour " << std::hex << row.count.colour << std::dec
                    << ", channel " << channel << " off by " << pixel.by;
            }
        }
    }
    EXPECT_EQ(probed.size(), 27u) << "every colour of the table";
}

// A gated row whose count lies in its band sets nothing while its gate is closed; the
// darker-shade rows run only while no colour has been found.
TEST(BoardReadingBands, ClosedGatesKeepTheirRowsOut)
{
    const struct {
        int row;
        std::vector<CellPaint> paints;
        const char* expected;
    } cases[] = {
        {5, {{kBlue, 17}}, "0"},
        {6, {{kBlue, 43}}, "0"},
        {7, {{kBlue, 9}}, "0"},
        {9, {{kBlue, 30}}, "0"},
        {12, {{kRed, 87}}, "1 underlay"}, // without the lock the darker shade takes the red pixels
        {13, {{kRed, 247}}, "0"},
        {14, {{kRed, 270}}, "0"},
        {18, {{kOrange, 124}}, "0"},
        {19, {{kOrange, 255}}, "0"},
        {20, {{kOrange, 230}}, "0"},
        {21, {{kOrange, 82}}, "0"},
        {25, {{kYellow, 3}}, "0"},
        {26, {{kYellow, 67}}, "0"},
        {27, {{kYellow, 4}}, "0"},
        {29, {{kYellowColumn, 246}}, "0"},
        {31, {{kGreen, 97}}, "0"},
        {32, {{kGreen, 36}}, "0"},
        {33, {{kGreen, 55}}, "0"},
        {34, {{kGreen, 40}}, "0"},
        {38, {{kPurple, 79}}, "0"},
        {39, {{kPurple, 182}}, "0"},
        {40, {{kPurple, 200}}, "0"},
        {41, {{kPurple, 29}}, "0"},
        // a colour found before the darker shade's row
        {10, {{kBlue, 310}, {kBlueShade, 89}}, "3"},
        {16, {{kBlue, 310}, {kRedShade, 82}}, "3"},
        {23, {{kBlue, 310}, {kOrangeShade, 53}}, "3"},
        {36, {{kBlue, 310}, {kGreenShade, 72}}, "3"},
        {43, {{kBlue, 310}, {kPurpleShade, 106}}, "3"},
        // the rim counts only beside a coloured piece
        {44, {{kRimGrey, 175, true}}, "0"},
        {45, {{kRimLight, 212, true}}, "0"},
        // the movable obstacle's grey counts only with its dark body
        {52, {{kMovableGrey, 26}}, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPainted(c.paints), c.expected) << "row " << c.row;
}

// Blocks run in the order 3, 1, 5, 4, 2, 6: a cell that passes two blocks takes the later
// block's colour and keeps both blocks' flags.
TEST(BoardReadingBands, TheLaterBlockGivesTheColour)
{
    const struct {
        const char* why;
        std::vector<CellPaint> paints;
        const char* expected;
    } cases[] = {
        {"3 before 1", {{kBlue, 131}, {kRed, 431}}, "1 squareBlast"},
        {"1 before 5", {kDarkStrip, {kRed, 87}, {kOrange, 124}}, "5 locked"},
        {"5 before 4", {kDarkStrip, {kOrange, 124}, {kYellow, 3}}, "4 locked"},
        {"4 before 2", {kDarkStrip, {kYellow, 3}, {kGreen, 97}}, "2 locked"},
        {"2 before 6", {kDarkStrip, {kGreen, 97}, {kPurple, 79}}, "6 locked"},
        {"an underlay found first stays", {{kBlueShade, 89}, {kRed, 431}}, "1 underlay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPainted(c.paints), c.expected) << c.why;
}

} // namespace
