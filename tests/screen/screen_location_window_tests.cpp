#include "imaging/imaging_state.h"
#include "resources/template_ids.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/search_region.h"
#include "template_scene.h"

#include <gtest/gtest.h>

namespace {

constexpr RECT kWholeScene{0, 0, TemplateScene::kSize.cx, TemplateScene::kSize.cy};
constexpr COLORREF kOrange = 0x0096FF;

class ScreenTestsFixture : public testing::Test {
  protected:
    void SetUp() override
    {
        ResetScreenState();
        screen.gameWindow = scene.window();
    }
    void TearDown() override
    {
        ResetScreenState();
        MatchTolerance = 0;
    }
    int Find(RECT region = kWholeScene)
    {
        anchor = {0, 0};
        return screen.FindShowingScreen(region, TemplateScene::kSize.cx, &anchor);
    }

    TemplateScene scene;
    GameScreen screen;
    POINT anchor{0, 0};
};

TEST_F(ScreenTestsFixture, EachScreenWithoutWordsIsKnownByItsTemplate)
{
    struct Case {
        WORD id;
        int kind;
    };
    const POINT at{300, 250};
    for (const Case& c : {Case{IDB_PINK_PANEL, 1}, Case{IDB_LILAC_PANEL, 2}, Case{IDB_CURVED_PANEL, 4},
                          Case{IDB_WOODEN_CORNER, 9}, Case{IDB_BOARD_SYMBOL, kBoardScreenKind},
                          Case{IDB_YELLOW_BAR, 13}, Case{IDB_YELLOW_BAR_SHORT, 13}}) {
        scene.Show({{c.id, at}});
        EXPECT_EQ(Find(), c.kind) << "template " << c.id;
        const POINT hit = TemplateHit(c.id, at);
        EXPECT_EQ(anchor.x, hit.x) << "template " << c.id;
        EXPECT_EQ(anchor.y, hit.y) << "template " << c.id;
        EXPECT_EQ(LastHit.x, hit.x) << "template " << c.id;
    }
}

TEST_F(ScreenTestsFixture, NothingKnownOnAPlainScreen)
{
    scene.Show({});
    EXPECT_EQ(Find(), 0);
    EXPECT_EQ(anchor.x, 0);
}

TEST_F(ScreenTestsFixture, TheBoardHalvesCountOnlyOnceTheSymbolWasSeen)
{
    const POINT halvesAt{600, 100};
    scene.Show({{IDB_BOARD_HALVES, halvesAt}});
    EXPECT_EQ(Find(), 0) << "halves alone after start";

    scene.Show({{IDB_BOARD_SYMBOL, {200, 400}}});
    ASSERT_EQ(Find(), kBoardScreenKind);
    EXPECT_EQ(BoardSeen, 1);

    scene.Show({{IDB_BOARD_HALVES, halvesAt}});
    EXPECT_EQ(Find(), kBoardScreenKind);
    const POINT hit = TemplateHit(IDB_BOARD_HALVES, halvesAt);
    EXPECT_EQ(anchor.x, hit.x - 322);
    EXPECT_EQ(anchor.y, hit.y + 604);
}

TEST_F(ScreenTestsFixture, TheMarkerBarNeedsOrangeBesideIt)
{
    const POINT at{100, 300};
    const POINT hit = TemplateHit(IDB_MARKER_BAR, at);
    // 11 x 17 orange below the bar's right side; 10 pixels are enough.
    const ColourPatch below{{hit.x + 20, hit.y + 12, hit.x + 31, hit.y + 29}, kOrange};
    const ColourPatch above{{hit.x + 20, hit.y - 23, hit.x + 31, hit.y - 6}, kOrange};
    const ColourPatch tooSmall{{hit.x + 20, hit.y + 12, hit.x + 23, hit.y + 15}, kOrange}; // 9 pixels

    scene.Show({{IDB_MARKER_BAR, at}}, {below});
    EXPECT_EQ(Find(), 11);
    EXPECT_EQ(MarkerOnLeft, 1) << "hit in the left third";

    scene.Show({{IDB_MARKER_BAR, at}}, {above});
    EXPECT_EQ(Find(), 11);

    scene.Show({{IDB_MARKER_BAR, at}}, {tooSmall});
    EXPECT_EQ(Find(), 0);
    EXPECT_EQ(MarkerOnLeft, 0);

    const POINT right{700, 300};
    const POINT rightHit = TemplateHit(IDB_MARKER_BAR_TALL, right);
    scene.Show({{IDB_MARKER_BAR_TALL, right}}, {{{rightHit.x + 20, rightHit.y + 12, rightHit.x + 31, rightHit.y + 29},
                                                 kOrange}});
    EXPECT_EQ(Find(), 11);
    EXPECT_EQ(MarkerOnLeft, 0) << "hit in the right two thirds";
}

// A failed confirmation ends the row: the other marker bars are not tried, and the pass goes
// on with the next screen.
TEST_F(ScreenTestsFixture, AFailedConfirmationEndsTheRow)
{
    const POINT tall{500, 300};
    const POINT tallHit = TemplateHit(IDB_MARKER_BAR_TALL, tall);
    scene.Show({{IDB_MARKER_BAR, {100, 100}}, {IDB_MARKER_BAR_TALL, tall}, {IDB_PINK_PANEL, {300, 500}}},
               {{{tallHit.x + 20, tallHit.y + 12, tallHit.x + 31, tallHit.y + 29}, kOrange}});
    EXPECT_EQ(Find(), 1);
    EXPECT_EQ(MarkerOnLeft, 0);
}

// The first row that passes decides, whatever else the screen shows.
TEST_F(ScreenTestsFixture, EarlierRowsWin)
{
    scene.Show({{IDB_YELLOW_BAR, {100, 100}}, {IDB_WOODEN_CORNER, {400, 400}}, {IDB_LILAC_PANEL, {600, 100}}});
    EXPECT_EQ(Find(), 2);
    scene.Show({{IDB_YELLOW_BAR, {100, 100}}, {IDB_WOODEN_CORNER, {400, 400}}});
    EXPECT_EQ(Find(), 9);
}

// A template on a middle line lies in no quarter: only the strip across that line finds it.
TEST_F(ScreenTestsFixture, ATemplateOnTheMiddleLineIsFoundOnlyByItsStrip)
{
    const LONG w = TemplateScene::kSize.cx;
    const LONG h = TemplateScene::kSize.cy;
    scene.Show({{IDB_PINK_PANEL, {w / 2 - 9, 100}}});
    for (int phase = 1; phase <= 6; ++phase) {
        const int expected = phase == 5 ? 1 : 0;
        EXPECT_EQ(Find(SearchRegion(phase, w, h, {0, 0})), expected) << "phase " << phase;
    }
    const POINT hit = TemplateHit(IDB_PINK_PANEL, {w / 2 - 9, 100});
    EXPECT_EQ(Find(SearchRegion(kSearchPhaseAroundHit, w, h, hit)), 1);
    EXPECT_EQ(Find(SearchRegion(kSearchPhaseAroundHit, w, h, {hit.x + 40, hit.y})), 0);
}

} // namespace
