#include "imaging/capture.h"

#include "imaging/gdi_handles.h"

using imaging_gdi::MemoryDc;
using imaging_gdi::ScreenDc;
using imaging_gdi::Selection;
using imaging_gdi::WindowDc;

namespace {

LONG InclusiveWidth(RECT r)
{
    return r.right - r.left + 1;
}

LONG InclusiveHeight(RECT r)
{
    return r.bottom - r.top + 1;
}

} // namespace

HBITMAP LoadTemplateBitmap(WORD resourceId)
{
    return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
}

SIZE GetBitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

void DrawRectOutline(HDC dc, RECT rect, HPEN pen)
{
    const Selection selectPen(dc, pen);
    const POINT corners[5] = {
        {rect.left, rect.top},    {rect.right, rect.top}, {rect.right, rect.bottom},
        {rect.left, rect.bottom}, {rect.left, rect.top},
    };
    Polyline(dc, corners, 5);
}

bool CaptureScreenRect(HWND window, RECT rect, HBITMAP* out, bool outline)
{
    const LONG width = InclusiveWidth(rect);
    const LONG height = InclusiveHeight(rect);
    if (width < 1 || height < 1) {
        // GDI would hand back a shared 1 x 1 monochrome stock bitmap for a zero size.
        *out = nullptr;
        return false;
    }
    const WindowDc windowDc(window);
    const MemoryDc memory(windowDc.Get());
    *out = CreateCompatibleBitmap(windowDc.Get(), width, height);
    bool copied = false;
    {
        const Selection target(memory.Get(), *out);
        copied = target.Selected() &&
                 BitBlt(memory.Get(), 0, 0, width, height, windowDc.Get(), rect.left, rect.top, SRCCOPY) != 0;
    }
    // Drawn after the copy, so the picture never contains it.
    if (outline)
        DrawRectOutline(windowDc.Get(), rect, AreaOutlinePen);
    return copied;
}

bool CropBitmap(HBITMAP source, RECT rect, HBITMAP* out)
{
    const LONG width = InclusiveWidth(rect);
    const LONG height = InclusiveHeight(rect);
    if (width < 1 || height < 1) {
        *out = nullptr;
        return true;
    }
    const MemoryDc sourceDc(nullptr);
    const MemoryDc targetDc(sourceDc.Get());
    const Selection selectSource(sourceDc.Get(), source);
    // Compatible with the DC that holds the source, so the crop has the source's format;
    // with no source (no capture yet) it takes the screen's format instead of monochrome.
    HBITMAP crop;
    if (selectSource.Selected()) {
        crop = CreateCompatibleBitmap(sourceDc.Get(), width, height);
    } else {
        const ScreenDc screen;
        crop = CreateCompatibleBitmap(screen.Get(), width, height);
    }
    {
        const Selection selectCrop(targetDc.Get(), crop);
        // What lies outside the source stays black, whatever the new bitmap held.
        PatBlt(targetDc.Get(), 0, 0, width, height, BLACKNESS);
        if (selectSource.Selected())
            BitBlt(targetDc.Get(), 0, 0, width, height, sourceDc.Get(), rect.left, rect.top, SRCCOPY);
    }
    *out = crop;
    return true;
}

void CaptureArea(HWND window, RECT rect, HBITMAP* out, bool outline)
{
    if (window == GetDesktopWindow()) {
        CaptureScreenRect(window, rect, out, outline);
        return;
    }
    // Any other window is read from the pass's one capture, in that capture's coordinates.
    CropBitmap(CachedWindowCapture, rect, out);
}

void CaptureWindowRect(HWND window, HBITMAP* cache)
{
    RECT windowRect;
    const bool readable = GetWindowRect(window, &windowRect) != 0;
    if (*cache != nullptr)
        DeleteObject(*cache);
    *cache = nullptr;
    // A deleted handle's value may come back for the next capture: forget its pixels.
    CapturePixelCache.valid = false;
    if (!readable)
        return;
    // Used inclusively: one column and one row beyond the window are captured too.
    CaptureArea(GetDesktopWindow(), windowRect, cache, false);
}

const CxImage& CachedCapturePixels()
{
    CapturePixels& cache = CapturePixelCache;
    if (!cache.valid || cache.source != CachedWindowCapture) {
        if (CachedWindowCapture == nullptr || !cache.pixels.CreateFromHBITMAP(CachedWindowCapture))
            cache.pixels.Destroy();
        cache.source = CachedWindowCapture;
        cache.valid = true;
    }
    return cache.pixels;
}
