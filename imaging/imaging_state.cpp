/*
 * Defines the shared imaging state and the calls that drop it; the outline pens are made during
 * static initialisation and are not released here.
 */
#include "imaging/imaging_state.h"

int MatchTolerance = 0;

#ifdef _WIN32
HBITMAP CachedWindowCapture = nullptr;
HPEN AreaOutlinePen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
HPEN HitOutlinePen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
CapturePixels CapturePixelCache;
std::map<WORD, CxImage> TemplatePixelCache;

void ReleaseCachedWindowCapture()
{
    if (CachedWindowCapture != nullptr)
        DeleteObject(CachedWindowCapture);
    CachedWindowCapture = nullptr;
    CapturePixelCache.source = nullptr;
    CapturePixelCache.valid = false;
    // Freeing the converted block too means the next pass converts its capture afresh.
    CapturePixelCache.pixels.Destroy();
}
#endif

void ResetImagingState()
{
    MatchTolerance = 0;
#ifdef _WIN32
    ReleaseCachedWindowCapture();
    TemplatePixelCache.clear();
#endif
}
