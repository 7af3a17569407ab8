/*
 * Tests screen capture against real windows. CaptureWindowRect fills CachedWindowCapture;
 * CaptureArea, CropBitmap, AreaPixels and RecaptureArea read pictures of it, with CaptureArea
 * reading the live screen when given the desktop window. CaptureScreenRect copies the screen
 * directly. Each test paints known noise or solid colours into TestWindows, waits until the screen
 * shows them, and compares captures with a fresh GDI copy, or PlainCrop of it, by CRC or pixel
 * equality. Rectangles are inclusive, so a window's capture takes one column and one row past it,
 * and areas past a capture read black.
 */
#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/pixel_crc.h"
#include "tests/imaging/gdi_fixtures.h"
#include "tests/imaging/plain_rules.h"
#include "tests/support/process_state_test.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imaging_gdi::GdiObject;
using imaging_test::BitmapColourAt;
using imaging_test::DrawPicture;
using imaging_test::MakeRgbDib;
using imaging_test::Noise;
using imaging_test::Paint24;
using imaging_test::PlainCrop;
using imaging_test::SamePixels;
using imaging_test::ScreenPicture;
using imaging_test::WaitForScreen;
using testing_support::TestWindow;

// Every test starts and ends without a cached capture.
class CaptureTest : public testing_support::ProcessStateTest {};

// A paint callback that fills the rectangle with one colour; the brush is deleted after each fill.
auto Solid(COLORREF colour)
{
    return [colour](HDC dc, RECT r) {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    };
}

// A failing BitmapCrc is recorded as a test failure without stopping, so the comparison still
// runs.
std::uint32_t CrcOf(HBITMAP bitmap)
{
    std::uint32_t crc = 0;
    EXPECT_TRUE(BitmapCrc(bitmap, &crc));
    return crc;
}

std::uint32_t CrcOf(const CxImage& picture)
{
    std::uint32_t crc = 0;
    EXPECT_TRUE(BitmapCrc(picture, &crc));
    return crc;
}

TEST_F(CaptureTest, WindowCaptureTakesOneColumnAndRowBeyondTheWindow)
{
    CxImage before, after;
    Paint24(before, 800, 600, [](LONG x, LONG y) { return Noise(x, y, 11); });
    Paint24(after, 800, 600, [](LONG x, LONG y) { return Noise(x, y, 12); });
    // The right window starts at x = 900 and the lower one at y = 650, the first column and row
    // past the window {100, 50, 900, 650}. The corner (900, 650) lies in the right window, which
    // spans y 50 to 700.
    TestWindow right("TessaroCaptureRight", {900, 50, 1000, 700}, nullptr, Solid(RGB(0, 0, 255)));
    TestWindow below("TessaroCaptureBelow", {100, 650, 900, 700}, nullptr, Solid(RGB(0, 255, 0)));
    TestWindow window("TessaroCapture", {100, 50, 900, 650}, nullptr,
                      [&](HDC dc, RECT) { DrawPicture(dc, before, 0, 0); });
    ASSERT_TRUE(right.Shown() && below.Shown() && window.Shown());

    CaptureWindowRect(window.handle(), &CachedWindowCapture);
    ASSERT_NE(CachedWindowCapture, nullptr);
    const SIZE size = GetBitmapSize(CachedWindowCapture);
    // The capture is 801 x 601: 900 - 100 + 1 columns and 650 - 50 + 1 rows.
    EXPECT_EQ(size.cx, 801);
    EXPECT_EQ(size.cy, 601);
    EXPECT_EQ(BitmapColourAt(CachedWindowCapture, 800, 0), RGB(0, 0, 255));
    EXPECT_EQ(BitmapColourAt(CachedWindowCapture, 800, 600), RGB(0, 0, 255));
    EXPECT_EQ(BitmapColourAt(CachedWindowCapture, 0, 600), RGB(0, 255, 0));
    EXPECT_EQ(BitmapColourAt(CachedWindowCapture, 799, 600), RGB(0, 255, 0));

    // The window changes on the screen; its picture stays that of the capture.
    ASSERT_TRUE(window.Repaint([&](HDC dc, RECT) { DrawPicture(dc, after, 0, 0); }));
    // The inclusive RECT {100, 50, 899, 649} is exactly the window's 800 x 600 pixels.
    ASSERT_TRUE(
        WaitForScreen(RECT{100, 50, 899, 649}, [&](const CxImage& p) { return CrcOf(p) == CrcOf(after); }));
    HBITMAP live = nullptr;
    // Given the desktop, CaptureArea reads the screen as it is now.
    CaptureArea(GetDesktopWindow(), RECT{100, 50, 899, 649}, &live, false);
    EXPECT_EQ(CrcOf(live), CrcOf(after));
    DeleteObject(live);

    HBITMAP picture = nullptr;
    // Given the window, CaptureArea reads the cached capture, which still holds the first picture.
    CaptureArea(window.handle(), RECT{0, 0, 799, 599}, &picture, false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(GetBitmapSize(picture).cx, 800);
    EXPECT_EQ(GetBitmapSize(picture).cy, 600);
    EXPECT_EQ(CrcOf(picture), CrcOf(before));
    DeleteObject(picture);

    // A new capture sees the window as it is now.
    CaptureWindowRect(window.handle(), &CachedWindowCapture);
    CaptureArea(window.handle(), RECT{0, 0, 799, 599}, &picture, false);
    EXPECT_EQ(CrcOf(picture), CrcOf(after));
    DeleteObject(picture);
}

// Whether the bitmap converts to exactly the expected pixels.
bool Holds(HBITMAP bitmap, const CxImage& expected)
{
    CxImage pixels;
    return pixels.CreateFromHBITMAP(bitmap) && SamePixels(pixels, expected);
}

bool Holds(const GdiObject<HBITMAP>& bitmap, const CxImage& expected)
{
    return Holds(bitmap.Get(), expected);
}

TEST_F(CaptureTest, AfterAResizeTheCaptureAndItsPicturesHoldOnlyTheScreenOfNow)
{
    // Noise behind the window: what the window uncovers when it shrinks differs from every
    // picture it showed and from black.
    constexpr RECT kBackdrop{0, 0, 600, 480};
    const auto backdropAt = [](LONG x, LONG y) { return Noise(x, y, 40); };
    CxImage backdropPicture;
    Paint24(backdropPicture, 600, 480, backdropAt);
    TestWindow backdrop("TessaroCaptureBackdrop", kBackdrop, nullptr,
                        [&](HDC dc, RECT) { DrawPicture(dc, backdropPicture, 0, 0); });
    ASSERT_TRUE(backdrop.Shown());
    CxImage scene;
    const auto paintScene = [&](HDC dc, RECT) { DrawPicture(dc, scene, 0, 0); };
    constexpr LONG kLeft = 50, kTop = 40;
    // The window's top-left (50, 40) lies inside the backdrop's 600 x 480, so at every size
    // backdrop shows past its edges.
    TestWindow window("TessaroCapture", {kLeft, kTop, kLeft + 400, kTop + 300}, nullptr, paintScene);

    // A picture that a reader keeps from pass to pass and refills, of an area that the
    // window's edges cross at some sizes and not at others.
    constexpr RECT kKeptArea{250, 150, 419, 319};
    // It is 170 x 170, the size of kKeptArea taken inclusively: 419 - 250 + 1 by 319 - 150 + 1.
    const GdiObject<HBITMAP> kept(MakeRgbDib(24, 170, 170, [](LONG, LONG) { return RGB(0, 0, 0); }));
    struct Step {
        const char* what;
        LONG width, height;
    } steps[] = {{"first", 400, 300},        {"shorter", 400, 220},     {"narrower", 290, 220},
                 {"taller again", 290, 300}, {"wider again", 400, 300}, {"the same size again", 400, 300}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const unsigned seed = 50 + static_cast<unsigned>(i); // a new picture at every step
        Paint24(scene, static_cast<DWORD>(step.width), static_cast<DWORD>(step.height),
                [seed](LONG x, LONG y) { return Noise(x, y, seed); });
        ASSERT_TRUE(SetWindowPos(window.handle(), nullptr, 0, 0, step.width, step.height,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
        ASSERT_TRUE(window.Repaint(paintScene));

        // The window's rectangle taken inclusively: one column and one row of the backdrop.
        const LONG W = step.width + 1, H = step.height + 1;
        // Inclusive on screen, so right = kLeft + width is the backdrop column just past the
        // window; the first step gives W = 401, H = 301.
        const RECT captured{kLeft, kTop, kLeft + step.width, kTop + step.height};
        CxImage screen;
        Paint24(screen, static_cast<DWORD>(W), static_cast<DWORD>(H), [&](LONG x, LONG y) {
            // Inside the window the pixels are its noise; the extra column and row come from the
            // backdrop at their screen position, so (400, 10) in the first step is backdrop pixel
            // (450, 50).
            return x < step.width && y < step.height ? Noise(x, y, seed) : backdropAt(kLeft + x, kTop + y);
        });
        ASSERT_TRUE(WaitForScreen(
            captured, [&](const CxImage& shown) { return SamePixels(shown, screen); },
            testing_support::kDeadlineMs));

        // The capture is taken only once the screen matches, and the fresh copy right after it is
        // checked again, so a changed screen is reported apart from a capture error.
        CaptureWindowRect(window.handle(), &CachedWindowCapture);
        CxImage fresh;
        ScreenPicture(captured, fresh); // the GDI copy the capture must equal
        ASSERT_TRUE(SamePixels(fresh, screen)) << "the screen changed under the test";
        ASSERT_NE(CachedWindowCapture, nullptr);
        EXPECT_EQ(GetBitmapSize(CachedWindowCapture).cx, W);
        EXPECT_EQ(GetBitmapSize(CachedWindowCapture).cy, H);
        EXPECT_TRUE(Holds(CachedWindowCapture, fresh));
        // The cached pixels hold the same picture as the cached bitmap.
        EXPECT_TRUE(SamePixels(CachedCapturePixels(), fresh));

        // Pictures of the capture: the fresh copy's pixels, black where they leave it.
        const RECT areas[] = {
            {0, 0, W - 1, H - 1},             // the whole capture
            {W - 30, 10, W - 1, 40},          // on its right edge
            {W - 30, 10, W, 40},              // one column past it
            {10, H - 30, 60, H - 1},          // on its bottom edge
            {10, H - 30, 60, H},              // one row past it
            {W - 30, H - 30, W + 40, H + 40}, // across its corner, into where a larger one lay
            {W, 0, W + 20, 20},               // wholly past its right edge
            {0, 0, 400, 300},                 // the first capture's rectangle
        };
        // Each area is read three ways: through CaptureArea, through CropBitmap on the cached
        // bitmap, and through AreaPixels. All must equal PlainCrop of the fresh copy, black where
        // the area leaves the capture. In the smaller steps, the first capture's rectangle must
        // show no pixels left from the larger one.
        for (const RECT& area : areas) {
            SCOPED_TRACE("area " + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                         std::to_string(area.right) + "," + std::to_string(area.bottom));
            CxImage expected;
            PlainCrop(fresh, area, expected);
            HBITMAP picture = nullptr;
            CaptureArea(window.handle(), area, &picture, false);
            EXPECT_TRUE(Holds(GdiObject<HBITMAP>(picture), expected));
            HBITMAP crop = nullptr;
            CropBitmap(CachedWindowCapture, area, &crop);
            EXPECT_TRUE(Holds(GdiObject<HBITMAP>(crop), expected));
            CxImage pixels;
            AreaPixels(window.handle(), area, pixels);
            EXPECT_TRUE(SamePixels(pixels, expected));
        }
        CxImage expectedKept;
        PlainCrop(fresh, kKeptArea, expectedKept);
        // RecaptureArea refills the same kept bitmap at each step, so pixels from an earlier step
        // must not remain.
        EXPECT_TRUE(RecaptureArea(window.handle(), kKeptArea, kept.Get()));
        EXPECT_TRUE(Holds(kept, expectedKept));
    }
}

TEST_F(CaptureTest, RectanglesAreInclusive)
{
    TestWindow window("TessaroCapture", {100, 50, 400, 250}, nullptr, Solid(RGB(9, 9, 9)));
    ASSERT_TRUE(window.Shown());
    CaptureWindowRect(window.handle(), &CachedWindowCapture);
    struct Case {
        RECT rect;
        LONG width, height;
    } cases[] = {{{10, 20, 10, 20}, 1, 1}, {{0, 0, 99, 49}, 100, 50}, {{5, 5, 5, 104}, 1, 100}};
    for (const Case& c : cases) {
        // The cached window capture and the live desktop must give the same sizes.
        for (const HWND source : {window.handle(), GetDesktopWindow()}) {
            HBITMAP picture = nullptr;
            CaptureArea(source, c.rect, &picture, false);
            ASSERT_NE(picture, nullptr);
            const SIZE size = GetBitmapSize(picture);
            EXPECT_EQ(size.cx, c.width) << c.rect.left << "," << c.rect.top;
            EXPECT_EQ(size.cy, c.height) << c.rect.left << "," << c.rect.top;
            DeleteObject(picture);
        }
    }
    // An empty rectangle gives no bitmap.
    HBITMAP none = reinterpret_cast<HBITMAP>(1);
    // Right 4 is less than left 5.
    CaptureArea(window.handle(), RECT{5, 5, 4, 9}, &none, false);
    EXPECT_EQ(none, nullptr);
    none = reinterpret_cast<HBITMAP>(1);
    // Here bottom 4 is above top 5, and the function also reports failure.
    EXPECT_FALSE(CaptureScreenRect(GetDesktopWindow(), RECT{5, 5, 9, 4}, &none, false));
    EXPECT_EQ(none, nullptr);
}

TEST_F(CaptureTest, CropKeepsThePixelsAndBlackensWhatLiesOutside)
{
    // OR 0x010101 sets the low bit of each channel, so only pixels from outside the source can be
    // black.
    const auto paint = [](LONG x, LONG y) { return Noise(x, y, 5) | 0x010101; }; // never black
    const HBITMAP source = MakeRgbDib(32, 6, 4, paint);
    HBITMAP crop = nullptr;
    // The inclusive {3, 1, 8, 5} gives 6 x 5, but the 6 x 4 source has only columns 3 to 5 and
    // rows 1 to 3.
    ASSERT_TRUE(CropBitmap(source, RECT{3, 1, 8, 5}, &crop));
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(GetBitmapSize(crop).cx, 6);
    EXPECT_EQ(GetBitmapSize(crop).cy, 5);
    CxImage picture;
    ASSERT_TRUE(picture.CreateFromHBITMAP(crop));
    for (LONG y = 0; y < 5; ++y)
        for (LONG x = 0; x < 6; ++x) {
            // For example, crop (2, 2) is source (5, 3), which is inside; crop (3, 0) is source
            // (6, 1), which reads black.
            const bool inside = 3 + x < 6 && 1 + y < 4;
            EXPECT_EQ(imaging_test::ColourAt(picture, x, y), inside ? paint(3 + x, 1 + y) : RGB(0, 0, 0))
                << x << "," << y;
        }
    DeleteObject(crop);
    DeleteObject(source);

    // Before any capture a window's picture is black, in the screen's format.
    HBITMAP nothing = nullptr;
    // A handle with no capture still yields a 4 x 3 bitmap.
    CaptureArea(reinterpret_cast<HWND>(0x1234), RECT{0, 0, 3, 2}, &nothing, false);
    ASSERT_NE(nothing, nullptr);
    BITMAP info{};
    GetObjectA(nothing, sizeof info, &info);
    // More than 8 bits per pixel, so it is neither monochrome nor paletted.
    EXPECT_GT(info.bmBitsPixel, 8);
    // (3, 2) is its bottom-right pixel.
    EXPECT_EQ(BitmapColourAt(nothing, 3, 2), RGB(0, 0, 0));
    DeleteObject(nothing);
}

TEST_F(CaptureTest, ScreenOutlineIsDrawnAfterTheCopy)
{
    // The rectangle is 61 x 51 inclusive, so the far corners sit at 60 and 50.
    const RECT rect{20, 690, 80, 740}; // a part of the screen without windows
    TestWindow backdrop("TessaroCaptureBackdrop", {0, 680, 100, 750}, nullptr, Solid(RGB(255, 255, 255)));
    ASSERT_TRUE(backdrop.Shown());
    HBITMAP first = nullptr;
    // The first call asks for the outline, yet its copy is still white, because the outline
    // reaches the screen after the copy.
    ASSERT_TRUE(CaptureScreenRect(GetDesktopWindow(), rect, &first, true));
    // GdiFlush makes the outline reach the screen before the second copy.
    GdiFlush();
    HBITMAP second = nullptr;
    ASSERT_TRUE(CaptureScreenRect(GetDesktopWindow(), rect, &second, false));
    const POINT corners[] = {{0, 0}, {60, 0}, {0, 50}, {60, 50}, {30, 0}};
    for (const POINT p : corners) {
        EXPECT_EQ(BitmapColourAt(first, p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
        // The second copy sees the green outline that the first call left on the screen.
        EXPECT_EQ(BitmapColourAt(second, p.x, p.y), RGB(0, 255, 0)) << p.x << "," << p.y;
    }
    // The centre stays white, since only the border is drawn.
    EXPECT_EQ(BitmapColourAt(second, 30, 25), RGB(255, 255, 255));
    DeleteObject(first);
    DeleteObject(second);
}

TEST_F(CaptureTest, UnreadableWindowLeavesNoCapture)
{
    TestWindow window("TessaroCapture", {0, 0, 50, 50}, nullptr, Solid(RGB(1, 2, 3)));
    ASSERT_TRUE(window.Shown());
    CaptureWindowRect(window.handle(), &CachedWindowCapture);
    ASSERT_NE(CachedWindowCapture, nullptr);
    const HWND stale = window.handle();
    DestroyWindow(stale);
    // The stale handle can't be read, and both the capture and its pixels are cleared rather than
    // kept.
    CaptureWindowRect(stale, &CachedWindowCapture);
    EXPECT_EQ(CachedWindowCapture, nullptr);
    EXPECT_EQ(CachedCapturePixels().GetBits(0), nullptr);
}

TEST(TemplateBitmaps, LoadAndMeasure)
{
    // An id with no bitmap resource gives null.
    EXPECT_EQ(LoadTemplateBitmap(9999), nullptr);
    // GetBitmapSize also works on a DIB section.
    const HBITMAP bitmap = MakeRgbDib(24, 13, 7, [](LONG, LONG) { return RGB(0, 0, 0); });
    const SIZE size = GetBitmapSize(bitmap);
    EXPECT_EQ(size.cx, 13);
    EXPECT_EQ(size.cy, 7);
    DeleteObject(bitmap);
}

} // namespace
