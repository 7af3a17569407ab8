// Process-wide state of the image primitives, in one place so that readers find it and
// tests can reset it. All of it is used on the user-interface thread only.
#pragma once

#include "imaging/image.h"
#include "imaging/win_types.h"

// Per-channel colour tolerance of FindTemplateExact, FindTemplateFuzzy and FindColourPixel
// (and the window forms of the first two). The screen reader sets it around its searches.
extern int MatchTolerance;

#ifdef _WIN32
// The game window's whole screen rectangle as it was at the last CaptureWindowRect, one
// column and one row wider than the window. Only CaptureWindowRect replaces it; the window
// forms crop it; the screen reader's GameScreen deletes it (ReleaseCachedWindowCapture). Null
// until the first capture.
extern HBITMAP CachedWindowCapture;
// The pixels of one capture, converted once so that the many small reads of a pass cost no
// GDI call (CachedCapturePixels). Keyed by the capture's handle value, which GDI may hand out
// again once the capture is deleted: whoever deletes a capture drops them.
struct CapturePixels {
    HBITMAP source = nullptr;
    bool valid = false;
    CxImage pixels;
};
extern CapturePixels CapturePixelCache;
// Solid 1-pixel pens for the debugging outlines: green for search areas, red for hits.
// Made during static initialisation and kept for the life of the process.
extern HPEN AreaOutlinePen;
extern HPEN HitOutlinePen;

// Deletes CachedWindowCapture and drops the pixels converted from it.
void ReleaseCachedWindowCapture();
#endif

// Back to the state at process start (the outline pens stay: they live as long as the process).
void ResetImagingState();
