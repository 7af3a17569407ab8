/*
 * Tests the window search functions, which read the capture taken once per reading pass
 * (CachedWindowCapture) rather than the live screen and report hits in window coordinates. The
 * fixture paints a noisy scene holding the template into a TestWindow and waits until a CRC of the
 * screen matches the scene. Only then does it capture, as a pass does. RepaintWith changes the
 * screen without capturing, so a test can tell the capture from the screen. Each window form is
 * checked against the GDI bitmap form run on a crop of the capture. Further tests cover reuse of
 * the capture, cached template pixels, MaskColour and GDI object counts.
 */
#include "imaging/capture.h"
#include "imaging/pixel_crc.h"
#include "imaging/search.h"
#include "tests/imaging/fixtures/imaging_test_resources.h"
#include "tests/imaging/gdi_fixtures.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imaging_test::BitmapColourAt;
using imaging_test::DrawPicture;
using imaging_test::MakeRgbDib;
using imaging_test::Noise;
using imaging_test::Paint24;
using imaging_test::SamePixels;
using imaging_test::ScreenPicture;
using testing_support::GdiObjectCount;
using testing_support::TestWindow;

constexpr RECT kWindowRect{50, 40, 450, 340}; // 400 x 300 window points
// The search area in window points, inclusive at both ends: 201 x 61 points.
constexpr RECT kArea{100, 200, 300, 260};
// The template's top-left corner: its centre (4, 3) lands on picture point (40, 10) of kArea.
constexpr POINT kTemplateAt{136, 207};

// A noisy scene with the test template drawn at `at` (or nowhere for x < 0).
void ComposeScene(CxImage& scene, unsigned seed, POINT at)
{
    // Each seed gives a different noise background over the whole 400 x 300 scene.
    Paint24(scene, 400, 300, [seed](LONG x, LONG y) { return Noise(x, y, seed); });
    if (at.x < 0)
        return;
    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    CxImage pixels;
    EXPECT_TRUE(pixels.CreateFromHBITMAP(templ));
    DeleteObject(templ);
    // The template is 9 x 7. Scene rows count up from the bottom, so window row at.y + y is
    // written to row 299 - (at.y + y).
    for (LONG y = 0; y < 7; ++y)
        for (LONG x = 0; x < 9; ++x)
            scene.SetPixelColor(at.x + x, 299 - (at.y + y), imaging_test::ColourAt(pixels, x, y));
}

// Formats a rectangle for the SCOPED_TRACE labels of the looping tests.
std::string Describe(RECT r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A window showing a scene, captured once per test the way a reading pass does.
class WindowSearchTest : public testing::Test {
  protected:
    // The order matters: reset, compose the scene with seed 21, show it, wait until the screen
    // matches, and only then capture. A capture taken earlier could hold a window that is only
    // partly painted.
    void SetUp() override
    {
        ResetProcessState();
        ComposeScene(scene_, 21, kTemplateAt);
        window_ = std::make_unique<TestWindow>("TessaroSearch", kWindowRect, nullptr,
                                               [this](HDC dc, RECT) { DrawPicture(dc, scene_, 0, 0); });
        ASSERT_TRUE(ScreenShowsScene());
        CaptureWindowRect(window_->handle(), &CachedWindowCapture);
        ASSERT_NE(CachedWindowCapture, nullptr);
    }
    void TearDown() override
    {
        window_.reset();
        // Resetting after the window is gone leaves cached state such as the template pixel cache
        // empty for the next test.
        ResetProcessState();
    }
    // Shows another scene on the screen without capturing it.
    void RepaintWith(unsigned seed, POINT at)
    {
        ComposeScene(scene_, seed, at);
        // Only the screen changes here; CachedWindowCapture still holds the previous pass.
        ASSERT_TRUE(window_->Repaint([this](HDC dc, RECT) { DrawPicture(dc, scene_, 0, 0); }));
        ASSERT_TRUE(ScreenShowsScene());
    }
    bool ScreenShowsScene()
    {
        std::uint32_t expected = 0;
        BitmapCrc(scene_, &expected);
        // {50, 40, 449, 339} is the window's 400 x 300 points on the screen, inclusive, matching
        // the scene's size for the CRC comparison.
        return imaging_test::WaitForScreen(RECT{50, 40, 449, 339}, [&](const CxImage& p) {
            std::uint32_t crc = 0;
            return BitmapCrc(p, &crc) && crc == expected;
        });
    }
    HWND window() const { return window_->handle(); }

    CxImage scene_;
    std::unique_ptr<TestWindow> window_;
};

TEST_F(WindowSearchTest, HitsAreInWindowCoordinates)
{
    POINT hit{-1, -1};
    // Hits are the template's centre in window points: corner (136, 207) plus (4, 3) gives (140,
    // 210).
    ASSERT_TRUE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, false, false));
    EXPECT_EQ(hit.x, 140);
    EXPECT_EQ(hit.y, 210);

    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    ASSERT_NE(templ, nullptr);
    hit = POINT{-1, -1};
    ASSERT_TRUE(FindTemplateInWindow(window(), templ, &hit, kArea, false, false));
    EXPECT_EQ(hit.x, 140);
    EXPECT_EQ(hit.y, 210);
    hit = POINT{-1, -1};
    // The fuzzy form searches the whole window, 0..399 by 0..299, and still lands on the same
    // centre.
    ASSERT_TRUE(FindTemplateFuzzyInWindow(window(), templ, &hit, RECT{0, 0, 399, 299}, false, false, 10));
    EXPECT_EQ(hit.x, 140);
    EXPECT_EQ(hit.y, 210);
    DeleteObject(templ);

    // An area that cuts the template off, and an unknown resource, find nothing.
    hit = POINT{-3, -3};
    // An area starting at x = 140 loses template columns 136..139. Failing calls leave the hit as
    // it was, which is why it stays at -3.
    EXPECT_FALSE(
        FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, RECT{140, 200, 300, 260}, false, false));
    EXPECT_FALSE(FindResourceInWindow(window(), 9999, &hit, kArea, false, false));
    EXPECT_EQ(hit.x, -3);
}

TEST_F(WindowSearchTest, FuzzyResourceFormsAllowTheirBudget)
{
    // The damaged template misses 3 of its 63 pixels: 5 % allows 3, 4 % allows 2.
    struct Case {
        int percent;
        bool found;
    } cases[] = {{5, true}, {4, false}, {0, false}};
    for (const Case& c : cases) {
        POINT hit{-1, -1};
        EXPECT_EQ(FindResourceFuzzyInWindow(window(), IDB_TEST_TEMPLATE_DAMAGED, &hit, kArea, false, false,
                                            c.percent),
                  c.found)
            << c.percent;
        // A miss leaves the hit at its starting value, -1.
        EXPECT_EQ(hit.x, c.found ? 140 : -1) << c.percent;
    }
    POINT hit{-1, -1};
    // The exact form allows no missing pixel, so the damaged template is never found by it.
    EXPECT_FALSE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE_DAMAGED, &hit, kArea, false, false));
}

TEST_F(WindowSearchTest, EveryFormReadsTheCaptureNotTheScreen)
{
    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    HBITMAP before = nullptr;
    CaptureArea(window(), kArea, &before, false);
    const std::uint32_t crcBefore = WindowAreaCrc(window(), kArea, false);
    const int countBefore = CountColourInWindow(window(), RGB(0, 0, 0), kArea, 120);

    // The template moves away on the screen; the pass's capture still shows it.
    RepaintWith(22, POINT{-1, -1});
    POINT hit{-1, -1};
    EXPECT_TRUE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, false, false));
    EXPECT_TRUE(FindTemplateInWindow(window(), templ, &hit, kArea, false, false));
    EXPECT_TRUE(FindResourceFuzzyInWindow(window(), IDB_TEST_TEMPLATE_DAMAGED, &hit, kArea, false, false, 5));
    EXPECT_EQ(WindowAreaCrc(window(), kArea, false), crcBefore);
    EXPECT_EQ(CountColourInWindow(window(), RGB(0, 0, 0), kArea, 120), countBefore);
    HBITMAP crop = nullptr;
    CaptureArea(window(), kArea, &crop, false);
    // The CRC of the area equals the CRC of the CaptureArea bitmap taken before the repaint, so
    // both read the same capture.
    EXPECT_EQ(WindowAreaCrc(window(), kArea, false), [&] {
        std::uint32_t crc = 0;
        BitmapCrc(before, &crc);
        return crc;
    }());
    DeleteObject(crop);

    // The next pass sees the new picture.
    CaptureWindowRect(window(), &CachedWindowCapture);
    EXPECT_FALSE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, false, false));
    EXPECT_NE(WindowAreaCrc(window(), kArea, false), crcBefore);
    EXPECT_NE(CountColourInWindow(window(), RGB(0, 0, 0), kArea, 120), countBefore);
    DeleteObject(before);
    DeleteObject(templ);
}

TEST_F(WindowSearchTest, CaptureHoldsTheScreensPixelsAndIsRefilledInPlace)
{
    // The capture holds what a screen-format copy converted by GetDIBits holds: the window's
    // rectangle, inclusive, so one column and one row of the desktop beyond it.
    const RECT captured{50, 40, 450, 340};
    CxImage screen;
    ScreenPicture(captured, screen);
    EXPECT_TRUE(SamePixels(CachedCapturePixels(), screen));

    // The next pass's capture of the same size refills the same bitmap with the new picture.
    const HBITMAP first = CachedWindowCapture;
    RepaintWith(23, POINT{10, 10});
    CaptureWindowRect(window(), &CachedWindowCapture);
    // A capture of the same size keeps the same HBITMAP handle and only its pixels change.
    EXPECT_EQ(CachedWindowCapture, first);
    ScreenPicture(captured, screen);
    EXPECT_TRUE(SamePixels(CachedCapturePixels(), screen));

    // A window of another size gets a capture of its new size.
    ASSERT_TRUE(SetWindowPos(window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(window_->Shown());
    CaptureWindowRect(window(), &CachedWindowCapture);
    EXPECT_EQ(GetBitmapSize(CachedWindowCapture).cx, 301);
    EXPECT_EQ(GetBitmapSize(CachedWindowCapture).cy, 201);
    ScreenPicture(RECT{50, 40, 350, 240}, screen);
    EXPECT_TRUE(SamePixels(CachedCapturePixels(), screen));
}

TEST_F(WindowSearchTest, ACaptureThatCannotBeRefilledNeverPassesOffTheLastPassAsTheScreen)
{
    // The last capture held by a device context of ours cannot be drawn into: the copy fails,
    // and the next capture must show the screen as it is now, not the last pass's picture.
    const RECT captured{50, 40, 450, 340};
    const HBITMAP held = CachedWindowCapture;
    const HDC dc = CreateCompatibleDC(nullptr);
    // While the capture is selected into this DC, the next capture cannot copy into it.
    const HGDIOBJ before = SelectObject(dc, held);
    ASSERT_NE(before, nullptr);
    RepaintWith(29, POINT{60, 30});
    CaptureWindowRect(window(), &CachedWindowCapture);
    CxImage screen;
    ScreenPicture(captured, screen);
    // A new bitmap replaces the held one, and it holds the screen after the repaint, not seed 21's
    // picture.
    EXPECT_NE(CachedWindowCapture, held);
    EXPECT_TRUE(SamePixels(CachedCapturePixels(), screen));
    // Deleting a selected bitmap fails on Windows (Wine defers it): delete it if it is still there.
    SelectObject(dc, before);
    DeleteDC(dc);
    DeleteObject(held);
}

TEST_F(WindowSearchTest, PicturesOfTheCaptureHoldWhatGdiCropsOfItHold)
{
    // Inside, on and beyond the capture's edges (401 x 301), and across its top-left corner.
    const RECT areas[] = {{0, 0, 400, 300}, {100, 200, 124, 224}, {390, 290, 420, 320},
                          {-5, -5, 10, 10}, {401, 0, 410, 5},     {7, 9, 7, 9}};
    // For every area, CaptureArea and AreaPixels must give exactly what CropBitmap cuts from the
    // capture, including areas beyond the capture and the single point {7, 9, 7, 9}.
    for (const RECT& area : areas) {
        SCOPED_TRACE(Describe(area));
        HBITMAP gdiCrop = nullptr;
        CropBitmap(CachedWindowCapture, area, &gdiCrop);
        HBITMAP picture = nullptr;
        CaptureArea(window(), area, &picture, false);
        EXPECT_TRUE(SamePixels(picture, gdiCrop));
        CxImage pixels, expected;
        AreaPixels(window(), area, pixels);
        expected.CreateFromHBITMAP(gdiCrop);
        EXPECT_TRUE(SamePixels(pixels, expected));
        DeleteObject(picture);
        DeleteObject(gdiCrop);
    }
}

TEST_F(WindowSearchTest, ARecapturedPictureHoldsTheNextPasssPixels)
{
    HBITMAP snapshot = nullptr;
    // Taken from the first pass, before the repaint moves the template to (200, 210).
    CaptureArea(window(), kArea, &snapshot, false);
    RepaintWith(24, POINT{200, 210});
    CaptureWindowRect(window(), &CachedWindowCapture);

    HBITMAP fresh = nullptr;
    CaptureArea(window(), kArea, &fresh, false);
    ASSERT_FALSE(SamePixels(snapshot, fresh));
    // RecaptureArea refills the existing snapshot in place from the current capture, so it then
    // matches a fresh crop.
    EXPECT_TRUE(RecaptureArea(window(), kArea, snapshot));
    EXPECT_TRUE(SamePixels(snapshot, fresh));

    // Only a 24-bit section of the area's size, cut from a window's capture, is refilled.
    const HBITMAP wide = MakeRgbDib(32, 201, 61, [](LONG, LONG) { return RGB(1, 2, 3); });
    const HBITMAP small = MakeRgbDib(24, 20, 61, [](LONG, LONG) { return RGB(1, 2, 3); });
    // A 32-bit bitmap, a bitmap 20 wide instead of 201, and the desktop window are all refused,
    // and the refused bitmaps keep their pixels.
    EXPECT_FALSE(RecaptureArea(window(), kArea, wide));
    EXPECT_FALSE(RecaptureArea(window(), kArea, small));
    EXPECT_FALSE(RecaptureArea(GetDesktopWindow(), kArea, snapshot));
    EXPECT_EQ(BitmapColourAt(wide, 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(BitmapColourAt(small, 0, 0), RGB(1, 2, 3));
    for (const HBITMAP b : {snapshot, fresh, wide, small})
        DeleteObject(b);
}

TEST_F(WindowSearchTest, WindowFormsFindWhatTheSearchOfAGdiCropFinds)
{
    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    const HBITMAP damaged = LoadTemplateBitmap(IDB_TEST_TEMPLATE_DAMAGED);
    // The template's top-left corner lies at (136, 207); it is 9 x 7.
    const RECT areas[] = {kArea,
                          {0, 0, 400, 300},
                          {136, 207, 144, 213},
                          {137, 207, 150, 220},
                          {130, 200, 143, 212},
                          {-20, -20, 200, 250},
                          {380, 280, 430, 330}};
    for (const int tolerance : {0, 40}) {
        // MatchTolerance is global: both passes check that the window and crop forms agree under
        // the same tolerance.
        MatchTolerance = tolerance;
        for (const RECT& area : areas) {
            SCOPED_TRACE(Describe(area) + " tolerance " + std::to_string(tolerance));
            HBITMAP crop = nullptr;
            CropBitmap(CachedWindowCapture, area, &crop);
            POINT expected{-9, -9};
            POINT hit{-9, -9};
            const bool found = FindTemplateExact(crop, templ, &expected);
            ASSERT_EQ(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, area, false, false), found);
            // The crop's hit is relative to the crop, so adding the area's corner gives window
            // points.
            EXPECT_EQ(hit.x, found ? expected.x + area.left : -9);
            EXPECT_EQ(hit.y, found ? expected.y + area.top : -9);

            expected = hit = POINT{-9, -9};
            const bool foundFuzzy = FindTemplateFuzzy(crop, damaged, &expected, 5);
            ASSERT_EQ(FindTemplateFuzzyInWindow(window(), damaged, &hit, area, false, false, 5), foundFuzzy);
            EXPECT_EQ(hit.x, foundFuzzy ? expected.x + area.left : -9);
            EXPECT_EQ(hit.y, foundFuzzy ? expected.y + area.top : -9);
            DeleteObject(crop);
        }
    }
    DeleteObject(templ);
    DeleteObject(damaged);
}

TEST_F(WindowSearchTest, DirectCountsEqualCountsOfCrops)
{
    // Areas inside, on the edges, beyond the capture (401 x 301) and empty.
    const RECT areas[] = {{0, 0, 399, 299}, {100, 200, 124, 224}, {0, 0, 0, 0},     {390, 290, 420, 320},
                          {-5, -5, 10, 10}, {400, 300, 400, 300}, {401, 0, 410, 5}, {10, 10, 9, 20}};
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(30, 200, 90)};
    for (const RECT& area : areas) {
        for (const COLORREF colour : colours) {
            for (const int tolerance : {0, 60, 255}) {
                HBITMAP crop = nullptr;
                CaptureArea(window(), area, &crop, false);
                const int throughCrop = CountColourPixels(crop, colour, tolerance);
                DeleteObject(crop);
                EXPECT_EQ(CountColourInWindow(window(), colour, area, tolerance), throughCrop)
                    << area.left << "," << area.top << "," << area.right << "," << area.bottom << " colour "
                    << std::hex << colour << std::dec << " tolerance " << tolerance;
            }
        }
    }
    // On the desktop the count reads the live screen.
    const RECT screenArea{kWindowRect.left, kWindowRect.top, kWindowRect.right - 1, kWindowRect.bottom - 1};
    // Tolerance 255 matches every colour, so every point of the inclusive 400 x 300 screen area
    // counts.
    EXPECT_EQ(CountColourInWindow(GetDesktopWindow(), RGB(0, 0, 0), screenArea, 255), 400 * 300);
    // The window's top-left point shows the scene's pixel (0, 0), whose colour is Noise(0, 0, 21),
    // so an exact count of that single point is 1.
    EXPECT_EQ(CountColourInWindow(GetDesktopWindow(), Noise(0, 0, 21), RECT{50, 40, 50, 40}, 0), 1);
}

TEST_F(WindowSearchTest, OutlinesAreDrawnOnTheWindow)
{
    POINT hit{};
    // The two true flags make the search draw outlines: green at the area's corners and red around
    // the hit.
    ASSERT_TRUE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, true, true));
    ASSERT_TRUE(testing_support::WaitUntilScreenShows(window()));
    HBITMAP screen = nullptr;
    CaptureArea(GetDesktopWindow(), RECT{50, 40, 449, 339}, &screen, false);
    EXPECT_EQ(BitmapColourAt(screen, 100, 200), RGB(0, 255, 0)); // area corner
    EXPECT_EQ(BitmapColourAt(screen, 300, 260), RGB(0, 255, 0));
    // The red rectangle spans the template's extent, from (136, 207) to (144, 213): 9 columns and
    // 7 rows.
    EXPECT_EQ(BitmapColourAt(screen, 136, 207), RGB(255, 0, 0)); // hit rectangle (140 - 4, 210 - 3)
    EXPECT_EQ(BitmapColourAt(screen, 144, 213), RGB(255, 0, 0));
    DeleteObject(screen);
    // The outlines went onto the screen only: the capture is unchanged.
    EXPECT_TRUE(FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, false, false));
    (void)WindowAreaCrc(window(), kArea, true);
}

TEST_F(WindowSearchTest, NoGdiObjectOutlivesItsOperation)
{
    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    const HBITMAP small = MakeRgbDib(24, 40, 30, [](LONG x, LONG y) { return Noise(x, y, 8); });
    // One round runs each operation once, including the in-place MaskColour and RecaptureArea
    // paths, so a leak in any of them grows the count.
    const auto round = [&] {
        POINT hit{};
        (void)FindResourceInWindow(window(), IDB_TEST_TEMPLATE, &hit, kArea, true, true);
        (void)FindTemplateFuzzyInWindow(window(), templ, &hit, kArea, false, false, 10);
        (void)CountColourInWindow(window(), RGB(0, 0, 0), RECT{0, 0, 24, 24}, 30);
        (void)CountColourInWindow(GetDesktopWindow(), RGB(0, 0, 0), RECT{0, 0, 24, 24}, 30);
        (void)WindowAreaCrc(window(), kArea, true);
        (void)FindColourPixel(small, RGB(0, 0, 0), &hit, RECT{0, 0, 40, 30}, 1);
        HBITMAP masked = nullptr;
        (void)MaskColour(small, RGB(0, 0, 0), RGB(255, 255, 255), &masked, 100);
        HBITMAP inPlace = masked;
        (void)MaskColour(inPlace, RGB(0, 0, 0), RGB(1, 1, 1), &inPlace, 10); // deletes `masked`
        DeleteObject(inPlace);
        HBITMAP crop = nullptr;
        CropBitmap(small, RECT{5, 5, 50, 50}, &crop);
        DeleteObject(crop);
        HBITMAP screen = nullptr;
        CaptureScreenRect(GetDesktopWindow(), RECT{0, 0, 30, 30}, &screen, false);
        DeleteObject(screen);
        CaptureWindowRect(window(), &CachedWindowCapture);
        HBITMAP picture = nullptr;
        CaptureArea(window(), kArea, &picture, false);
        (void)RecaptureArea(window(), kArea, picture);
        DeleteObject(picture);
    };
    round(); // the first round makes the lazily created stock objects
    const DWORD before = GdiObjectCount();
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 1000; ++i)
        round();
    // After 1000 rounds, even one object leaked per round would show as a difference of at least
    // 1000.
    EXPECT_EQ(GdiObjectCount(), before);
    DeleteObject(small);
    DeleteObject(templ);
}

TEST(TemplatePixels, AreConvertedOnceAndKeptUntilTheReset)
{
    ResetProcessState();
    // Repeated lookups of one id return the same object, so the template is converted once.
    const CxImage& pixels = TemplatePixels(IDB_TEST_TEMPLATE);
    EXPECT_EQ(&TemplatePixels(IDB_TEST_TEMPLATE), &pixels);
    const HBITMAP templ = LoadTemplateBitmap(IDB_TEST_TEMPLATE);
    CxImage fresh;
    ASSERT_TRUE(fresh.CreateFromHBITMAP(templ));
    DeleteObject(templ);
    EXPECT_TRUE(SamePixels(pixels, fresh));
    // An unknown id gives an empty picture with no bits.
    EXPECT_EQ(TemplatePixels(9999).GetBits(0), nullptr); // unknown: an empty picture, found nowhere
    ResetProcessState();
    EXPECT_TRUE(TemplatePixelCache.empty());
}

TEST(MaskColourBitmap, MakesANewBitmapOrReplacesTheSource)
{
    const HBITMAP source =
        MakeRgbDib(32, 4, 2, [](LONG x, LONG) { return x < 2 ? RGB(10, 10, 10) : RGB(90, 0, 0); });
    HBITMAP out = nullptr;
    // Within tolerance 2, (10, 10, 10) matches (12, 8, 10), whose channels differ by 2, 2 and 0.
    // Matching pixels take the colour (12, 8, 10) and the others take the fill, white.
    EXPECT_TRUE(MaskColour(source, RGB(12, 8, 10), RGB(255, 255, 255), &out, 2));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(BitmapColourAt(out, 0, 1), RGB(12, 8, 10));
    EXPECT_EQ(BitmapColourAt(out, 3, 0), RGB(255, 255, 255));
    EXPECT_EQ(BitmapColourAt(source, 0, 1), RGB(10, 10, 10)); // the source is untouched
    DeleteObject(out);

    HBITMAP inPlace = source;
    // No pixel lies within 5 of (0, 200, 0), so the call returns false. Every pixel still takes
    // the fill (7, 7, 7), and the source is replaced by the new bitmap.
    EXPECT_FALSE(MaskColour(inPlace, RGB(0, 200, 0), RGB(7, 7, 7), &inPlace, 5));
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(GetObjectType(source), 0u); // the source was deleted
    EXPECT_EQ(BitmapColourAt(inPlace, 0, 0), RGB(7, 7, 7));
    EXPECT_EQ(BitmapColourAt(inPlace, 3, 1), RGB(7, 7, 7));
    DeleteObject(inPlace);
}

TEST(GdiSearchForms, ConvertTheirBitmaps)
{
    MatchTolerance = 0;
    const auto paint = [](LONG x, LONG y) { return Noise(x, y, 30); };
    const HBITMAP picture = MakeRgbDib(32, 30, 20, paint);
    // The 5 x 4 template is cut from the picture at (10, 7). Its centre hit is (10 + 5 / 2, 7 + 4
    // / 2) = (12, 9).
    const HBITMAP templ = MakeRgbDib(24, 5, 4, [&](LONG x, LONG y) { return paint(10 + x, 7 + y); });
    POINT hit{};
    ASSERT_TRUE(FindTemplateExact(picture, templ, &hit));
    EXPECT_EQ(hit.x, 12);
    EXPECT_EQ(hit.y, 9);
    ASSERT_TRUE(FindTemplateFuzzy(picture, templ, &hit, 0));
    EXPECT_EQ(hit.x, 12);
    POINT found{};
    ASSERT_TRUE(FindColourPixel(picture, paint(17, 3), &found, RECT{0, 0, 30, 20}, 0));
    EXPECT_EQ(found.x, 17);
    EXPECT_EQ(found.y, 3);
    // Tolerance 255 matches every pixel: 30 x 20 = 600.
    EXPECT_EQ(CountColourPixels(picture, RGB(0, 0, 0), 255), 600);
    // A bitmap that cannot be converted is an empty picture.
    hit = POINT{-2, -2};
    // A null bitmap converts to an empty picture, so nothing is found and the hit is left at (-2,
    // -2).
    EXPECT_FALSE(FindTemplateExact(nullptr, templ, &hit));
    EXPECT_EQ(hit.x, -2);
    EXPECT_EQ(CountColourPixels(static_cast<HBITMAP>(nullptr), RGB(0, 0, 0), 255), 0);
    DeleteObject(picture);
    DeleteObject(templ);
}

} // namespace
