#include "imaging/search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Blue, green and red of a reference colour, in the byte order of a 24-bit pixel.
struct Bgr {
    int blue, green, red;
};

Bgr ToBgr(COLORREF colour)
{
    return Bgr{GetBValue(colour), GetGValue(colour), GetRValue(colour)};
}

bool Within(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Each channel within the tolerance, tested in the order blue, green, red.
bool Matches(const BYTE* pixel, Bgr reference, int tolerance)
{
    return Within(pixel[0], reference.blue, tolerance) && Within(pixel[1], reference.green, tolerance) &&
           Within(pixel[2], reference.red, tolerance);
}

bool Matches(RGBQUAD pixel, Bgr reference, int tolerance)
{
    return Within(pixel.rgbBlue, reference.blue, tolerance) &&
           Within(pixel.rgbGreen, reference.green, tolerance) &&
           Within(pixel.rgbRed, reference.red, tolerance);
}

bool SameColour(RGBQUAD a, RGBQUAD b)
{
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

LONG Width(const CxImage& image)
{
    return static_cast<LONG>(image.GetWidth());
}

LONG Height(const CxImage& image)
{
    return static_cast<LONG>(image.GetHeight());
}

bool IsEmpty(const CxImage& image)
{
    return image.GetBits(0) == nullptr || Width(image) <= 0 || Height(image) <= 0;
}

// Picture row y counted from the top; rows are stored bottom-up.
const BYTE* TopRow(const CxImage& image, LONG y)
{
    return image.GetBits(static_cast<DWORD>(Height(image) - 1 - y));
}

BYTE* TopRow(CxImage& image, LONG y)
{
    return image.GetBits(static_cast<DWORD>(Height(image) - 1 - y));
}

// The per-pixel reader of paletted pictures, in picture coordinates.
RGBQUAD ColourAt(const CxImage& image, LONG x, LONG y)
{
    return image.GetPixelColor(x, Height(image) - 1 - y);
}

// The rows of a 24-bit picture from the top, found once per search rather than through
// GetBits for every row of every position. Rows are stored bottom-up, so the step from a row
// to the one below it is minus the row's size in bytes.
class TopRows {
  public:
    explicit TopRows(const CxImage& image)
        : top_(TopRow(image, 0)), step_(-static_cast<std::ptrdiff_t>(image.GetEffWidth()))
    {
    }
    [[nodiscard]] const BYTE* Row(LONG y) const { return top_ + y * step_; }

  private:
    const BYTE* top_;
    std::ptrdiff_t step_;
};

// Does the w x h template match with its top-left corner at (x0, y0), allowing `budget` misses?
bool MatchesAt24(const TopRows& picture, const TopRows& templ, LONG w, LONG h, LONG x0, LONG y0, int budget,
                 int tolerance)
{
    int misses = 0;
    for (LONG k = 0; k < h; ++k) {
        const BYTE* t = templ.Row(k);
        const BYTE* p = picture.Row(y0 + k) + 3 * x0;
        for (LONG j = 0; j < 3 * w; j += 3) {
            if (!Matches(p + j, Bgr{t[j], t[j + 1], t[j + 2]}, tolerance) && ++misses > budget)
                return false;
        }
    }
    return true;
}

// The paletted path compares colours exactly and allows no miss.
bool MatchesAtPerPixel(const CxImage& picture, const CxImage& templ, LONG x0, LONG y0)
{
    for (LONG k = 0; k < Height(templ); ++k) {
        for (LONG j = 0; j < Width(templ); ++j) {
            if (!SameColour(ColourAt(templ, j, k), ColourAt(picture, x0 + j, y0 + k)))
                return false;
        }
    }
    return true;
}

bool FindTemplate(const CxImage& picture, const CxImage& templ, POINT* hit, int budget)
{
    if (IsEmpty(picture) || IsEmpty(templ))
        return false;
    const LONG W = Width(picture), H = Height(picture);
    const LONG w = Width(templ), h = Height(templ);
    if (w > W || h > H)
        return false;
    const bool perPixel = picture.IsIndexed() || templ.IsIndexed();
    const TopRows pictureRows(picture);
    const TopRows templateRows(templ);
    // Top row first, then left to right: an upper row wins over a smaller x.
    for (LONG y0 = 0; y0 <= H - h; ++y0) {
        for (LONG x0 = 0; x0 <= W - w; ++x0) {
            const bool found =
                perPixel ? MatchesAtPerPixel(picture, templ, x0, y0)
                         : MatchesAt24(pictureRows, templateRows, w, h, x0, y0, budget, MatchTolerance);
            if (found) {
                *hit = POINT{x0 + w / 2, y0 + h / 2};
                return true;
            }
        }
    }
    return false;
}

} // namespace

int FuzzyMissBudget(int percent, LONG width, LONG height)
{
    // The product is rounded to float before truncation: 29 % of 100 pixels is
    // 28.999999999999996 in double but 29 in float.
    const double share = percent / 100.0;
    return static_cast<int>(static_cast<float>(share * static_cast<double>(width * height)));
}

bool FindTemplateExact(const CxImage& picture, const CxImage& templ, POINT* hit)
{
    return FindTemplate(picture, templ, hit, 0);
}

bool FindTemplateFuzzy(const CxImage& picture, const CxImage& templ, POINT* hit, int percent)
{
    return FindTemplate(picture, templ, hit, FuzzyMissBudget(percent, Width(templ), Height(templ)));
}

bool FindColourPixel(const CxImage& picture, COLORREF colour, POINT* found, RECT area, int direction)
{
    const LONG W = Width(picture), H = Height(picture);
    // The area is half-open; it is clipped to the picture, and a negative start counts from 0.
    const LONG left = std::min<LONG>(std::max<LONG>(area.left, 0), W);
    const LONG top = std::min<LONG>(std::max<LONG>(area.top, 0), H);
    const LONG right = std::min<LONG>(area.right, W);
    const LONG bottom = std::min<LONG>(area.bottom, H);
    if (left == W || top == H)
        return false;
    *found = POINT{-1, -1};
    if (IsEmpty(picture) || (direction != 0 && direction != 1))
        return false;

    const Bgr reference = ToBgr(colour);
    const RGBQUAD exact = CxImage::RGBtoRGBQUAD(colour);
    const bool perPixel = picture.IsIndexed();
    const LONG rows = bottom - top;
    for (LONG i = 0; i < rows; ++i) {
        const LONG y = direction == 0 ? top + i : bottom - 1 - i;
        const BYTE* row = perPixel ? nullptr : TopRow(picture, y);
        for (LONG x = left; x < right; ++x) {
            const bool match = perPixel ? SameColour(ColourAt(picture, x, y), exact)
                                        : Matches(row + 3 * x, reference, MatchTolerance);
            if (match) {
                *found = POINT{x, y};
                return true;
            }
        }
    }
    return false;
}

namespace {
// Matching pixels of the part of an inclusive area that lies inside the picture.
std::int64_t CountInside(const CxImage& picture, Bgr reference, LONG left, LONG top, LONG right, LONG bottom,
                         int tolerance)
{
    std::int64_t count = 0;
    const bool perPixel = picture.IsIndexed();
    for (LONG y = top; y <= bottom; ++y) {
        const BYTE* row = perPixel ? nullptr : TopRow(picture, y);
        for (LONG x = left; x <= right; ++x) {
            if (perPixel ? Matches(ColourAt(picture, x, y), reference, tolerance)
                         : Matches(row + 3 * x, reference, tolerance))
                ++count;
        }
    }
    return count;
}
} // namespace

int CountColourPixels(const CxImage& picture, COLORREF colour, int tolerance)
{
    if (IsEmpty(picture))
        return 0;
    return static_cast<int>(
        CountInside(picture, ToBgr(colour), 0, 0, Width(picture) - 1, Height(picture) - 1, tolerance));
}

int CountColourPixelsInArea(const CxImage& picture, COLORREF colour, RECT area, int tolerance)
{
    if (area.right < area.left || area.bottom < area.top)
        return 0;
    const std::int64_t areaPixels =
        (std::int64_t{area.right} - area.left + 1) * (std::int64_t{area.bottom} - area.top + 1);
    const LONG left = std::max<LONG>(area.left, 0);
    const LONG top = std::max<LONG>(area.top, 0);
    const LONG right = std::min<LONG>(area.right, Width(picture) - 1);
    const LONG bottom = std::min<LONG>(area.bottom, Height(picture) - 1);
    std::int64_t insidePixels = 0;
    std::int64_t count = 0;
    if (!IsEmpty(picture) && left <= right && top <= bottom) {
        insidePixels = (std::int64_t{right} - left + 1) * (std::int64_t{bottom} - top + 1);
        count = CountInside(picture, ToBgr(colour), left, top, right, bottom, tolerance);
    }
    // A crop fills what lies outside its source with black.
    if (Matches(RGBQUAD{0, 0, 0, 0}, ToBgr(colour), tolerance))
        count += areaPixels - insidePixels;
    return static_cast<int>(count);
}

int MaskColour(CxImage& picture, COLORREF a, COLORREF b, int tolerance)
{
    if (IsEmpty(picture))
        return 0;
    const Bgr reference = ToBgr(a);
    const Bgr other = ToBgr(b);
    const LONG W = Width(picture), H = Height(picture);
    int count = 0;
    for (LONG y = 0; y < H; ++y) {
        if (picture.IsIndexed()) {
            // Both colours become their nearest palette entries.
            const LONG memoryRow = H - 1 - y;
            for (LONG x = 0; x < W; ++x) {
                const bool match = Matches(picture.GetPixelColor(x, memoryRow), reference, tolerance);
                count += match ? 1 : 0;
                picture.SetPixelColor(x, memoryRow, match ? a : b);
            }
            continue;
        }
        BYTE* row = TopRow(picture, y);
        for (LONG x = 0; x < W; ++x) {
            BYTE* p = row + 3 * x;
            const bool match = Matches(p, reference, tolerance);
            count += match ? 1 : 0;
            const Bgr& target = match ? reference : other;
            p[0] = static_cast<BYTE>(target.blue);
            p[1] = static_cast<BYTE>(target.green);
            p[2] = static_cast<BYTE>(target.red);
        }
    }
    return count;
}
