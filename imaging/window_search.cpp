// The window forms: pictures cut out of a window with CaptureArea, hits in window coordinates.
#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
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

// percent: empty for the exact search.
bool FindInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                  std::optional<int> percent)
{
    const GdiObject<HBITMAP> picture = PictureOf(window, area);
    const bool found = percent ? FindTemplateFuzzy(picture.Get(), templ, hit, *percent)
                               : FindTemplateExact(picture.Get(), templ, hit);
    std::optional<WindowDc> dc;
    if (drawHit || drawArea)
        dc.emplace(window);
    if (drawArea)
        DrawRectOutline(dc->Get(), area, AreaOutlinePen);
    if (found) {
        hit->x += area.left;
        hit->y += area.top;
        if (drawHit) {
            const SIZE size = GetBitmapSize(templ);
            const RECT hitRect{hit->x - size.cx / 2, hit->y - size.cy / 2, hit->x + size.cx / 2,
                               hit->y + size.cy / 2};
            DrawRectOutline(dc->Get(), hitRect, HitOutlinePen);
        }
    }
    return found;
}

bool FindResourceTemplate(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit, bool drawArea,
                          std::optional<int> percent)
{
    const GdiObject<HBITMAP> templ(LoadTemplateBitmap(resourceId));
    return FindInWindow(window, templ.Get(), hit, area, drawHit, drawArea, percent);
}

} // namespace

bool FindTemplateInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea)
{
    return FindInWindow(window, templ, hit, area, drawHit, drawArea, std::nullopt);
}

bool FindTemplateFuzzyInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                               int percent)
{
    return FindInWindow(window, templ, hit, area, drawHit, drawArea, percent);
}

bool FindResourceInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit, bool drawArea)
{
    return FindResourceTemplate(window, resourceId, hit, area, drawHit, drawArea, std::nullopt);
}

bool FindResourceFuzzyInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit,
                               bool drawArea, int percent)
{
    return FindResourceTemplate(window, resourceId, hit, area, drawHit, drawArea, percent);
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
