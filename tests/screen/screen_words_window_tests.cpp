// Screens recognised by a template together with the words beside it.
#include "analysis_fixture.h"
#include "board_scene.h"
#include "resources/template_ids.h"
#include "word_backdrop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF kSceneColour = RGB(15, 25, 60);

class ScreenWords : public GameScreenScene {
  protected:
    // The template at `at` with `drawn` where `reading` looks beside it.
    void ShowWithWords(WORD id, POINT at, const ScreenTextReading& reading, std::string_view drawn)
    {
        FillBackdrop(backdrop, TemplateScene::kSize, kSceneColour);
        PaintTestWords(backdrop, reading, TemplateHit(id, at), drawn);
        ASSERT_TRUE(scene.Show({{id, at}}, {}, &backdrop));
    }

    CxImage backdrop;
};

TEST_F(ScreenWords, PopUpScreensNeedTheirWords)
{
    struct Case {
        WORD id;
        const ScreenTextReading* reading;
        const char* drawn;
        int kind;
        const char* status;
    };
    const POINT at{400, 200};
    for (const Case& c : {
             Case{IDB_NEXT_STRIPES, &NextTextTest.reading, "nxt", 8, "........X..X..."},
             Case{IDB_NEXT_STRIPES_SHIFTED, &NextTextTest.reading, "nxt", 8, "........X..X..."},
             Case{IDB_NEXT_STRIPES, &NextTextTest.reading, "nxtt", 0, "..............."},
             Case{IDB_CONTINUE_GREEN, &ContinueTextTest.reading, "cntinue", 5, ".....X........."},
             Case{IDB_SKIP_STRIP, &SkipTextTest.reading, "skip", 6, "......X........"},
             Case{IDB_CLOSE_MARK, &WorldAliveTextTest.reading, "world alive!", 3, "...X..........."},
             Case{IDB_CLOSE_MARK, &CompletedTextTest.reading, "co**leted", 3, "...X..........."},
             Case{IDB_ACTION_GLOSS, &ActionButtonTextTest.reading, "pa", 12, "X.............."},
         }) {
        Restart();
        ShowWithWords(c.id, at, *c.reading, c.drawn);
        EXPECT_EQ(AnalyseLocated(), c.status) << "template " << c.id << " \"" << c.drawn << "\"";
        EXPECT_EQ(ScreenKind, c.kind) << "template " << c.id << " \"" << c.drawn << "\"";
    }
}

// The action button changes with its words, so it is pictured anew on every analysis.
TEST_F(ScreenWords, TheActionButtonIsPicturedEveryTime)
{
    ShowWithWords(IDB_ACTION_GLOSS, {300, 300}, ActionButtonTextTest.reading, "pay");
    ASSERT_EQ(AnalyseLocated(), "X..............");
    ASSERT_TRUE(ButtonSnapshots[0].IsValid());
    const HBITMAP first = ButtonSnapshots[0].GetSafeHandle();
    ASSERT_EQ(screen.Analyse(), "X..............");
    EXPECT_TRUE(ButtonSnapshots[0].IsValid());
    EXPECT_NE(ButtonSnapshots[0].GetSafeHandle(), first);
}

// The board's own end-game button: either of its templates in the end-game area, within 10
// per channel, and its words.
TEST_F(ScreenWords, TheBoardsEndGameButtonNeedsItsWords)
{
    const POINT anchor{40, 600};
    const PastedTemplate symbol{IDB_BOARD_SYMBOL, {anchor.x - 8, anchor.y - 8}};
    const RECT endGameArea{anchor.x + 355, anchor.y - 148, anchor.x + 489, anchor.y - 111};
    // In another quarter than the board's symbol: the first recognising pass sees only the
    // board, and from then on only the symbol's surroundings. Found together, the button
    // with its words would be taken for the end-game screen, which is tested first.
    const POINT buttonAt{anchor.x + 440, anchor.y - 140};
    struct Case {
        WORD id;
        int deviation;
        const char* drawn;
        bool accepted;
    };
    for (const Case& c :
         {Case{182, 0, "ed game", true}, Case{182, 0, "ed gam", false}, Case{183, 0, "ed game", true},
          Case{182, 10, "ed game", true}, Case{183, 11, "ed game", false}}) {
        Restart();
        PaintBoardScene(backdrop, TemplateScene::kSize, anchor);
        PaintTestWords(backdrop, EndGameTextTest.reading, TemplateHit(c.id, buttonAt), c.drawn);
        ASSERT_TRUE(scene.Show({symbol, {c.id, buttonAt, c.deviation}}, {}, &backdrop));
        const std::string why = std::to_string(c.id) + " " + std::to_string(c.deviation) + " off, " + c.drawn;
        EXPECT_EQ(AnalyseLocated(), c.accepted ? ".......X......." : "...............") << why;
        ASSERT_EQ(ScreenKind, kBoardScreenKind) << why;
        if (c.accepted) {
            EXPECT_EQ(screen.ButtonRects[7].left, endGameArea.left);
            EXPECT_EQ(screen.ButtonRects[7].top, endGameArea.top);
            EXPECT_EQ(screen.ButtonRects[7].right, endGameArea.right);
            EXPECT_EQ(screen.ButtonRects[7].bottom, endGameArea.bottom);
        }
    }
}

} // namespace
