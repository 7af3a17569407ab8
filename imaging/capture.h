// Capture and crop: the GDI bitmaps that screen reading works on.
//
// Rectangles are inclusive: {left, top, right, bottom} covers (right - left + 1) x
// (bottom - top + 1) pixels. Every bitmap made here is stored through an out-parameter and
// owned by the caller, who deletes it (DeleteObject). Window rectangles are in the window's
// coordinates (from the top-left corner of its GetWindowRect), screen rectangles in screen
// coordinates.
#pragma once

#include "imaging/image.h"
#include "imaging/imaging_state.h"

#ifdef _WIN32

// The BITMAP resource `resourceId` of the program's own module; null when unknown.
[[nodiscard]] HBITMAP LoadTemplateBitmap(WORD resourceId);
[[nodiscard]] SIZE GetBitmapSize(HBITMAP bitmap);
// Draws the rectangle's outline (closed polyline through its four corners) with `pen`.
void DrawRectOutline(HDC dc, RECT rect, HPEN pen);

// Copies `rect` of the window's DC (the whole screen for the desktop window) into a new
// bitmap stored through `out` at once; false when the copy failed (the bitmap is still stored
// and still the caller's). With `outline`, the area's outline is drawn on the screen after
// the copy, so the picture never contains it. An empty rectangle stores null.
bool CaptureScreenRect(HWND window, RECT rect, HBITMAP* out, bool outline);
// A new bitmap of the source's format holding `rect` of it. Parts of the rectangle outside
// the source are black; an empty rectangle stores null. Always true.
bool CropBitmap(HBITMAP source, RECT rect, HBITMAP* out);
// The picture of `rect` of a window. For the desktop a fresh copy of the screen; for any
// other window a crop of CachedWindowCapture: the window as it was at the last
// CaptureWindowRect, whatever window is passed (the outline flag has no effect there).
void CaptureArea(HWND window, RECT rect, HBITMAP* out, bool outline);
// Replaces *cache by a copy of the window's screen rectangle, taken inclusively (one column
// and one row beyond the window). When the rectangle cannot be read, *cache becomes null.
void CaptureWindowRect(HWND window, HBITMAP* cache);

// The pixels of CachedWindowCapture, converted once per capture for the window forms that
// read many small areas of it (the colour counts). Empty before the first capture.
[[nodiscard]] const CxImage& CachedCapturePixels();

#endif
