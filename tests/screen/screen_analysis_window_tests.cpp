/*
 * Runs the screen analysis on painted scenes and checks both the status string it returns and the
 * shared globals it updates. Each test shows templates and colour patches through the fixture's
 * scene, then calls Analyse. It then reads ScreenKind, the recognised and previous boards, the
 * fast-move flag, the button rectangles and snapshots, and the stored move point. The status has
 * fifteen slots, one per button, with 'X' where a button was found and '.' elsewhere.
 */
#include "analysis_fixture.h"
#include "board_scene.h"
#include "resources/template_ids.h"
#include "screen/board_reading.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kNothing = "...............";

// The board screen: the fixture's cells, and the board symbol whose centre is the anchor.
constexpr POINT kBoardAnchor{40, 600};
const PastedTemplate kBoardSymbol{IDB_BOARD_SYMBOL, {kBoardAnchor.x - 8, kBoardAnchor.y - 8}};

class Analysis : public GameScreenScene {
  protected:
    void SetUp() override
    {
        GameScreenScene::SetUp();
        // Painted once per test; ShowBoard passes this same image to every Show, so patches always
        // go over the untouched board.
        PaintBoardScene(board, TemplateScene::kSize, kBoardAnchor);
    }

    // The board fixture, with patches painted over it.
    void ShowBoard(const std::vector<ColourPatch>& patches = {})
    {
        // An ASSERT in a void helper returns only from the helper, so the calling test carries on
        // after a failed Show.
        ASSERT_TRUE(scene.Show({kBoardSymbol}, patches, &board));
    }

    CxImage board;
};

TEST_F(Analysis, NotLocatedGivesNothingAndChangesNothing)
{
    ASSERT_TRUE(scene.Show({}));
    // Every global the analysis may write is preset to a visible value, so the checks below show
    // that it left them alone.
    LastScreenStatus = ".X.............";
    PreviousBoard = Board::Full();
    RecognisedBoard = Board::Full();
    FastMoveFlag = 1;
    EXPECT_EQ(screen.Analyse(), kNothing);
    EXPECT_EQ(*LastScreenStatus, ".X.............");
    EXPECT_EQ(PreviousBoard.size(), 81);
    EXPECT_EQ(RecognisedBoard.size(), 81);
    EXPECT_EQ(FastMoveFlag, 1);
}

TEST_F(Analysis, TheBoardScreenIsReadAndPictured)
{
    ShowBoard();
    EXPECT_EQ(AnalyseLocated(), kNothing) << "no end-game button on this board";
    ASSERT_EQ(ScreenKind, kBoardScreenKind);
    ASSERT_EQ(RecognisedBoard.size(), 81);
    for (int i = 0; i < Board::kCells; ++i)
        EXPECT_EQ(DescribeCell(RecognisedBoard[i]), FixtureKindAt(i).expected) << "cell " << i;
    EXPECT_EQ(CountKnownCells(PreviousBoard), CountKnownCells(RecognisedBoard));
    EXPECT_EQ(FastMoveFlag, 0);
    // With the anchor at (40, 600), the snapshot's left edge is 120 and its bottom is 609.
    EXPECT_EQ(BoardSnapshotRect.left, kBoardAnchor.x + 80);
    EXPECT_EQ(BoardSnapshotRect.bottom, kBoardAnchor.y + 9);
    ASSERT_TRUE(BoardSnapshot.IsValid());
    EXPECT_EQ(BoardSnapshot.GetSize().cx, 655);
    EXPECT_EQ(BoardSnapshot.GetSize().cy, 581);
    EXPECT_EQ(*LastScreenStatus, kNothing);
}

// With the counters unchanged a worse reading gives way to the better earlier one; a change
// of the counters makes the new reading stand alone.
TEST_F(Analysis, KeepsTheBetterReadingUntilTheCountersChange)
{
    ShowBoard();
    (void)AnalyseLocated();
    const int full = CountKnownCells(RecognisedBoard);
    ASSERT_GT(full, 40);

    // Cover the top two rows: fewer cells are known.
    const POINT firstCell = CellCentre(kBoardAnchor, 0, 0);
    // A grey rectangle from 40 left of the first cell to 620 right of it, and from 30 above to 90
    // below it, hiding the top two rows.
    const ColourPatch cover{{firstCell.x - 40, firstCell.y - 30, firstCell.x + 620, firstCell.y + 90}, 0x808080};
    ShowBoard({cover});
    (void)screen.Analyse();
    EXPECT_EQ(CountKnownCells(RecognisedBoard), full) << "the earlier, better reading";

    // A green 10 x 10 square from (50, 50) to (60, 60), where the counters are read; changing it
    // counts as a change of the counters.
    const ColourPatch counters{{kBoardAnchor.x + 10, kBoardAnchor.y - 550, kBoardAnchor.x + 20, kBoardAnchor.y - 540},
                               0x00FF00};
    ShowBoard({cover, counters});
    (void)screen.Analyse();
    EXPECT_LT(CountKnownCells(RecognisedBoard), full) << "the counters changed";
    EXPECT_EQ(CountKnownCells(PreviousBoard), CountKnownCells(RecognisedBoard));
}

TEST_F(Analysis, ARereadRequestMakesTheNextReadingStandAlone)
{
    ShowBoard();
    (void)AnalyseLocated();
    const int full = CountKnownCells(RecognisedBoard);
    const POINT firstCell = CellCentre(kBoardAnchor, 0, 0);
    ShowBoard({{{firstCell.x - 40, firstCell.y - 30, firstCell.x + 620, firstCell.y + 90}, 0x808080}});
    BoardNeedsReread = 1;
    (void)screen.Analyse();
    EXPECT_LT(CountKnownCells(RecognisedBoard), full);
    EXPECT_EQ(BoardNeedsReread, 0);
}

TEST_F(Analysis, FastMovesNeedMoreThan100PixelsOfTheirColour)
{
    struct Case {
        COLORREF colour;
        LONG rows; // of a 10-pixel-wide patch, plus one pixel more when odd is asked
        LONG extra;
        std::uint8_t expected;
    };
    // A 10 x 10 patch is 100 pixels: with the one extra pixel, 101 sets the flag, while exactly
    // 100 does not; both colours count.
    for (const Case& c : {Case{0x04F3FF, 10, 1, 1}, Case{0x04F3FF, 10, 0, 0}, Case{0x685240, 10, 1, 1}}) {
        const LONG left = kBoardAnchor.x + 5;
        const LONG top = kBoardAnchor.y - 568; // above the counter area's changes
        std::vector<ColourPatch> patches = {{{left, top, left + 10, top + c.rows}, c.colour}};
        if (c.extra)
            patches.push_back({{left + 20, top, left + 21, top + 1}, c.colour});
        ShowBoard(patches);
        (void)AnalyseLocated();
        ASSERT_EQ(ScreenKind, kBoardScreenKind);
        EXPECT_EQ(FastMoveFlag, c.expected) << std::hex << c.colour << " " << std::dec << c.rows * 10 + c.extra;
    }
}

TEST_F(Analysis, PopUpButtonsAreFoundInTheirRectangles)
{
    const POINT panelAt{300, 400};
    // Where the panel template is found when pasted at panelAt; the button is placed relative to
    // that hit.
    const POINT panel = TemplateHit(IDB_PINK_PANEL, panelAt);
    const PastedTemplate button{IDB_PINK_PANEL_BUTTON, {panel.x - 20, panel.y - 150}};

    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, panelAt}}));
    EXPECT_EQ(AnalyseLocated(), kNothing) << "kind 1 without its button";
    EXPECT_EQ(ScreenKind, 1);

    ASSERT_TRUE(scene.Show({{IDB_PINK_PANEL, panelAt}, button}));
    EXPECT_EQ(screen.Analyse(), ".X.............");
    ASSERT_TRUE(ButtonSnapshots[1].IsValid());
    EXPECT_EQ(ButtonSnapshots[1].GetSize().cx, 93);
    EXPECT_EQ(ButtonSnapshots[1].GetSize().cy, 24);
    // The bitmap handle of the first snapshot; an unchanged handle after the next analysis shows
    // the button was not pictured again.
    const HBITMAP first = ButtonSnapshots[1].GetSafeHandle();

    EXPECT_EQ(screen.Analyse(), ".X.............");
    EXPECT_EQ(ButtonSnapshots[1].GetSafeHandle(), first) << "pictured the first time only";
}

TEST_F(Analysis, TheYellowBarButtonMovesItsRectangleOntoTheHit)
{
    const POINT at{200, 200};
    ASSERT_TRUE(scene.Show({{IDB_YELLOW_BAR_SHORT, at}}));
    EXPECT_EQ(AnalyseLocated(), "..........X....");
    const POINT hit = TemplateHit(IDB_YELLOW_BAR_SHORT, at);
    // The rectangle is the hit widened to (-5, -9) .. (+78, +11), which is 83 x 20 pixels.
    EXPECT_EQ(screen.ButtonRects[10].left, hit.x - 5);
    EXPECT_EQ(screen.ButtonRects[10].top, hit.y - 9);
    EXPECT_EQ(screen.ButtonRects[10].right, hit.x + 78);
    EXPECT_EQ(screen.ButtonRects[10].bottom, hit.y + 11);
}

TEST_F(Analysis, LeavingTheBoardResetsTheMoveOnce)
{
    ShowBoard();
    (void)AnalyseLocated();
    ASSERT_EQ(RecognisedBoard.size(), 81);
    // A stored move point, so that the reset on leaving the board can be seen: the reset sets x to
    // -1.
    MovePoints[0].Store({123, 456});

    ASSERT_TRUE(scene.Show({{IDB_LILAC_PANEL, {300, 300}}}));
    (void)AnalyseLocated();
    EXPECT_EQ(ScreenKind, 2);
    EXPECT_EQ(MovePoints[0].Load().x, -1);
    EXPECT_TRUE(RecognisedBoard.empty());
    EXPECT_TRUE(PreviousBoard.empty());

    MovePoints[0].Store({123, 456});
    (void)screen.Analyse();
    // A second analysis on the same non-board screen keeps the point, because the reset happens
    // only while a board reading is held.
    EXPECT_EQ(MovePoints[0].Load().x, 123) << "the board is already empty";
}

TEST_F(Analysis, AHeldMouseButtonReturnsTheLastResult)
{
    const POINT at{200, 200};
    ASSERT_TRUE(scene.Show({{IDB_YELLOW_BAR_SHORT, at}}));
    const ScreenStatus seen = AnalyseLocated();
    ASSERT_EQ(seen, "..........X....");
    ASSERT_TRUE(scene.Show({{IDB_LILAC_PANEL, at}}));

    // With the primary button held, Analyse answers the yellow bar's status again, even though the
    // screen now shows the lilac panel.
    const HeldPrimaryButton held;
    EXPECT_EQ(screen.Analyse(), seen);
    EXPECT_EQ(screen.Analyse(), seen);
}

} // namespace

namespace {

// Before the dialog has built the empty status an analysis still answers fifteen slots, and
// a short status pictures only the slots it has.
TEST_F(Analysis, AnswersFifteenSlotsEvenBeforeTheEmptyStatusIsBuilt)
{
    EmptyScreenStatus.clear();
    ASSERT_TRUE(scene.Show({{IDB_YELLOW_BAR_SHORT, {200, 200}}}));
    EXPECT_EQ(AnalyseLocated(), "..........X....");
    // A one-slot status: only slot 0 is pictured, and slot 1 is not.
    screen.SnapshotButtons("X");
    EXPECT_TRUE(ButtonSnapshots[0].IsValid());
    EXPECT_FALSE(ButtonSnapshots[1].IsValid());
}

} // namespace
