#include "imaging/capture.h"

#include "imaging/gdi_handles.h"
#include "imaging/picture_area.h"

#include <algorithm>
#include <cstring>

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

// The screen is copied in bands of at most this many pixels. Wine reads a screen rectangle
// through buffers of its size, and allocates those afresh (every page faulting in again)
// above about half a megabyte: one BitBlt of an 855 x 666 window took 15-30 ms, bands of 64 K
// pixels (256 KB at 32 bits per pixel) 1.5-2 ms. On Windows the bands cost nothing extra.
constexpr LONG kCaptureBandPixels = 1 << 16;

// Bytes per row of a 24-bit picture: whole pixels rounded up to 4 bytes.
DWORD RowBytes24(LONG width)
{
    return (static_cast<DWORD>(width) * 24 + 31) / 32 * 4;
}

// A new 24-bit bottom-up DIB section: the layout of a converted picture, so that its rows
// are the picture's rows byte for byte. Null when GDI cannot make it.
HBITMAP MakeSection24(LONG width, LONG height, BYTE** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (section != nullptr && pixels == nullptr) {
        DeleteObject(section);
        return nullptr;
    }
    *bits = static_cast<BYTE*>(pixels);
    return section;
}

// The rows of `bitmap` when it is a 24-bit bottom-up DIB section of width x height; else null.
BYTE* Section24Bits(HBITMAP bitmap, LONG width, LONG height)
{
    DIBSECTION section{};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof section, &section) != sizeof section)
        return nullptr;
    const BITMAPINFOHEADER& header = section.dsBmih;
    if (header.biBitCount != 24 || header.biCompression != BI_RGB || header.biWidth != width ||
        header.biHeight != height)
        return nullptr;
    return static_cast<BYTE*>(section.dsBm.bmBits);
}

// Screens of 8 bits per pixel or fewer keep GDI's own conversion of a screen-format capture
// (paletted pictures); deeper ones are read straight into a 24-bit section.
bool IsDeep(HDC screen)
{
    return screen != nullptr && GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) > 8;
}

// Copies the screen rectangle `rect` into *cache as a 24-bit DIB section, refilling the one
// it holds when that has the size, else replacing it. False when this screen or GDI calls for
// the screen-format capture instead, or when the copy failed: *cache may then still hold the
// last pass's pixels, and the caller must not take them for the screen's.
bool CaptureScreenIntoSection(RECT rect, HBITMAP* cache)
{
    const LONG width = InclusiveWidth(rect);
    const LONG height = InclusiveHeight(rect);
    if (width < 1 || height < 1)
        return false;
    const WindowDc screen(GetDesktopWindow());
    if (!IsDeep(screen.Get()))
        return false;
    if (Section24Bits(*cache, width, height) == nullptr) {
        BYTE* bits = nullptr;
        const HBITMAP section = MakeSection24(width, height, &bits);
        if (section == nullptr)
            return false;
        if (*cache != nullptr)
            DeleteObject(*cache);
        *cache = section;
    }
    const MemoryDc memory(screen.Get());
    const Selection target(memory.Get(), *cache);
    if (!target.Selected())
        return false;
    const LONG bandRows = std::max<LONG>(1, kCaptureBandPixels / width);
    for (LONG y = 0; y < height; y += bandRows) {
        if (BitBlt(memory.Get(), 0, y, width, std::min(bandRows, height - y), screen.Get(), rect.left,
                   rect.top + y, SRCCOPY) == 0)
            return false;
    }
    return true;
}

// A 24-bit DIB section holding the inclusive `rect` of a 24-bit picture, black outside it.
HBITMAP SectionOfArea(const CxImage& picture, RECT rect)
{
    const LONG width = InclusiveWidth(rect);
    const LONG height = InclusiveHeight(rect);
    if (width < 1 || height < 1)
        return nullptr;
    BYTE* bits = nullptr;
    const HBITMAP section = MakeSection24(width, height, &bits);
    if (section != nullptr)
        CopyPictureArea(picture, rect, bits, RowBytes24(width));
    return section;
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
    // Any other window is read from the pass's one capture, in that capture's coordinates:
    // from its converted pixels when they are 24-bit, else through GDI.
    if (const CxImage* capture = CapturePixelsOf(window)) {
        *out = SectionOfArea(*capture, rect);
        return;
    }
    CropBitmap(CachedWindowCapture, rect, out);
}

bool RecaptureArea(HWND window, RECT rect, HBITMAP picture)
{
    const CxImage* capture = CapturePixelsOf(window);
    const LONG width = InclusiveWidth(rect);
    const LONG height = InclusiveHeight(rect);
    if (capture == nullptr || width < 1 || height < 1)
        return false;
    BYTE* bits = Section24Bits(picture, width, height);
    if (bits == nullptr)
        return false;
    GdiFlush(); // nothing GDI batched for the section may land after these rows
    CopyPictureArea(*capture, rect, bits, RowBytes24(width));
    return true;
}

void AreaPixels(HWND window, RECT rect, CxImage& out)
{
    if (const CxImage* capture = CapturePixelsOf(window)) {
        CopyPictureArea(*capture, rect, out);
        return;
    }
    HBITMAP picture = nullptr;
    CaptureArea(window, rect, &picture, false);
    const imaging_gdi::GdiObject<HBITMAP> owner(picture);
    out.CreateFromHBITMAP(picture); // a failure leaves what the primitives treat as no picture
}

void CaptureWindowRect(HWND window, HBITMAP* cache)
{
    RECT windowRect;
    const bool readable = GetWindowRect(window, &windowRect) != 0;
    // The capture is refilled or replaced, and a deleted handle's value may come back for the
    // next one: forget the converted pixels either way.
    CapturePixelCache.valid = false;
    // Used inclusively: one column and one row beyond the window are captured too.
    if (readable && CaptureScreenIntoSection(windowRect, cache))
        return;
    if (*cache != nullptr)
        DeleteObject(*cache);
    *cache = nullptr;
    if (readable)
        CaptureArea(GetDesktopWindow(), windowRect, cache, false);
}

const CxImage& CachedCapturePixels()
{
    CapturePixels& cache = CapturePixelCache;
    if (cache.valid && cache.source == CachedWindowCapture)
        return cache.pixels;
    cache.source = CachedWindowCapture;
    cache.valid = true;
    if (CachedWindowCapture == nullptr) {
        cache.pixels.Destroy();
        return cache.pixels;
    }
    // A 24-bit section holds the converted picture's rows already: copy them into the block
    // kept from the last capture of this size, which GetDIBits would fill the same way.
    const SIZE size = GetBitmapSize(CachedWindowCapture);
    if (const BYTE* rows = Section24Bits(CachedWindowCapture, size.cx, size.cy); rows != nullptr) {
        CxImage& pixels = cache.pixels;
        const bool sameLayout = IsPicture24(pixels) && static_cast<LONG>(pixels.GetWidth()) == size.cx &&
                                static_cast<LONG>(pixels.GetHeight()) == size.cy;
        if (sameLayout ||
            pixels.Create(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), 24, 0) != nullptr) {
            GdiFlush(); // the section's rows are complete once GDI has run what it batched
            std::memcpy(pixels.GetBits(0), rows,
                        static_cast<std::size_t>(pixels.GetEffWidth()) * pixels.GetHeight());
            return pixels;
        }
    }
    if (!cache.pixels.CreateFromHBITMAP(CachedWindowCapture))
        cache.pixels.Destroy();
    return cache.pixels;
}

const CxImage* CapturePixelsOf(HWND window)
{
    if (window == GetDesktopWindow())
        return nullptr;
    const CxImage& capture = CachedCapturePixels();
    return IsPicture24(capture) ? &capture : nullptr;
}

const CxImage& TemplatePixels(WORD resourceId)
{
    const auto [entry, added] = TemplatePixelCache.try_emplace(resourceId);
    if (added) {
        const imaging_gdi::GdiObject<HBITMAP> templ(LoadTemplateBitmap(resourceId));
        // An unknown id, or a failed conversion, keeps an empty picture: it finds nothing.
        if (!templ || !entry->second.CreateFromHBITMAP(templ.Get()))
            entry->second.Destroy();
    }
    return entry->second;
}
