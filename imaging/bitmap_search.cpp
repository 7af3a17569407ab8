// The GDI forms of the searches: each converts its bitmaps for the length of the call.
#include "imaging/search.h"

namespace {
// A conversion that fails leaves an empty picture, which finds and counts nothing.
struct Converted {
    explicit Converted(HBITMAP bitmap) { image.CreateFromHBITMAP(bitmap); }
    CxImage image;
};
} // namespace

bool FindTemplateExact(HBITMAP picture, HBITMAP templ, POINT* hit)
{
    return FindTemplateExact(Converted(picture).image, Converted(templ).image, hit);
}

bool FindTemplateFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent)
{
    return FindTemplateFuzzy(Converted(picture).image, Converted(templ).image, hit, percent);
}

bool FindColourPixel(HBITMAP picture, COLORREF colour, POINT* found, RECT area, int direction)
{
    return FindColourPixel(Converted(picture).image, colour, found, area, direction);
}

int CountColourPixels(HBITMAP picture, COLORREF colour, int tolerance)
{
    return CountColourPixels(Converted(picture).image, colour, tolerance);
}

bool MaskColour(HBITMAP source, COLORREF a, COLORREF b, HBITMAP* out, int tolerance)
{
    Converted picture(source);
    const int matched = MaskColour(picture.image, a, b, tolerance);
    // Masking in place: the caller's handle is replaced, so the old bitmap goes now.
    if (*out == source)
        DeleteObject(source);
    *out = picture.image.MakeBitmap(nullptr);
    return matched > 0;
}
