// The window forms: pictures cut out of a window, hits in window coordinates. Outside the
// desktop they read the pass's converted capture (CachedCapturePixels) directly when it is
// 24-bit: the same pixels as a crop of it, without GDI.
#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/pixel_crc.h"
#include "imaging/search.h"

#include <optional>

using imaging_gdi::GdiObject;
using imaging_gdi::WindowDc;

namespace {

GdiObject<HBITMAP> PictureOf(HWND window, RECT area)
{
    HBITMAP picture = nullptr;
    CaptureArea(window, area, &picture, false);
    return GdiObject<HBITMAP>(picture);
}

// The template search of an area of a window (percent 0: exact), hit in the area's coordinates.
bool SearchArea(HWND window, const CxImage& templ, POINT* hit, RECT area, int percent)
{
    // Read in place from the capture when it can be: no copy of the area.
    if (const CxImage* capture = CapturePixelsOf(window))
        return FindTemplateInArea(*capture, area, templ, hit, percent);
    CxImage picture;
    AreaPixels(window, area, picture);
    return FindTemplateFuzzy(picture, templ, hit, percent);
}

bool FindInWindow(HWND window, const CxImage& templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                  int percent)
{
    const bool found = SearchArea(window, templ, hit, area, percent);
    std::optional<WindowDc> dc;
    if (drawHit || drawArea)
        dc.emplace(window);
    if (drawArea)
        DrawRectOutline(dc->Get(), area, AreaOutlinePen);
    if (found) {
        hit->x += area.left;
        hit->y += area.top;
        if (drawHit) {
            const LONG w = static_cast<LONG>(templ.GetWidth());
            const LONG h = static_cast<LONG>(templ.GetHeight());
            const RECT hitRect{hit->x - w / 2, hit->y - h / 2, hit->x + w / 2, hit->y + h / 2};
            DrawRectOutline(dc->Get(), hitRect, HitOutlinePen);
        }
    }
    return found;
}

bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                        int percent)
{
    CxImage pixels;
    pixels.CreateFromHBITMAP(templ);
    return FindInWindow(window, pixels, hit, area, drawHit, drawArea, percent);
}

} // namespace

bool FindTemplateInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea)
{
    return FindBitmapInWindow(window, templ, hit, area, drawHit, drawArea, 0);
}

bool FindTemplateFuzzyInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                               int percent)
{
    return FindBitmapInWindow(window, templ, hit, area, drawHit, drawArea, percent);
}

bool FindResourceInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit, bool drawArea)
{
    return FindInWindow(window, TemplatePixels(resourceId), hit, area, drawHit, drawArea, 0);
}

bool FindResourceFuzzyInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit,
                               bool drawArea, int percent)
{
    return FindInWindow(window, TemplatePixels(resourceId), hit, area, drawHit, drawArea, percent);
}

int CountColourInWindow(HWND window, COLORREF colour, RECT area, int tolerance)
{
    // A pass makes over a thousand small counts of one capture: read its pixels directly
    // instead of cropping through GDI each time (the counts are the same).
    if (window != GetDesktopWindow())
        return CountColourPixelsInArea(CachedCapturePixels(), colour, area, tolerance);
    const GdiObject<HBITMAP> picture = PictureOf(window, area);
    return CountColourPixels(picture.Get(), colour, tolerance);
}

std::uint32_t WindowAreaCrc(HWND window, RECT area, bool outline)
{
    CxImage picture;
    AreaPixels(window, area, picture);
    std::uint32_t accumulator = 0xFFFFFFFFu;
    BitmapCrc(picture, &accumulator);
    if (outline) {
        const WindowDc dc(window);
        DrawRectOutline(dc.Get(), area, AreaOutlinePen);
    }
    return accumulator;
}
