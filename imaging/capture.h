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
// CaptureWindowRect, whatever window is passed (the outline flag has no effect there). A crop
// of a 24-bit capture is a 24-bit DIB section cut from its converted pixels.
void CaptureArea(HWND window, RECT rect, HBITMAP* out, bool outline);
// Refills `picture` with what CaptureArea (window, rect) would give, when `picture` is a 24-bit
// DIB section of the rectangle's size (as CaptureArea makes them) and the window's pictures
// are cut from a 24-bit capture; false, with `picture` untouched, otherwise. A reader that
// pictures one area on every pass keeps one bitmap so, rather than making a new one each time.
bool RecaptureArea(HWND window, RECT rect, HBITMAP picture);
// Replaces *cache by a copy of the window's screen rectangle, taken inclusively (one column
// and one row beyond the window). On screens of more than 8 bits per pixel the copy is a
// 24-bit DIB section, and a section of the same size that *cache holds is refilled rather than
// replaced. When the rectangle cannot be read, *cache becomes null.
void CaptureWindowRect(HWND window, HBITMAP* cache);

// The pixels of CachedWindowCapture, converted once per capture for the window forms, which
// read their areas from it. Empty before the first capture.
[[nodiscard]] const CxImage& CachedCapturePixels();
// The pass's converted capture when the pictures of `window` may be read from it directly:
// any window but the desktop, and a 24-bit capture. Null otherwise (then they go through GDI).
[[nodiscard]] const CxImage* CapturePixelsOf(HWND window);
// The picture CaptureArea (window, rect) gives, as converted pixels: copied straight from the
// pass's capture when CapturePixelsOf allows, else captured and converted. An empty rectangle
// leaves `out` empty.
void AreaPixels(HWND window, RECT rect, CxImage& out);
// The converted pixels of the program's BITMAP resource `resourceId`, loaded on its first use
// and kept for the life of the program; empty for an unknown id.
[[nodiscard]] const CxImage& TemplatePixels(WORD resourceId);

#endif
