/*
 * Tests the reading of one cell and the board's geometry with counts made up per case: each case
 * lists what a cell's counter reports by colour and area, ReadCounts hands that to ReadCellAt as
 * its counting function, and DescribeCell turns the result into the text that is compared. The
 * later tests check the arithmetic of CellCentre, CellBoxAround and EdgeStripBeside. They also run
 * ReadBoardAt over the 81 cells, once with a counter that finds nothing and once on a painted
 * picture read with the real pixel counting, and check CountKnownCells.
 */
#include "board_scene.h"
#include "imaging/search.h"
#include "screen/board_reading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts a cell reports, by colour and area; every other count is 0.
struct FakeCount {
    COLORREF colour;
    int count;
    // True when the count belongs to the edge strip beside the cell rather than to the box around
    // its centre.
    bool strip = false;
};

// The fake counter looks at no pixels, so the centre matters only for telling the strip from the
// box.
constexpr POINT kCentre{500, 300};

mainType ReadCounts(const std::vector<FakeCount>& counts)
{
    // An area counts as the strip when its left and top match the strip's, and as the box
    // otherwise. The tolerance argument is ignored, so tolerances are not tested here.
    const RECT strip = EdgeStripBeside(kCentre);
    return ReadCellAt(kCentre, [&](COLORREF colour, RECT area, int) {
        const bool isStrip = area.left == strip.left && area.top == strip.top;
        // The first entry that matches both colour and area wins, so a second entry for the same
        // pair is never read.
        for (const FakeCount& c : counts)
            if (c.colour == colour && c.strip == isStrip)
                return c.count;
        // Any colour a case does not list counts 0, so each case lists only the counts that should
        // pass.
        return 0;
    });
}

struct Case {
    const char* why;
    std::vector<FakeCount> counts;
    const char* expected;
};

constexpr COLORREF kBlue = 0xFFA22D, kRed = 0x0000FF, kOrange = 0x0D8BFF, kYellow = 0x00EBFD,
                   kGreen = 0x01B02E, kPurple = 0xFF22DB, kWhite = 0xFFFFFF, kDark = 0x0F0F0F;
// The two gates at their reference counts: 188 white pixels in the box and 60 dark pixels in the
// strip.
constexpr FakeCount WhiteMid{kWhite, 188};
constexpr FakeCount DarkStrip{kDark, 60, true};

void ExpectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(DescribeCell(ReadCounts(c.counts)), c.expected) << c.why;
}

// Blue's band is 248..372, which is 310 ± 62. When two blocks both pass, the later block's colour
// wins, and flags set by an earlier block stay. For example, blue 17 with the dark strip sets the
// lock, and red 431 then gives "1 locked".
TEST(ReadCell, PlainPiecesAndTheEdgesOfTheirBands)
{
    ExpectCases({
        {"nothing matches", {}, "0"},
        {"blue at its reference", {{kBlue, 310}}, "3"},
        {"blue on both band edges", {{kBlue, 248}}, "3"},
        {"blue one below its band", {{kBlue, 247}}, "0"},
        {"blue one above its band", {{kBlue, 373}}, "0"},
        {"red", {{kRed, 431}}, "1"},
        {"orange", {{kOrange, 554}}, "5"},
        {"yellow", {{kYellow, 302}}, "4"},
        {"green", {{kGreen, 426}}, "2"},
        {"purple", {{kPurple, 296}}, "6"},
        {"two blocks: the later code wins", {{kBlue, 310}, {kPurple, 296}}, "6"},
        {"flags of both blocks stay", {{kBlue, 17}, DarkStrip, {kRed, 431}}, "1 locked"},
    });
}

// The dark strip's band is 48..72, which is 60 ± 12, and only strip pixels count toward it.
// Yellow's lock band is exactly 3.
TEST(ReadCell, LocksNeedTheDarkStripWithinItsBand)
{
    ExpectCases({
        {"dark strip at its lower edge", {{kBlue, 17}, {kDark, 48, true}}, "3 locked"},
        {"dark strip at its upper edge", {{kBlue, 17}, {kDark, 72, true}}, "3 locked"},
        {"dark strip one short", {{kBlue, 17}, {kDark, 47, true}}, "0"},
        {"dark strip one over", {{kBlue, 17}, {kDark, 73, true}}, "0"},
        {"dark pixels in the box do not count", {{kBlue, 17}, {kDark, 60}}, "0"},
        {"red locked", {{kRed, 87}, DarkStrip}, "1 locked"},
        {"yellow locked at exactly 3", {{kYellow, 3}, DarkStrip}, "4 locked"},
        {"yellow 2 is no lock", {{kYellow, 2}, DarkStrip}, "0"},
        {"yellow 4 is no lock", {{kYellow, 4}, DarkStrip}, "0"},
        {"orange locked", {{kOrange, 124}, DarkStrip}, "5 locked"},
        {"green locked", {{kGreen, 97}, DarkStrip}, "2 locked"},
        {"purple locked", {{kPurple, 79}, DarkStrip}, "6 locked"},
    });
}

// The count picks the direction. Blue 43 gives a row, blue 30 a column, and 35..39 both, and all
// of these need the white gate of at least 94. Red and orange have a narrow band inside a wide
// one: the narrow band gives the row and the rest of the wide band gives the column. Purple is the
// other way round.
TEST(ReadCell, LineBlastDirectionsFromTheCountRange)
{
    const char* row1 = "1 lineBlast blastsRow";
    const char* col1 = "1 lineBlast blastsColumn";
    ExpectCases({
        {"blue row", {{kBlue, 43}, WhiteMid}, "3 lineBlast blastsRow"},
        {"blue column", {{kBlue, 30}, WhiteMid}, "3 lineBlast blastsColumn"},
        {"blue 35 to 39 both", {{kBlue, 35}, WhiteMid}, "3 lineBlast blastsRow blastsColumn"},
        {"blue 39 both", {{kBlue, 39}, WhiteMid}, "3 lineBlast blastsRow blastsColumn"},
        {"blue row needs WhiteMid", {{kBlue, 43}}, "0"},
        {"WhiteMid lower edge 94", {{kBlue, 43}, {kWhite, 94}}, "3 lineBlast blastsRow"},
        {"WhiteMid below 94", {{kBlue, 43}, {kWhite, 93}}, "0"},
        {"red narrow band low edge", {{kRed, 235}, WhiteMid}, row1},
        {"red narrow band high edge", {{kRed, 259}, WhiteMid}, row1},
        {"red wide band 234", {{kRed, 234}, WhiteMid}, col1},
        {"red wide band 210", {{kRed, 210}, WhiteMid}, col1},
        {"red wide band 260", {{kRed, 260}, WhiteMid}, col1},
        {"red wide band 284", {{kRed, 284}, WhiteMid}, col1},
        {"red beyond both bands", {{kRed, 209}, WhiteMid}, "0"},
        {"red beyond both bands above", {{kRed, 285}, WhiteMid}, "0"},
        {"orange narrow", {{kOrange, 243}, WhiteMid}, "5 lineBlast blastsRow"},
        {"orange narrow high", {{kOrange, 267}, WhiteMid}, "5 lineBlast blastsRow"},
        {"orange wide 242", {{kOrange, 242}, WhiteMid}, "5 lineBlast blastsColumn"},
        {"orange wide 217", {{kOrange, 217}, WhiteMid}, "5 lineBlast blastsColumn"},
        {"orange wide 268", {{kOrange, 268}, WhiteMid}, "5 lineBlast blastsColumn"},
        {"orange wide 293", {{kOrange, 293}, WhiteMid}, "5 lineBlast blastsColumn"},
        {"purple narrow is the column", {{kPurple, 173}, WhiteMid}, "6 lineBlast blastsColumn"},
        {"purple narrow high", {{kPurple, 191}, WhiteMid}, "6 lineBlast blastsColumn"},
        {"purple wide is the row", {{kPurple, 172}, WhiteMid}, "6 lineBlast blastsRow"},
        {"purple wide 155", {{kPurple, 155}, WhiteMid}, "6 lineBlast blastsRow"},
        {"purple wide 192", {{kPurple, 192}, WhiteMid}, "6 lineBlast blastsRow"},
        {"purple wide 209", {{kPurple, 209}, WhiteMid}, "6 lineBlast blastsRow"},
        {"yellow row", {{kYellow, 67}, WhiteMid}, "4 lineBlast blastsRow"},
        {"yellow column by its darker yellow", {{0x00C7FD, 246}, WhiteMid}, "4 lineBlast blastsColumn"},
        {"green 42 to 48 both", {{kGreen, 45}, WhiteMid}, "2 lineBlast blastsRow blastsColumn"},
        {"green row only", {{kGreen, 34}, WhiteMid}, "2 lineBlast blastsRow"},
        {"green column only", {{kGreen, 60}, WhiteMid}, "2 lineBlast blastsColumn"},
    });
}

// The high white gate passes at 334 and fails at 267. Square blasts are read from their own square
// colours, except purple's, which is read from purple itself at 460. Underlays come from darker
// shades only while no colour or square blast has been found. A rim counts only in the strip
// beside a coloured piece. The light rim passes at 90 and at 212 but not at 120, which lies
// between its bands.
TEST(ReadCell, WhitePiecesSquareBlastsAndUnderlays)
{
    ExpectCases({
        {"mostly white blue", {{kBlue, 9}, {kWhite, 334}}, "3"},
        {"mostly white orange", {{kOrange, 82}, {kWhite, 334}}, "5"},
        {"mostly white yellow", {{kYellow, 4}, {kWhite, 334}}, "4"},
        {"mostly white green", {{kGreen, 40}, {kWhite, 334}}, "2"},
        {"mostly white purple", {{kPurple, 29}, {kWhite, 334}}, "6"},
        {"white below WhiteHigh", {{kBlue, 9}, {kWhite, 267}}, "0"},
        {"blue square", {{kBlue, 131}}, "3 squareBlast"},
        {"red square", {{0x2221FF, 484}}, "1 squareBlast"},
        {"orange square", {{0x2BAFFF, 568}}, "5 squareBlast"},
        {"yellow square", {{0x31E2FF, 305}}, "4 squareBlast"},
        {"green square", {{0x2CE056, 223}}, "2 squareBlast"},
        {"purple square by its own colour", {{kPurple, 460}}, "6 squareBlast"},
        {"blue underlay", {{0xF3701E, 89}}, "3 underlay"},
        {"red underlay", {{0x1110FF, 82}}, "1 underlay"},
        {"orange underlay", {{0x005CE2, 53}}, "5 underlay"},
        {"green underlay", {{0x00A12B, 72}}, "2 underlay"},
        {"purple underlay", {{0xE84BB0, 106}}, "6 underlay"},
        {"an earlier block's colour stops the darker shade", {{kBlue, 310}, {0x1110FF, 82}}, "3"},
        {"a square blast stops its block's darker shade", {{0x2221FF, 484}, {0x1110FF, 82}}, "1 squareBlast"},
        {"grey rim", {{kGreen, 426}, {0xA6A0A1, 175, true}}, "2 underlay"},
        {"grey rim below its band", {{kGreen, 426}, {0xA6A0A1, 113, true}}, "2"},
        {"light rim, wide band", {{kGreen, 426}, {0xDED1CA, 212, true}}, "2 underlay"},
        {"light rim, narrow band", {{kGreen, 426}, {0xDED1CA, 90, true}}, "2 underlay"},
        {"light rim between the bands", {{kGreen, 426}, {0xDED1CA, 120, true}}, "2"},
        {"a rim alone is no cell", {{0xA6A0A1, 175, true}}, "0"},
    });
}

// A colour blast ends the cell, so a sinker counted after it is not read, and a cell that already
// has a colour takes no colour blast. A sinker and a fixed obstacle can combine, while a movable
// obstacle needs both its dark and its grey count.
TEST(ReadCell, ColourlessContents)
{
    ExpectCases({
        {"colour blast", {{0x0B2B4D, 145}}, "0 colourBlast"},
        {"colour blast ends the cell", {{0x0B2B4D, 145}, {0x111080, 215}}, "0 colourBlast"},
        {"a coloured cell takes no colour blast", {{kRed, 431}, {0x0B2B4D, 145}}, "1"},
        {"sinker, dark", {{0x111080, 215}}, "0 sinker"},
        {"sinker, light", {{0x1832BA, 213}}, "0 sinker"},
        {"sinker and obstacle together", {{0x111080, 215}, {0x154370, 434}}, "0 sinker fixedObstacle"},
        {"fixed obstacle, light", {{0xE5E7DF, 60}}, "0 fixedObstacle"},
        {"fixed obstacle, light, above its band", {{0xE5E7DF, 70}}, "0"},
        {"movable obstacle needs both counts", {{0x251D1F, 211}, {0xB9B8B9, 26}}, "0 movableObstacle"},
        {"dark part alone", {{0x251D1F, 211}}, "0"},
        {"grey part alone", {{0xB9B8B9, 26}}, "0"},
    });
}

// The centre's x is anchor.x + 122 + column × 71 and its y is anchor.y − 533 + row × 63. For cell
// (0, 0) that is 40 + 122 = 162 and 700 − 533 = 167, and for cell (8, 8) it is 162 + 568 = 730 and
// 167 + 504 = 671.
TEST(BoardGeometry, CellCentresAndSamplingAreas)
{
    const POINT anchor{40, 700};
    EXPECT_EQ(CellCentre(anchor, 0, 0).x, 162);
    EXPECT_EQ(CellCentre(anchor, 0, 0).y, 167);
    EXPECT_EQ(CellCentre(anchor, 8, 8).x, 730);
    EXPECT_EQ(CellCentre(anchor, 8, 8).y, 671);
    EXPECT_EQ(CellCentre(anchor, 2, 5).x, 40 + 122 + 5 * 71);
    EXPECT_EQ(CellCentre(anchor, 2, 5).y, 700 - 533 + 2 * 63);

    // The box spans the centre ± 12, which is 25 × 25 = 625 pixels.
    const RECT box = CellBoxAround({100, 200});
    EXPECT_EQ((box.right - box.left + 1) * (box.bottom - box.top + 1), 625);
    EXPECT_EQ(box.left, 88);
    EXPECT_EQ(box.top, 188);
    // The strip runs from centre.x + 27 to + 33 and from centre.y − 25 to + 23, which is 7 × 49 =
    // 343 pixels.
    const RECT strip = EdgeStripBeside({100, 200});
    EXPECT_EQ(strip.left, 127);
    EXPECT_EQ(strip.top, 175);
    EXPECT_EQ(strip.right, 133);
    EXPECT_EQ(strip.bottom, 223);
}

TEST(ReadBoard, NothingMatchingGives81EmptyCellsAtTheirCentres)
{
    const POINT anchor{10, 580};
    const Board board = ReadBoardAt(anchor, [](COLORREF, RECT, int) { return 0; });
    ASSERT_EQ(board.size(), 81);
    // Cells are stored row by row, so index i is row i / 9 and column i % 9.
    for (int i = 0; i < 81; ++i) {
        const POINT centre = CellCentre(anchor, i / 9, i % 9);
        EXPECT_TRUE(board[i].IsEmpty()) << i;
        EXPECT_EQ(board[i].x, centre.x) << i;
        EXPECT_EQ(board[i].y, centre.y) << i;
    }
    // board[0].x is 10 + 122 = 132, and board[80].y is 580 − 533 + 8 × 63 = 551.
    EXPECT_EQ(board[0].x, 132);
    EXPECT_EQ(board[80].y, 551);
    EXPECT_EQ(CountKnownCells(board), 0);
}

TEST(ReadBoard, ReadsEveryKindFromAPaintedPicture)
{
    // With this anchor the last centre's x is 700, so its strip ends at 733, inside the
    // 740-pixel-wide picture.
    const POINT anchor{10, 570};
    CxImage picture;
    PaintBoardScene(picture, {740, 600}, anchor);
    const Board board = ReadBoardAt(anchor, [&](COLORREF colour, RECT area, int tolerance) {
        return CountColourPixelsInArea(picture, colour, area, tolerance);
    });
    ASSERT_EQ(board.size(), 81);
    int nonEmpty = 0;
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(DescribeCell(board[i]), FixtureKindAt(i).expected) << "cell " << i;
        // A fixture cell painted with nothing is expected to read as empty, so the known-cell
        // count must equal the number of painted cells.
        nonEmpty += FixtureKindAt(i).paints.empty() ? 0 : 1;
    }
    EXPECT_EQ(CountKnownCells(board), nonEmpty);
}

TEST(CountKnownCells, CountsEveryKindOfContent)
{
    EXPECT_EQ(CountKnownCells(Board()), 0);
    // Neither a default board nor Board::Full() has any known cell.
    EXPECT_EQ(CountKnownCells(Board::Full()), 0);
    Board board = Board::Full();
    board[40].underlay = 1; // an underlay alone makes a cell known
    EXPECT_EQ(CountKnownCells(board), 1);
    board[0].colour = 2;
    board[80].fixedObstacle = 1;
    board[7].blastsRow = 1; // a direction without a blast is no content
    // The three known cells are those with the underlay, the colour and the fixed obstacle.
    EXPECT_EQ(CountKnownCells(board), 3);
}

} // namespace
