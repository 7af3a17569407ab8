/*
 * Checks that GameScreen::ReadBoard rebuilds the global RecognisedBoard from a capture of a real
 * window. Each test shows a TestWindow painting a scene and fills CachedWindowCapture from that
 * window. It then points a GameScreen at the window and the game-area anchor, reads, and inspects
 * RecognisedBoard. Process-wide state is reset at the end of each test, so the next one starts
 * clean.
 */
#include "board_scene.h"
#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "screen/board_reading.h"
#include "screen/game_screen.h"
#include "solver/solver_state.h"
#include "tests/imaging/gdi_fixtures.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// The fixture board painted in a real window; the reader sees it only through the capture.
TEST(GameScreenReadBoard, ReadsThePaintedCellsThroughTheWindowCapture)
{
    // One anchor serves both the painted scene and the screen, so the cells are painted exactly
    // where the reader looks for them.
    const POINT anchor{10, 570};
    CxImage scene;
    PaintBoardScene(scene, {740, 600}, anchor);
    // The window rectangle is 740 x 600, the scene's size, so drawing the picture at (0, 0) fills
    // the whole client area.
    TestWindow game("TessaroBoardWindow", {30, 20, 770, 620}, nullptr,
                    [&](HDC dc, RECT) { imaging_test::DrawPicture(dc, scene, 0, 0); });

    GameScreen screen;
    screen.gameWindow = game.handle();
    screen.GameAreaAnchor = anchor;
    // Fixture kinds with no paints, such as the "0" kind, are expected to read as unknown and are
    // left out of this count.
    int expectedKnown = 0;
    for (int i = 0; i < Board::kCells; ++i)
        expectedKnown += FixtureKindAt(i).paints.empty() ? 0 : 1;

    ASSERT_TRUE(game.Shown());
    CaptureWindowRect(game.handle(), &CachedWindowCapture);
    screen.ReadBoard();
    EXPECT_EQ(CountKnownCells(RecognisedBoard), expectedKnown);
    ASSERT_EQ(RecognisedBoard.size(), Board::kCells);
    for (int i = 0; i < Board::kCells; ++i) {
        EXPECT_EQ(DescribeCell(RecognisedBoard[i]), FixtureKindAt(i).expected) << "cell " << i;
        // Board index i is row i / 9, column i % 9; for example, cell 10 is row 1, column 1.
        EXPECT_EQ(RecognisedBoard[i].x, CellCentre(anchor, i / 9, i % 9).x);
        EXPECT_EQ(RecognisedBoard[i].y, CellCentre(anchor, i / 9, i % 9).y);
    }
    ResetProcessState();
}

// Reading replaces the whole board; a capture of a blank window leaves 81 empty cells.
TEST(GameScreenReadBoard, ABlankWindowGives81EmptyCells)
{
    TestWindow game("TessaroBoardWindow", {30, 20, 770, 620}, nullptr, [](HDC dc, RECT client) {
        SetDCBrushColor(dc, kBoardBackground);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    });
    // The board is pre-filled with contents and a colour, so a reading that merged into the old
    // board instead of replacing it would fail.
    RecognisedBoard = Board::Full();
    RecognisedBoard[3].colour = 4;
    GameScreen screen;
    screen.gameWindow = game.handle();
    screen.GameAreaAnchor = {10, 570};
    ASSERT_TRUE(game.Shown());
    CaptureWindowRect(game.handle(), &CachedWindowCapture);
    screen.ReadBoard();
    ASSERT_EQ(RecognisedBoard.size(), Board::kCells);
    EXPECT_EQ(CountKnownCells(RecognisedBoard), 0);
    // Centres are still set when nothing is recognised: these are the first cell's x and the last
    // cell's y for anchor {10, 570}.
    EXPECT_EQ(RecognisedBoard[0].x, 132);
    EXPECT_EQ(RecognisedBoard[80].y, 541);
    ResetProcessState();
}

} // namespace
