// Process-wide state of the image primitives, in one place so that readers find it and
// tests can reset it. All of it is used on the user-interface thread only.
#pragma once

#include "imaging/image.h"
#include "imaging/win_types.h"

#include <map>

// Per-channel colour tolerance of FindTemplateExact, FindTemplateFuzzy and FindColourPixel
// (and the window forms of the first two). The screen reader sets it around its searches.
extern int MatchTolerance;

#ifdef _WIN32
// The game window's whole screen rectangle as it was at the last CaptureWindowRect, one
// column and one row wider than the window: a 24-bit DIB section on screens of more than 8
// bits per pixel, which the next capture of the same size refills. Only CaptureWindowRect
// replaces it; the window forms read it; the screen reader's GameScreen deletes it
// (ReleaseCachedWindowCapture). Null until the first capture.
extern HBITMAP CachedWindowCapture;
// The pixels of one capture, converted once so that the many small reads of a pass cost no
// GDI call (CachedCapturePixels). Keyed by the capture's handle value, which a refilled
// capture keeps and GDI may hand out again once the capture is deleted: whoever refills or
// deletes a capture drops them. The picture's block is kept for the next capture of its size.
struct CapturePixels {
    HBITMAP source = nullptr;
    bool valid = false;
    CxImage pixels;
};
extern CapturePixels CapturePixelCache;
// The program's template resources, converted on first use and kept (TemplatePixels); an
// unknown resource id keeps an empty picture.
extern std::map<WORD, CxImage> TemplatePixelCache;
// Solid 1-pixel pens for the debugging outlines: green for search areas, red for hits.
// Made during static initialisation and kept for the life of the process.
extern HPEN AreaOutlinePen;
extern HPEN HitOutlinePen;

// Deletes CachedWindowCapture and drops the pixels converted from it.
void ReleaseCachedWindowCapture();
#endif

// Back to the state at process start (the outline pens stay: they live as long as the process;
// the converted templates are dropped and loaded again when next asked for).
void ResetImagingState();
