#include "imaging/search.h"

#include "imaging/picture_area.h"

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

// The rows of a 24-bit picture, or of a rectangle inside one, from the top, found once per
// search rather than through GetBits for every row of every position. Rows are stored
// bottom-up, so the step from a row to the one below it is minus the row's size in bytes.
class TopRows {
  public:
    explicit TopRows(const CxImage& image) : TopRows(image, 0, 0) {}
    // The rows of the picture's rectangle whose top-left corner is (left, top).
    TopRows(const CxImage& image, LONG left, LONG top)
        : top_(TopRow(image, top) + 3 * static_cast<std::ptrdiff_t>(left)),
          step_(-static_cast<std::ptrdiff_t>(image.GetEffWidth()))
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

// A template pixel that every exact match must match: the one farthest from the template's
// mean colour, so that few positions of a picture pass it.
struct Anchor {
    LONG x = 0;
    LONG y = 0;
    Bgr colour{};
};

Anchor ChooseAnchor(const TopRows& templ, LONG w, LONG h)
{
    long sum[3] = {0, 0, 0};
    for (LONG k = 0; k < h; ++k)
        for (LONG j = 0; j < w; ++j)
            for (int c = 0; c < 3; ++c)
                sum[c] += templ.Row(k)[3 * j + c];
    const long pixels = static_cast<long>(w) * h;
    Anchor anchor;
    long farthest = -1;
    for (LONG k = 0; k < h; ++k) {
        for (LONG j = 0; j < w; ++j) {
            const BYTE* t = templ.Row(k) + 3 * j;
            long distance = 0;
            for (int c = 0; c < 3; ++c)
                distance += std::labs(t[c] * pixels - sum[c]);
            if (distance > farthest) {
                farthest = distance;
                anchor = Anchor{j, k, Bgr{t[0], t[1], t[2]}};
            }
        }
    }
    return anchor;
}

// The anchor test of kAnchorBlock positions of a picture row at once, as plain loops over
// bytes of fixed length that compilers turn into vector instructions. A byte is within the
// tolerance of its channel when (byte - low) taken as a byte is at most span: low and span
// are clamped to 0..255, so the range never wraps.
constexpr int kAnchorBlock = 64;
constexpr int kAnchorBytes = 3 * kAnchorBlock;

class AnchorTest {
  public:
    AnchorTest(Bgr colour, int tolerance)
    {
        const int reference[3] = {colour.blue, colour.green, colour.red};
        for (int i = 0; i < kAnchorBytes + 2; ++i) {
            const int c = reference[i % 3];
            const int lo = std::max(c - tolerance, 0);
            const int hi = std::min(c + tolerance, 255);
            low_[i] = static_cast<BYTE>(lo);
            span_[i] = static_cast<BYTE>(hi - lo);
            first_[i] = i % 3 == 0 ? 1 : 0;
        }
    }
    // Marks in `passes` (one byte per position) which of the block's positions, whose anchor
    // pixels start at `bytes`, pass; false when none does. `bytes` holds kAnchorBytes bytes.
    bool Test(const BYTE* bytes, BYTE* passes) const
    {
        BYTE within[kAnchorBytes + 2];
        for (int i = 0; i < kAnchorBytes; ++i)
            within[i] = static_cast<BYTE>(bytes[i] - low_[i]) <= span_[i] ? 1 : 0;
        within[kAnchorBytes] = within[kAnchorBytes + 1] = 0;
        // A position passes when its three bytes are within: the three bytes from its first.
        BYTE all[kAnchorBytes];
        BYTE any = 0;
        for (int i = 0; i < kAnchorBytes; ++i) {
            all[i] = within[i] & within[i + 1] & within[i + 2] & first_[i];
            any |= all[i];
        }
        if (any == 0)
            return false;
        for (int x = 0; x < kAnchorBlock; ++x)
            passes[x] = all[3 * x];
        return true;
    }

  private:
    BYTE low_[kAnchorBytes + 2];
    BYTE span_[kAnchorBytes + 2];
    BYTE first_[kAnchorBytes + 2];
};

// The first position, in raster order, where the template matches within `budget` misses:
// its top-left corner goes to `corner`. An exact search first tests each row's positions
// against the anchor pixel, which every exact match must match, and checks only the positions
// that pass; a fuzzy one may miss any pixel, so it checks every position.
bool FindTemplate24(const TopRows& picture, LONG W, LONG H, const TopRows& templ, LONG w, LONG h, int budget,
                    int tolerance, POINT* corner)
{
    if (budget > 0) {
        for (LONG y0 = 0; y0 <= H - h; ++y0) {
            for (LONG x0 = 0; x0 <= W - w; ++x0) {
                if (MatchesAt24(picture, templ, w, h, x0, y0, budget, tolerance)) {
                    *corner = POINT{x0, y0};
                    return true;
                }
            }
        }
        return false;
    }
    if (tolerance < 0)
        return false; // no pixel is within a negative tolerance
    const Anchor anchor = ChooseAnchor(templ, w, h);
    const AnchorTest anchorTest(anchor.colour, tolerance);
    const LONG positions = W - w + 1;
    for (LONG y0 = 0; y0 <= H - h; ++y0) {
        const BYTE* anchorRow = picture.Row(y0 + anchor.y) + 3 * anchor.x;
        for (LONG block = 0; block < positions; block += kAnchorBlock) {
            const LONG count = std::min<LONG>(kAnchorBlock, positions - block);
            const BYTE* bytes = anchorRow + 3 * block;
            // The row's last block is copied out, so that the test never reads past the row.
            BYTE tail[kAnchorBytes] = {};
            if (count < kAnchorBlock) {
                std::copy(bytes, bytes + 3 * count, tail);
                bytes = tail;
            }
            BYTE passes[kAnchorBlock];
            if (!anchorTest.Test(bytes, passes))
                continue;
            for (LONG i = 0; i < count; ++i) {
                if (passes[i] && MatchesAt24(picture, templ, w, h, block + i, y0, 0, tolerance)) {
                    *corner = POINT{block + i, y0};
                    return true;
                }
            }
        }
    }
    return false;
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
    POINT corner{};
    if (picture.IsIndexed() || templ.IsIndexed()) {
        // Top row first, then left to right: an upper row wins over a smaller x.
        bool found = false;
        for (LONG y0 = 0; y0 <= H - h && !found; ++y0) {
            for (LONG x0 = 0; x0 <= W - w && !found; ++x0) {
                if (MatchesAtPerPixel(picture, templ, x0, y0)) {
                    corner = POINT{x0, y0};
                    found = true;
                }
            }
        }
        if (!found)
            return false;
    } else if (!FindTemplate24(TopRows(picture), W, H, TopRows(templ), w, h, budget, MatchTolerance,
                               &corner)) {
        return false;
    }
    *hit = POINT{corner.x + w / 2, corner.y + h / 2};
    return true;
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

bool FindTemplateInArea(const CxImage& picture, RECT area, const CxImage& templ, POINT* hit, int percent)
{
    if (!AreaInsidePicture(picture, area) || picture.IsIndexed() || templ.IsIndexed() || IsEmpty(templ)) {
        // What a crop would hold, black beyond the picture's edges.
        CxImage crop;
        CopyPictureArea(picture, area, crop);
        return FindTemplateFuzzy(crop, templ, hit, percent);
    }
    const LONG W = area.right - area.left + 1, H = area.bottom - area.top + 1;
    const LONG w = Width(templ), h = Height(templ);
    POINT corner{};
    if (w > W || h > H ||
        !FindTemplate24(TopRows(picture, area.left, area.top), W, H, TopRows(templ), w, h,
                        FuzzyMissBudget(percent, w, h), MatchTolerance, &corner))
        return false;
    *hit = POINT{corner.x + w / 2, corner.y + h / 2};
    return true;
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
    if (picture.IsIndexed()) {
        for (LONG y = top; y <= bottom; ++y)
            for (LONG x = left; x <= right; ++x)
                count += Matches(ColourAt(picture, x, y), reference, tolerance) ? 1 : 0;
        return count;
    }
    if (tolerance < 0)
        return 0;
    // Within the tolerance means within [reference - t, reference + t]: one unsigned comparison
    // per channel, and no branch per pixel. Channels differ by 255 at most, so t stops there.
    const int t = std::min(tolerance, 255);
    const unsigned span = 2u * static_cast<unsigned>(t);
    const int low[3] = {reference.blue - t, reference.green - t, reference.red - t};
    const TopRows rows(picture);
    for (LONG y = top; y <= bottom; ++y) {
        const BYTE* p = rows.Row(y) + 3 * left;
        const BYTE* end = rows.Row(y) + 3 * (right + 1);
        int rowCount = 0;
        for (; p != end; p += 3) {
            rowCount += (static_cast<unsigned>(p[0] - low[0]) <= span) &
                        (static_cast<unsigned>(p[1] - low[1]) <= span) &
                        (static_cast<unsigned>(p[2] - low[2]) <= span);
        }
        count += rowCount;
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
