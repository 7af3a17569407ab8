// Template and colour searches, colour counts and two-colour masks.
//
// Picture coordinates: x from the left, y from the top. Colours are COLORREF 0x00BBGGRR. A
// pixel matches a colour within tolerance t when each of blue, green and red differs by at
// most t (a negative t matches nothing, 255 everything). Paletted pictures (screens of 256
// colours or fewer) are read pixel by pixel; there the searches compare colours exactly and
// the fuzzy miss budget is not used, while counts and masks keep their tolerance.
//
// The core forms work on converted pictures (CxImage); the GDI forms convert the bitmaps they
// are given for the duration of the call, and the window forms cut their picture out of a
// window with CaptureArea and answer in that window's coordinates.
#pragma once

#include "imaging/image.h"
#include "imaging/imaging_state.h"

// --- core forms ----------------------------------------------------------------------------

// First position (top row first, then left to right) where every template pixel matches
// within MatchTolerance; hit = template centre (x0 + w / 2, y0 + h / 2). Not found: false,
// hit untouched. An empty picture or template finds nothing.
bool FindTemplateExact(const CxImage& picture, const CxImage& templ, POINT* hit);
// As FindTemplateExact, allowing FuzzyMissBudget(percent, w, h) mismatching pixels.
bool FindTemplateFuzzy(const CxImage& picture, const CxImage& templ, POINT* hit, int percent);
// FindTemplateFuzzy (percent 0: FindTemplateExact) in the inclusive `area` of a 24-bit
// picture, as in a crop of it: pixels outside the picture count as black. Reads the picture in
// place when the area lies inside it. The hit is in the area's coordinates.
bool FindTemplateInArea(const CxImage& picture, RECT area, const CxImage& templ, POINT* hit, int percent);
// percent / 100 in double x w x h, rounded to float, truncated: 15 % of 20 x 10 allows 30.
[[nodiscard]] int FuzzyMissBudget(int percent, LONG width, LONG height);
// First pixel within MatchTolerance of `colour` in the half-open area [left, right) x
// [top, bottom), clipped to the picture; direction 0 walks rows downwards, 1 upwards, the
// leftmost pixel of a row first. An area starting at or beyond the picture's right or bottom
// edge returns false with `found` untouched; otherwise `found` is the pixel or (-1, -1).
// A negative left or top counts from 0.
bool FindColourPixel(const CxImage& picture, COLORREF colour, POINT* found, RECT area, int direction);
// Pixels of the whole picture within `tolerance` of `colour`; 0 for an empty picture.
[[nodiscard]] int CountColourPixels(const CxImage& picture, COLORREF colour, int tolerance);
// Pixels of an inclusive area within `tolerance` of `colour`, pixels outside the picture
// counting as black: the same count as that of a crop of the area (see CropBitmap).
[[nodiscard]] int CountColourPixelsInArea(const CxImage& picture, COLORREF colour, RECT area, int tolerance);
// Every pixel within `tolerance` of a becomes a, every other b; returns how many became a.
int MaskColour(CxImage& picture, COLORREF a, COLORREF b, int tolerance);

#ifdef _WIN32
// --- GDI forms -----------------------------------------------------------------------------

bool FindTemplateExact(HBITMAP picture, HBITMAP templ, POINT* hit);
bool FindTemplateFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent);
bool FindColourPixel(HBITMAP picture, COLORREF colour, POINT* found, RECT area, int direction);
[[nodiscard]] int CountColourPixels(HBITMAP picture, COLORREF colour, int tolerance);
// Masks the source into a new DIB section stored through `out` (the caller's). When *out is
// the source itself, the source is deleted first, so a bitmap may be masked in place. True
// when at least one pixel matched a.
bool MaskColour(HBITMAP source, COLORREF a, COLORREF b, HBITMAP* out, int tolerance);

// --- window forms: inclusive areas in window coordinates, hits in window coordinates --------
// drawHit / drawArea outline the hit (red) and the area (green) on the window, for debugging.

bool FindTemplateInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea);
bool FindTemplateFuzzyInWindow(HWND window, HBITMAP templ, POINT* hit, RECT area, bool drawHit, bool drawArea,
                               int percent);
// As above with the template loaded from the program's BITMAP resource `resourceId`.
bool FindResourceInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit, bool drawArea);
bool FindResourceFuzzyInWindow(HWND window, WORD resourceId, POINT* hit, RECT area, bool drawHit,
                               bool drawArea, int percent);
// CountColourPixels of the picture of an inclusive window area. Outside the desktop it reads
// the pixels of CachedWindowCapture directly: the same count as through a crop, without GDI.
[[nodiscard]] int CountColourInWindow(HWND window, COLORREF colour, RECT area, int tolerance);
#endif
