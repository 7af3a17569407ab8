// The location pass's colour tolerances exercised: each screen's templates drawn with every
// channel off by the tolerance of its row (still found) and by one more (no longer found), the
// orange beside the marker bar likewise, and the buttons of the pop-up screens inside their
// rectangles. Template ids, tolerances and kinds are those of the screen tests' table.
#include "analysis_fixture.h"
#include "word_backdrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kSceneColour = RGB(15, 25, 60);
constexpr RECT kWholeScene{0, 0, TemplateScene::kSize.cx, TemplateScene::kSize.cy};
constexpr COLORREF kOrange = 0x0096FF;

struct RowTemplate {
    int row;
    WORD id;
    int tolerance;
    const ScreenTextTest* words; // the words its further test reads beside the hit, or none
    const char* drawn;
    int kind;
};

// clang-format off
const RowTemplate kRowTemplates[] = {
    {1, 998, 35, nullptr, nullptr, 11},
    {1, 997, 35, nullptr, nullptr, 11},
    {1, 996, 35, nullptr, nullptr, 11},
    {2, 198, 0, nullptr, nullptr, 1},
    {3, 195, 0, nullptr, nullptr, 2},
    {4, 189, 100, &WorldAliveTextTest, "world alive!", 3},
    {4, 190, 100, &CompletedTextTest, "co**leted", 3},
    {5, 187, 15, nullptr, nullptr, 4},
    {6, 186, 10, &ContinueTextTest, "cntinue", 5},
    {7, 184, 10, &SkipTextTest, "skip", 6},
    {7, 185, 10, &SkipTextTest, "skip", 6},
    {8, 182, 10, &EndGameTextTest, "ed game", 7},
    {8, 183, 10, &EndGameTextTest, "ed game", 7},
    {9, 180, 55, &NextTextTest, "nxt", 8},
    {9, 181, 55, &NextTextTest, "nxt", 8},
    {10, 176, 25, nullptr, nullptr, 9},
    {11, 157, 25, nullptr, nullptr, 10},
    {12, 191, 25, nullptr, nullptr, 10}, // once the board's symbol has been seen
    {13, 171, 45, &ActionButtonTextTest, "pa", 12},
    {13, 179, 45, &ActionButtonTextTest, "pa", 12},
    {14, 173, 25, nullptr, nullptr, 13},
    {14, 174, 25, nullptr, nullptr, 13},
};
// clang-format on

class LocationTolerance : public GameScreenScene {
  protected:
    // The template at `at`, drawn `deviation` off, with its words and its orange neighbour.
    [[nodiscard]] bool ShowDrawnOff(const RowTemplate& t, POINT at, int deviation, COLORREF orange = kOrange)
    {
        FillBackdrop(backdrop, TemplateScene::kSize, kSceneColour);
        const POINT hit = TemplateHit(t.id, at);
        if (t.words != nullptr)
            PaintTestWords(backdrop, t.words->reading, hit, t.drawn);
        std::vector<ColourPatch> patches;
        if (t.row == 1) // 11 x 17 orange pixels below the bar's right side
            patches.push_back({{hit.x + 20, hit.y + 12, hit.x + 31, hit.y + 29}, orange});
        return scene.Show({{t.id, at, deviation}}, patches, &backdrop);
    }
    int Find()
    {
        screen.gameWindow = scene.window();
        POINT anchor{0, 0};
        return screen.FindShowingScreen(kWholeScene, TemplateScene::kSize.cx, &anchor);
    }

    CxImage backdrop;
};

// Every channel of every pixel can lie up to the row's tolerance off the template; one more
// and the screen is not recognised.
TEST_F(LocationTolerance, EveryRowFindsItsTemplatesWithinItsToleranceOnly)
{
    const POINT at{400, 250};
    for (const RowTemplate& t : kRowTemplates) {
        for (const bool within : {true, false}) {
            Restart();
            if (t.row == 12)
                BoardSeen = 1;
            const int deviation = within ? t.tolerance : t.tolerance + 1;
            ASSERT_TRUE(ShowDrawnOff(t, at, deviation));
            EXPECT_EQ(Find(), within ? t.kind : 0)
                << "row " << t.row << ", template " << t.id << " drawn " << deviation << " off";
        }
    }
}

// Shifts every channel of `colour` by `by`, upwards where that stays within 0..255.
COLORREF Off(COLORREF colour, int by)
{
    COLORREF shifted = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int value = static_cast<int>((colour >> shift) & 0xFF);
        shifted |= static_cast<COLORREF>(value + by <= 255 ? value + by : value - by) << shift;
    }
    return shifted;
}

TEST_F(LocationTolerance, TheMarkerBarsOrangeCountsWithin35)
{
    const POINT at{400, 250};
    for (const int by : {35, 36}) {
        Restart();
        ASSERT_TRUE(ShowDrawnOff(kRowTemplates[0], at, 0, Off(kOrange, by)));
        EXPECT_EQ(Find(), by <= 35 ? 11 : 0) << "orange " << by << " off";
    }
}

// The pop-up screens whose button shows only sometimes: their slot needs the button's template
// inside the slot's rectangle, within the button check's tolerance. The second templates are
// drawn as they are: drawn off, they could pass for the first.
TEST_F(LocationTolerance, PopUpButtonsCountOnlyInsideTheirRectanglesWithinTheirTolerance)
{
    struct Case {
        const char* why;
        WORD panel;
        POINT panelAt;
        WORD button;
        POINT buttonFromHit; // the button's top-left, from the panel's hit
        int deviation;
        const char* status;
    };
    const Case cases[] = {
        {"kind 2 without its button", 195, {300, 300}, 0, {}, 0, "..............."},
        {"kind 2, close button", 195, {300, 300}, 196, {140, -50}, 25, "..X............"},
        {"kind 2, dark close button, as drawn", 195, {300, 300}, 197, {140, -50}, 0, "..X............"},
        {"kind 2, button beyond its tolerance", 195, {300, 300}, 196, {140, -50}, 26, "..............."},
        {"kind 2, button one column right of its rectangle",
         195,
         {300, 300},
         196,
         {155, -50},
         0,
         "..............."},
        {"kind 4 without its button", 187, {300, 400}, 0, {}, 0, "..............."},
        {"kind 4, button", 187, {300, 400}, 188, {60, -262}, 150, "....X.........."},
        {"kind 4, button beyond its tolerance", 187, {300, 400}, 188, {60, -262}, 151, "..............."},
        {"kind 4, button one row above its rectangle",
         187,
         {300, 400},
         188,
         {60, -270},
         0,
         "..............."},
        {"kind 9 without its button", 176, {200, 200}, 0, {}, 0, "..............."},
        {"kind 9, button", 176, {200, 200}, 177, {480, 55}, 25, ".........X....."},
        {"kind 9, dark button, as drawn", 176, {200, 200}, 178, {480, 55}, 0, ".........X....."},
        {"kind 9, button beyond its tolerance", 176, {200, 200}, 177, {480, 55}, 26, "..............."},
        {"kind 9, button one row below its rectangle", 176, {200, 200}, 177, {480, 68}, 0, "..............."},
    };
    for (const Case& c : cases) {
        Restart();
        const POINT hit = TemplateHit(c.panel, c.panelAt);
        std::vector<PastedTemplate> pieces = {{c.panel, c.panelAt}};
        if (c.button != 0)
            pieces.push_back({c.button, {hit.x + c.buttonFromHit.x, hit.y + c.buttonFromHit.y}, c.deviation});
        ASSERT_TRUE(scene.Show(pieces)) << c.why;
        EXPECT_EQ(AnalyseLocated(), c.status) << c.why;
    }
}

// The yellow bar is its own button: the first of its two templates found inside its
// rectangle moves the rectangle onto it.
TEST_F(LocationTolerance, TheYellowBarsFirstTemplateIsItsButtonToo)
{
    const POINT at{200, 200};
    ASSERT_TRUE(scene.Show({{173, at}}));
    EXPECT_EQ(AnalyseLocated(), "..........X....");
    const POINT hit = TemplateHit(173, at);
    EXPECT_EQ(screen.ButtonRects[10].left, hit.x - 5);
    EXPECT_EQ(screen.ButtonRects[10].top, hit.y - 9);
    EXPECT_EQ(screen.ButtonRects[10].right, hit.x + 78);
    EXPECT_EQ(screen.ButtonRects[10].bottom, hit.y + 11);
}

} // namespace
