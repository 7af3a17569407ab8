/*
 * These tests cover PreviewScale, which maps board-window points into the 211 x 166 preview
 * control, and VellinDisplay. VellinDisplay turns the first action into hint points, blinks and
 * expires the hint marker over successive paints, draws screen-element pictures and special-blast
 * markers, and paints through a subclassed window. Each fixture test resets process-wide state
 * before and after it runs, and binds the preview to the fixture's board picture, board rectangle
 * and button pictures. Most checks paint into memory canvases twice, with and without a marker,
 * and compare pixels. Around the comparison paint they save and restore the blink and paint
 * counters, so the extra paint does not advance the cycle.
 */
#include "app/board_preview.h"
#include "state/app_state.h"
#include "imaging/gdi_handles.h"
#include "tests/framework/pixels.h"
#include "resources/resource_ids.h"
#include "solver/solver_state.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <string>

using imaging_gdi::ClientDc;
using imaging_gdi::MemoryDc;
using imaging_gdi::ScreenDc;
using imaging_gdi::Selection;
using imaging_gdi::UniqueBrush;
using testing_support::CountDifferences;

namespace {

constexpr SIZE kControl{211, 166}; // the preview's pixel size in the main dialog
// Marks a hint point that is unset or has expired.
constexpr POINT kNone{-1, -1};

// A display-compatible picture of w x h pixels, filled with one colour.
HBITMAP SolidPicture(int w, int h, COLORREF colour)
{
    ScreenDc screen;
    MemoryDc dc(screen.Get());
    // The bitmap is made against the screen's context rather than the memory one, so it gets the
    // display's colour format instead of monochrome.
    const HBITMAP picture = CreateCompatibleBitmap(screen.Get(), w, h);
    Selection selection(dc.Get(), picture);
    const RECT all{0, 0, w, h};
    UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc.Get(), &all, brush.Get());
    // The caller owns the returned bitmap; the tests hand it to a CTransBmp through Attach.
    return picture;
}

// A display-compatible canvas of the preview's size.
struct Canvas : testing_support::Canvas {
    Canvas() : testing_support::Canvas(kControl) {}
};

bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

bool SamePoints(const HintPointArray& a, const HintPointArray& b)
{
    for (int i = 0; i < kHintPointCount; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

class BoardPreview : public testing::Test {
  protected:
    // Resetting before binding keeps globals left by earlier tests out of this one.
    void SetUp() override
    {
        ResetProcessState();
        BindSources();
    }
    void TearDown() override { ResetProcessState(); }

    // The sources are pointers to fixture members, so a test that later assigns boardRect or
    // attaches a picture is seen by the next paint without rebinding.
    void BindSources()
    {
        // No settings function: the preview reads the settings globals.
        preview.SetSources(PreviewSources{&boardPicture, &boardRect, buttons.data(), {}});
    }

    // One paint of the preview into `canvas`.
    void Paint(const Canvas& canvas) { preview.PaintPreview(canvas.Dc(), kControl); }

    // Whether the w x h area at `at` of `canvas` differs from the same paint without markers.
    static bool AreaChanged(const Canvas& canvas, const Canvas& plain, POINT at, int size)
    {
        // This counts the differing pixels in the size x size square whose top-left corner is
        // `at`, in both canvases.
        return CountDifferences(canvas.Dc(), at.x, at.y, plain.Dc(), at.x, at.y, size, size) > 0;
    }

    VellinDisplay preview;
    CTransBmp boardPicture;
    RECT boardRect{100, 200, 199, 279}; // 100 x 80: scale 1
    std::array<CTransBmp, kScreenElementCount> buttons;
};

// The expected values fit an offset of (1, 6) plus the board offset scaled by picture size over
// inclusive capture size. For example, (327, 290) on the 655 x 581 capture gives 327*210/655 =
// 104.8, cut to 104, plus 1 = 105, and 290*160/581 = 79.9, cut to 79, plus 6 = 85.
TEST(PreviewScale, MapsBoardPointsIntoThePreview)
{
    const struct {
        RECT board;
        POINT window;
        SIZE picture;
        POINT control;
        const char* why;
    } cases[] = {
        {{100, 200, 199, 279}, {110, 220}, {100, 80}, {11, 26}, "a small capture keeps scale 1"},
        {{100, 200, 199, 279}, {100, 200}, {100, 80}, {1, 6}, "the corner lands on the origin"},
        {{0, 0, 654, 580}, {654, 580}, {210, 160}, {210, 165}, "the board capture shrinks to 210 x 160"},
        {{0, 0, 654, 580}, {327, 290}, {210, 160}, {105, 85}, "fractions are cut toward zero"},
        {{0, 0, 419, 79}, {419, 0}, {210, 80}, {210, 6}, "each side is limited on its own"},
        {{0, 0, -1, -1}, {10, 10}, {0, 0}, {1, 6}, "no capture yet: no picture, no division by zero"},
    };
    for (const auto& c : cases) {
        const PreviewScale scale(c.board);
        EXPECT_EQ(scale.PictureSize().cx, c.picture.cx) << c.why;
        EXPECT_EQ(scale.PictureSize().cy, c.picture.cy) << c.why;
        const POINT mapped = scale.Map(c.window);
        EXPECT_EQ(mapped.x, c.control.x) << c.why;
        EXPECT_EQ(mapped.y, c.control.y) << c.why;
    }
}

TEST_F(BoardPreview, StartsWithNoHintsAndKnownElementPositions)
{
    for (const POINT p : preview.HintPoints)
        EXPECT_TRUE(p == kNone);
    for (int k = 0; k < kScreenElementCount; ++k) {
        // Elements 0 and 11 sit at (60, 60), and every other element sits at (60, 80).
        const POINT expected = (k == 0 || k == 11) ? POINT{60, 60} : POINT{60, 80};
        EXPECT_TRUE(preview.MarkerPositions[k] == expected) << "element " << k;
    }
    for (const CTransBmp& marker : preview.MarkerBitmaps)
        EXPECT_TRUE(marker.IsValid());
    EXPECT_EQ(preview.MarkerBitmaps[0].GetSize().cx, 23);
    EXPECT_EQ(preview.MarkerBitmaps[1].GetSize().cx, 20);
    EXPECT_TRUE(preview.BackgroundBitmap.IsValid());
}

TEST_F(BoardPreview, FirstActionBecomesTheHintPoints)
{
    // At scale 1 on the fixture's board rectangle, these map to (11, 26) and (21, 26).
    MovePoints[0].Store(POINT{110, 220});
    MovePoints[1].Store(POINT{120, 220});
    const struct {
        ActionList actions;
        POINT first, second;
        const char* why;
    } cases[] = {
        {{}, kNone, kNone, "an empty list clears every point"},
        {{5}, {60, 80}, kNone, "a screen element is marked at its picture"},
        {{0}, {60, 60}, kNone, "elements 0 and 11 sit higher"},
        {{11}, {60, 60}, kNone, "elements 0 and 11 sit higher"},
        {{ActionMove}, {11, 26}, {21, 26}, "a move marks its two cells on the scaled board"},
        {{5, ActionMove}, {60, 80}, kNone, "only the first action counts"},
        {{ActionMove, 5}, {11, 26}, {21, 26}, "only the first action counts"},
    };
    for (const auto& c : cases) {
        // Both counters are preset to values ShowMoves must overwrite, so the checks prove that it
        // sets them.
        HintPaintCount = 9;
        NewHints = 0;
        preview.ShowMoves(c.actions);
        EXPECT_EQ(NewHints, 1) << c.why;
        EXPECT_EQ(HintPaintCount, 0) << c.why;
        EXPECT_TRUE(preview.HintPoints[0] == c.first) << c.why;
        EXPECT_TRUE(preview.HintPoints[1] == c.second) << c.why;
        for (int i = 2; i < kHintPointCount; ++i)
            EXPECT_TRUE(preview.HintPoints[i] == kNone) << c.why;
        EXPECT_TRUE(SamePoints(PreviousHintPoints, preview.HintPoints)) << c.why;
    }
}

TEST_F(BoardPreview, OnlyAChangedMoveRestartsTheBlink)
{
    MovePoints[0].Store(POINT{110, 220});
    preview.ShowMoves({ActionMove});
    // Setting the phase by hand shows whether the next ShowMoves restarts it.
    HintBlink = 1;
    preview.ShowMoves({ActionMove});
    EXPECT_EQ(HintBlink, 1) << "the same move keeps its phase";
    MovePoints[0].Store(POINT{130, 220});
    preview.ShowMoves({ActionMove});
    EXPECT_EQ(HintBlink, 0) << "a different move starts visible";
}

// With no screen status set, the paint must match the skin resource at kPreviewSkinOffset, and it
// must leave the blink, the paint count and the hint points untouched.
TEST_F(BoardPreview, WithoutStatusOnlyTheSkinIsShownAndTheCycleStands)
{
    preview.ShowMoves({5});
    HintBlink = 1;
    Canvas canvas;
    Paint(canvas);
    const testing_support::ResourcePicture skin(IDB_SKIN);
    EXPECT_EQ(CountDifferences(canvas.Dc(), 0, 0, skin.Dc(), kPreviewSkinOffset.x, kPreviewSkinOffset.y,
                               kControl.cx, kControl.cy),
              0);
    EXPECT_EQ(HintBlink, 1);
    EXPECT_EQ(HintPaintCount, 0);
    EXPECT_EQ(NewHints, 1);
    EXPECT_TRUE(preview.HintPoints[0] == (POINT{60, 80}));
}

// Which paints after ShowMoves draw the hint marker ('X'), and after which paint its point is
// gone.
TEST_F(BoardPreview, HintMarkerBlinksAndExpires)
{
    const struct {
        bool alwaysHint, recommend;
        const char* drawn; // paints 1 to 8
        int expiresAfter;
        const char* why;
    } cases[] = {
        {true, true, "X.X.X.X.", 7, "blinks, gone after the seventh paint"},
        {false, true, "X.......", 1, "shown once without always-hint"},
        {true, false, "........", 7, "not recommended: never drawn, still expires"},
        {false, false, "........", 1, "not recommended: never drawn, expires at once"},
    };
    // This member is not touched by ResetProcessState, so it is set once for every case.
    boardRect = RECT{0, 0, 654, 580};
    for (const auto& c : cases) {
        ResetProcessState();
        AlwaysHint = c.alwaysHint;
        recommend = c.recommend;
        // Fifteen '.' slots mark no screen element; any status at all enables the marker drawing,
        // which the no-status test leaves off.
        preview.SetScreenStatus("...............");
        preview.ShowMoves({7});
        // Element 7's point (60, 80), moved 12 up and left, is where the 23-pixel-wide marker 0
        // lands.
        const POINT at{60 - 12, 80 - 12};
        std::string drawn;
        int expiresAfter = 0;
        for (int paint = 1; paint <= 8; ++paint) {
            Canvas canvas, plain;
            Paint(canvas);
            const POINT kept = preview.HintPoints[0];
            // The comparison paint runs with the point cleared and the counters saved, and both
            // are restored afterwards, so the real cycle advances only once per step.
            preview.HintPoints[0] = kNone;
            const std::uint8_t blink = HintBlink;
            const int count = HintPaintCount;
            Paint(plain); // the same paint without the marker
            HintBlink = blink;
            HintPaintCount = count;
            preview.HintPoints[0] = kept;
            drawn += AreaChanged(canvas, plain, at, 23) ? 'X' : '.';
            // Records the first paint after which the point has become kNone.
            if (expiresAfter == 0 && preview.HintPoints[0] == kNone)
                expiresAfter = paint;
        }
        EXPECT_EQ(drawn, c.drawn) << c.why;
        EXPECT_EQ(expiresAfter, c.expiresAfter) << c.why;
    }
}

TEST_F(BoardPreview, HintMarkerIsCentredOnTheCell)
{
    ASSERT_TRUE(boardPicture.Attach(SolidPicture(100, 80, RGB(20, 120, 40))));
    // (150 - 100, 240 - 200) = (50, 40), plus the (1, 6) offset, gives (51, 46).
    MovePoints[0].Store(POINT{150, 240}); // control point (51, 46)
    preview.SetScreenStatus("...............");
    preview.ShowMoves({ActionMove});
    Canvas canvas, expected;
    Paint(canvas);
    // What the paint must show: the board, then the hint marker 12 pixels up and left.
    preview.HintPoints[0] = kNone;
    Paint(expected);
    preview.MarkerBitmaps[0].Draw(expected.Dc(), 51 - 12, 46 - 12);
    EXPECT_EQ(CountDifferences(canvas.Dc(), 0, 0, expected.Dc(), 0, 0, kControl.cx, kControl.cy), 0);
}

TEST_F(BoardPreview, BoardPictureFillsTheScaledArea)
{
    const COLORREF green = RGB(20, 120, 40);
    boardRect = RECT{0, 0, 654, 580};
    // A 655 x 581 picture covers the inclusive rectangle 0..654 x 0..580 and shrinks to 210 x 160.
    // The second count, limited to (1, 6)-(211, 166), proves all of it lands there.
    ASSERT_TRUE(boardPicture.Attach(SolidPicture(655, 581, green)));
    preview.SetScreenStatus("...............");
    Canvas canvas;
    Paint(canvas);
    EXPECT_EQ(testing_support::CountColour(canvas.Dc(), RECT{0, 0, kControl.cx, kControl.cy}, green),
              210 * 160);
    EXPECT_EQ(testing_support::CountColour(canvas.Dc(), RECT{1, 6, 211, 166}, green), 210 * 160);
}

TEST_F(BoardPreview, ScreenElementReplacesTheBoardButKeepsTheHint)
{
    const COLORREF green = RGB(20, 120, 40), blue = RGB(30, 60, 200);
    ASSERT_TRUE(boardPicture.Attach(SolidPicture(100, 80, green)));
    // Slots 5 and 9 both have pictures and are both marked, but only slot 5, the first, may
    // replace the board.
    ASSERT_TRUE(buttons[5].Attach(SolidPicture(40, 30, blue)));
    ASSERT_TRUE(buttons[9].Attach(SolidPicture(40, 30, RGB(200, 0, 200))));
    SquareBlastHints = {POINT{110, 210}};
    std::string status(15, '.');
    status[5] = 'X';
    status[9] = 'X';
    preview.SetScreenStatus(status);
    preview.ShowMoves({5});

    Canvas canvas, expected;
    Paint(canvas);
    // Expected: the skin, the first element's picture at its place, the hint marker on it.
    preview.SetScreenStatus("");
    Paint(expected);
    buttons[5].Draw(expected.Dc(), 60, 80);
    preview.MarkerBitmaps[0].Draw(expected.Dc(), 60 - 12, 80 - 12);
    EXPECT_EQ(CountDifferences(canvas.Dc(), 0, 0, expected.Dc(), 0, 0, kControl.cx, kControl.cy), 0)
        << "no board picture, no special-piece markers, no second element";
}

TEST_F(BoardPreview, ElementWithoutPictureDrawsNothing)
{
    // Slot 3 is marked, but buttons[3] has no picture attached.
    std::string status(15, '.');
    status[3] = 'X';
    status[13] = 'X'; // slots above 11 never replace the board
    preview.SetScreenStatus(status);
    Canvas canvas, expected;
    Paint(canvas);
    preview.SetScreenStatus("");
    Paint(expected);
    EXPECT_EQ(CountDifferences(canvas.Dc(), 0, 0, expected.Dc(), 0, 0, kControl.cx, kControl.cy), 0);
}

TEST_F(BoardPreview, SpecialMarkersShowOnceWhenAllowed)
{
    // One cell in all three lists: square, line, then colour blast, so the last shows on top.
    const POINT cell{150, 240}; // control point (51, 46)
    // Special markers are drawn 10 pixels up and left of the cell's control point.
    const POINT at{51 - 10, 46 - 10};
    const struct {
        bool showspecial;
        std::uint8_t thinking;
        bool drawn;
        const char* why;
    } cases[] = {
        {true, 0, true, "shown on the first paint after the move"},
        {false, 0, false, "special hints switched off"},
        {true, 1, false, "a running search owns the lists"},
    };
    for (const auto& c : cases) {
        ResetProcessState();
        showspecial = c.showspecial;
        SquareBlastHints = {cell};
        LineBlastHints = {cell};
        ColourBlastHints = {cell};
        EngineThinking.store(c.thinking);
        preview.SetScreenStatus("...............");
        preview.ShowMoves({});

        Canvas canvas, plain, expected, reversed;
        Paint(canvas);
        // The first paint has already consumed the new-hints flag set by ShowMoves.
        EXPECT_EQ(NewHints, 0) << c.why;
        Paint(plain);
        Canvas again;
        Paint(again);
        EXPECT_EQ(CountDifferences(again.Dc(), 0, 0, plain.Dc(), 0, 0, kControl.cx, kControl.cy), 0)
            << "the next paint shows them no more";
        Paint(expected);
        Paint(reversed);
        // The expected image stacks markers 3, 2, 1, so marker 1 ends on top; the reversed order
        // must differ, which shows the markers overlap visibly.
        for (const int marker : {3, 2, 1})
            preview.MarkerBitmaps[marker].Draw(expected.Dc(), at.x, at.y);
        for (const int marker : {1, 2, 3})
            preview.MarkerBitmaps[marker].Draw(reversed.Dc(), at.x, at.y);
        const HDC want = c.drawn ? expected.Dc() : plain.Dc();
        EXPECT_EQ(CountDifferences(canvas.Dc(), 0, 0, want, 0, 0, kControl.cx, kControl.cy), 0) << c.why;
        EXPECT_GT(CountDifferences(expected.Dc(), 0, 0, reversed.Dc(), 0, 0, kControl.cx, kControl.cy), 0)
            << "the drawing order is visible";
        // Cleared here so that a case whose checks fail does not pass its thinking flag on.
        EngineThinking.store(0);
    }
}

TEST_F(BoardPreview, PaintsThroughItsWindowWithoutLeaks)
{
    testing_support::TestWindow parent("TessaroPreviewTest", {300, 200, 560, 420});
    const HWND control =
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, kControl.cx, kControl.cy,
                        parent.handle(), reinterpret_cast<HMENU>(1009), nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(preview.SubclassWindow(control));
    // The subclassed preview answers WM_ERASEBKGND with 0, so the background is not erased before
    // each paint.
    EXPECT_EQ(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(GetDC(control)), 0), 0);

    preview.ShowMoves({5});
    preview.SetScreenStatus(std::string(15, '.'));
    testing_support::PumpPending();
    // The baseline is taken after one pump, so whatever the first paint creates and keeps is not
    // counted.
    const DWORD before = testing_support::GdiObjectCount();
    for (int i = 0; i < 20; ++i) {
        preview.SetScreenStatus(std::string(15, '.'));
        UpdateWindow(control);
    }
    EXPECT_EQ(testing_support::GdiObjectCount(), before) << "every paint frees what it made";
    // More than five counted paints show that the window's WM_PAINT reached the preview code.
    EXPECT_GT(HintPaintCount, 5) << "the window's paints ran the preview";

    // The window shows what a paint into a memory context shows from the same state.
    Canvas expected;
    // ShowMoves and a zero blink phase give both paints the same starting state, so the memory
    // paint is what the window must show.
    preview.ShowMoves({5});
    HintBlink = 0;
    Paint(expected);
    preview.ShowMoves({5});
    HintBlink = 0;
    preview.SetScreenStatus(std::string(15, '.'));
    UpdateWindow(control);
    // The window's paint may arrive after UpdateWindow returns, so its client pixels are polled
    // for up to 2000 ms.
    EXPECT_TRUE(testing_support::PumpUntil(
        [&] {
            ClientDc dc(control);
            return CountDifferences(dc.Get(), 0, 0, expected.Dc(), 0, 0, kControl.cx, kControl.cy) == 0;
        },
        2000));
    // The subclass is removed before the window is destroyed.
    preview.UnsubclassWindow();
    DestroyWindow(control);
}

} // namespace
