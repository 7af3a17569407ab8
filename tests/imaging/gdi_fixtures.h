// GDI helpers of the Windows imaging tests: bitmaps of known pixels, pictures painted onto
// windows, and waiting for the screen to show them.
#pragma once

#include "imaging/image.h"
#include "tests/imaging/image_fixtures.h"
#include "tests/support/test_window.h"

#include <vector>

namespace imaging_test {

// A bottom-up DIB section of `bits` per pixel (24 or 32) whose pixel (x, y) is paint(x, y).
inline HBITMAP MakeRgbDib(WORD bits, LONG w, LONG h, const Painter& paint)
{
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr)
        return nullptr;
    const LONG stride = ((w * bits + 31) / 32) * 4;
    for (LONG y = 0; y < h; ++y) {
        BYTE* row = static_cast<BYTE*>(pixels) + stride * (h - 1 - y);
        for (LONG x = 0; x < w; ++x) {
            const COLORREF c = paint(x, y);
            BYTE* p = row + x * (bits / 8);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            if (bits == 32)
                p[3] = 0;
        }
    }
    return bitmap;
}

// An 8-bit DIB section with the given palette; pixel (x, y) is entry index(x, y).
inline HBITMAP MakeIndexedDib(LONG w, LONG h, const std::vector<COLORREF>& palette,
                              const std::function<BYTE(LONG, LONG)>& index)
{
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (std::size_t i = 0; i < palette.size(); ++i)
        info.colours[i] = CxImage::RGBtoRGBQUAD(palette[i]);
    void* pixels = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr)
        return nullptr;
    const LONG stride = (w + 3) / 4 * 4;
    for (LONG y = 0; y < h; ++y)
        for (LONG x = 0; x < w; ++x)
            static_cast<BYTE*>(pixels)[stride * (h - 1 - y) + x] = index(x, y);
    return bitmap;
}

// Draws a picture onto a DC with its top-left corner at (x, y).
inline void DrawPicture(HDC dc, const CxImage& picture, LONG x, LONG y)
{
    SetDIBitsToDevice(dc, x, y, picture.GetWidth(), picture.GetHeight(), 0, 0, 0, picture.GetHeight(),
                      picture.GetBits(0), reinterpret_cast<const BITMAPINFO*>(picture.GetDib()),
                      DIB_RGB_COLORS);
}

// The colour of picture pixel (x, y) of a bitmap, read back through the image container.
inline COLORREF BitmapColourAt(HBITMAP bitmap, LONG x, LONG y)
{
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    return ColourAt(image, x, y);
}

// Whether two bitmaps convert to the same 24-bit pixels.
inline bool SamePixels(HBITMAP a, HBITMAP b)
{
    CxImage pa, pb;
    return pa.CreateFromHBITMAP(a) && pb.CreateFromHBITMAP(b) && SamePixels(pa, pb);
}

// The picture of an inclusive rectangle of the screen, fresh from the desktop DC.
inline void ScreenPicture(RECT rect, CxImage& picture)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap =
        CreateCompatibleBitmap(screen, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, rect.right - rect.left + 1, rect.bottom - rect.top + 1, screen, rect.left, rect.top,
           SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    picture.CreateFromHBITMAP(bitmap);
    DeleteObject(bitmap);
}

// Pumps messages until the screen's rectangle satisfies `shows` (Wine hands window pixels to
// the display asynchronously); false after the timeout.
inline bool WaitForScreen(RECT rect, const std::function<bool(const CxImage&)>& shows, DWORD timeoutMs = 3000)
{
    return testing_support::PumpUntil(
        [&] {
            CxImage picture;
            ScreenPicture(rect, picture);
            return shows(picture);
        },
        timeoutMs);
}

} // namespace imaging_test
