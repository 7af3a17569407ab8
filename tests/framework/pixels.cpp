/*
 * Selects resource or blank screen-compatible bitmaps into memory DCs and compares pixels one
 * GetPixel call at a time. ShowsPicture combines a ResourcePicture with CountDifferences to check
 * a window's client area.
 */
#include "tests/framework/pixels.h"

namespace testing_support {

// Members are built in declaration order, so screen_ exists before dc_ uses it, and bitmap_ is
// loaded inside selection_'s initialiser.
ResourcePicture::ResourcePicture(UINT resourceId)
    : dc_(screen_.Get()), selection_(dc_.Get(), Load(bitmap_, resourceId))
{
    BITMAP info{};
    // A failed load leaves size_ at 0x0, which ShowsPicture treats as no match.
    if (bitmap_.GetBitmap(&info))
        size_ = SIZE{info.bmWidth, info.bmHeight};
}

Canvas::Canvas(SIZE size, std::optional<COLORREF> fill)
    : dc_(screen_.Get()), bitmap_(CreateCompatibleBitmap(screen_.Get(), size.cx, size.cy)),
      selection_(dc_.Get(), bitmap_.Get())
{
    if (fill) {
        const RECT all{0, 0, size.cx, size.cy};
        imaging_gdi::UniqueBrush brush(CreateSolidBrush(*fill));
        FillRect(dc_.Get(), &all, brush.Get());
    }
}

int CountDifferences(HDC a, int ax, int ay, HDC b, int bx, int by, int w, int h)
{
    int different = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (GetPixel(a, ax + x, ay + y) != GetPixel(b, bx + x, by + y))
                ++different;
    return different;
}

int CountColour(HDC dc, RECT area, COLORREF colour)
{
    int count = 0;
    // Right and bottom are exclusive, so RECT{5,5,15,11} reads 10 x 6 = 60 pixels.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (GetPixel(dc, x, y) == colour)
                ++count;
    return count;
}

bool ShowsPicture(HWND window, UINT resourceId)
{
    const ResourcePicture picture(resourceId);
    imaging_gdi::ClientDc dc(window);
    return picture.Size().cx > 0 &&
           CountDifferences(dc.Get(), 0, 0, picture.Dc(), 0, 0, picture.Size().cx, picture.Size().cy) == 0;
}

} // namespace testing_support
