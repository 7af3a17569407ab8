// Searches and counts whose rectangle touches the picture's right or bottom edge, or reaches
// one pixel past it, on widths whose rows end in padding. The padding holds a colour of its
// own, so a read past a row's last pixel (into the padding, the next row or the block's header)
// shows as a wrong result here, and as an out-of-bounds read in the sanitizer build. The
// expected results come from the plain rules, which read only the picture's own pixels.
#include "imaging/search.h"
#include "tests/imaging/image_fixtures.h"
#include "tests/imaging/plain_rules.h"
#include "tests/support/process_state_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using imaging_test::Budget;
using imaging_test::ColourAt;
using imaging_test::Noise;
using imaging_test::Paint24;
using imaging_test::PixelWithin;
using imaging_test::PlainCrop;
using imaging_test::PlainScan;

class SearchEdges : public testing_support::ProcessStateTest {};

// No pixel of a scene comes near it: scene channels stay below 0x80.
constexpr COLORREF kPaddingColour = RGB(0xEE, 0x11, 0xC3);

// Widths that leave 1, 2 or 3 bytes of padding at each row's end, small ones (a row below
// the bottom one lies in the block's header) and ones wider than a block of positions that a
// search may test at once.
const SIZE kSizes[] = {{5, 4}, {6, 3}, {7, 5}, {9, 6}, {14, 4}, {15, 7}, {17, 3}, {71, 5}, {131, 4}};

// A noisy picture whose row padding repeats kPaddingColour's bytes (blue, green, red), so
// that 3 bytes of padding read as one whole pixel of that colour.
void PaddedScene(CxImage& picture, SIZE size)
{
    Paint24(picture, static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy),
            [&](LONG x, LONG y) { return Noise(x, y, static_cast<unsigned>(size.cx)) & 0x7F7F7F; });
    const BYTE padding[3] = {GetBValue(kPaddingColour), GetGValue(kPaddingColour), GetRValue(kPaddingColour)};
    const DWORD pixelBytes = 3 * picture.GetWidth();
    for (DWORD row = 0; row < picture.GetHeight(); ++row)
        for (DWORD i = pixelBytes; i < picture.GetEffWidth(); ++i)
            picture.GetBits(row)[i] = padding[(i - pixelBytes) % 3];
}

// The templates of a W x H picture: its corners, and corners that run one pixel past the
// right or bottom edge, or both, black there as in a crop: only an area reaching past the
// edge holds those.
std::vector<CxImage> EdgeTemplates(const CxImage& picture)
{
    const LONG W = static_cast<LONG>(picture.GetWidth()), H = static_cast<LONG>(picture.GetHeight());
    const RECT cuts[] = {
        {W - 3, H - 2, W - 1, H - 1}, // bottom-right corner
        {W - 3, 0, W - 1, 1},         // top-right corner: the row stored last in the block
        {0, H - 2, 2, H - 1},         // bottom-left corner
        {W - 2, H - 2, W, H - 1},     // one column past the right edge
        {W - 3, H - 1, W - 1, H},     // one row past the bottom edge
        {W - 1, H - 1, W, H},         // past both
        {W - 2, 0, W, 1},             // past the right edge on the top row
    };
    std::vector<CxImage> templates(std::size(cuts));
    for (std::size_t i = 0; i < std::size(cuts); ++i)
        PlainCrop(picture, cuts[i], templates[i]);
    return templates;
}

// Inclusive areas from the left or near the right edge, from the top or near the bottom,
// whose right and bottom sides lie on the edge or one pixel past it.
std::vector<RECT> EdgeAreas(LONG W, LONG H)
{
    std::vector<RECT> areas;
    for (const LONG left : {LONG{0}, std::max<LONG>(0, W - 4)})
        for (const LONG top : {LONG{0}, std::max<LONG>(0, H - 3)})
            for (const LONG right : {W - 1, W})
                for (const LONG bottom : {H - 1, H})
                    areas.push_back(RECT{left, top, right, bottom});
    return areas;
}

std::string Describe(SIZE size, RECT area)
{
    return std::to_string(size.cx) + " x " + std::to_string(size.cy) + " area " + std::to_string(area.left) +
           "," + std::to_string(area.top) + "," + std::to_string(area.right) + "," +
           std::to_string(area.bottom);
}

// A search's answer against the plain scan's: found or not, and the hit (-7, -7 untouched).
void ExpectHit(bool found, POINT hit, const std::optional<POINT>& expected)
{
    EXPECT_EQ(found, expected.has_value());
    EXPECT_EQ(hit.x, expected ? expected->x : -7);
    EXPECT_EQ(hit.y, expected ? expected->y : -7);
}

TEST_F(SearchEdges, TemplateSearchesReadOnlyThePicturesPixels)
{
    int found = 0;
    for (const SIZE size : kSizes) {
        CxImage picture;
        PaddedScene(picture, size);
        const std::vector<CxImage> templates = EdgeTemplates(picture);
        for (const int tolerance : {0, 12}) {
            MatchTolerance = tolerance;
            for (std::size_t t = 0; t < templates.size(); ++t) {
                const CxImage& templ = templates[t];
                // The whole picture: the last positions touch its right and bottom edges.
                for (const int percent : {0, 34}) {
                    SCOPED_TRACE(Describe(size, RECT{0, 0, size.cx - 1, size.cy - 1}) + " template " +
                                 std::to_string(t) + " tolerance " + std::to_string(tolerance) + " percent " +
                                 std::to_string(percent));
                    const std::optional<POINT> expected =
                        PlainScan(picture, templ, tolerance, Budget(percent, templ));
                    POINT hit{-7, -7};
                    const bool hitFound = percent == 0 ? FindTemplateExact(picture, templ, &hit)
                                                       : FindTemplateFuzzy(picture, templ, &hit, percent);
                    ExpectHit(hitFound, hit, expected);
                    found += expected ? 1 : 0;
                }
                // Areas on the edges and one past them: what the search of a crop finds.
                for (const RECT& area : EdgeAreas(size.cx, size.cy)) {
                    for (const int percent : {0, 34}) {
                        SCOPED_TRACE(Describe(size, area) + " template " + std::to_string(t) + " tolerance " +
                                     std::to_string(tolerance) + " percent " + std::to_string(percent));
                        CxImage crop;
                        PlainCrop(picture, area, crop);
                        const std::optional<POINT> expected =
                            PlainScan(crop, templ, tolerance, Budget(percent, templ));
                        POINT hit{-7, -7};
                        const bool hitFound = FindTemplateInArea(picture, area, templ, &hit, percent);
                        ExpectHit(hitFound, hit, expected);
                        found += expected ? 1 : 0;
                    }
                }
            }
        }
    }
    // Most corners are found: the comparisons are not all of two misses.
    EXPECT_GT(found, 1800);
}

TEST_F(SearchEdges, CountsReadOnlyThePicturesPixels)
{
    for (const SIZE size : kSizes) {
        CxImage picture;
        PaddedScene(picture, size);
        const LONG W = size.cx, H = size.cy;
        // Black (what lies past the edge of a crop), the padding's colour, and the colour of
        // the last pixel of the bottom row.
        const COLORREF colours[] = {RGB(0, 0, 0), kPaddingColour, ColourAt(picture, W - 1, H - 1)};
        for (const COLORREF colour : colours) {
            for (const int tolerance : {0, 12, 255}) {
                const std::string what =
                    " colour " + std::to_string(colour) + " tolerance " + std::to_string(tolerance);
                const auto plainCount = [&](const CxImage& p) {
                    int count = 0;
                    for (LONG y = 0; y < static_cast<LONG>(p.GetHeight()); ++y)
                        for (LONG x = 0; x < static_cast<LONG>(p.GetWidth()); ++x)
                            count += PixelWithin(ColourAt(p, x, y), colour, tolerance) ? 1 : 0;
                    return count;
                };
                EXPECT_EQ(CountColourPixels(picture, colour, tolerance), plainCount(picture))
                    << Describe(size, RECT{0, 0, W - 1, H - 1}) << what;
                for (const RECT& area : EdgeAreas(W, H)) {
                    CxImage crop;
                    PlainCrop(picture, area, crop);
                    EXPECT_EQ(CountColourPixelsInArea(picture, colour, area, tolerance), plainCount(crop))
                        << Describe(size, area) << what;
                }
            }
        }
    }
}

// FindColourPixel's rule: the half-open area clipped to the picture; nothing when it starts
// at the right or bottom edge (found untouched), else found = the first match or (-1, -1).
bool PlainColourSearch(const CxImage& picture, COLORREF colour, int tolerance, RECT area, int direction,
                       POINT& found)
{
    const LONG W = static_cast<LONG>(picture.GetWidth()), H = static_cast<LONG>(picture.GetHeight());
    const LONG left = std::min(area.left, W), top = std::min(area.top, H);
    const LONG right = std::min(area.right, W), bottom = std::min(area.bottom, H);
    if (left == W || top == H)
        return false;
    found = POINT{-1, -1};
    for (LONG i = 0; i < bottom - top; ++i) {
        const LONG y = direction == 0 ? top + i : bottom - 1 - i;
        for (LONG x = left; x < right; ++x)
            if (PixelWithin(ColourAt(picture, x, y), colour, tolerance)) {
                found = POINT{x, y};
                return true;
            }
    }
    return false;
}

TEST_F(SearchEdges, ColourSearchReadsOnlyThePicturesPixels)
{
    int found = 0;
    for (const SIZE size : kSizes) {
        CxImage picture;
        PaddedScene(picture, size);
        const LONG W = size.cx, H = size.cy;
        // The padding's colour is nowhere in the picture; the right column's colours are.
        const COLORREF colours[] = {kPaddingColour, ColourAt(picture, W - 1, H - 1),
                                    ColourAt(picture, W - 1, 0)};
        // This area excludes its right and bottom: the areas end on the edge or one past it.
        std::vector<RECT> areas = EdgeAreas(W, H);
        for (RECT& area : areas) {
            ++area.right;
            ++area.bottom;
        }
        for (const int tolerance : {0, 12}) {
            MatchTolerance = tolerance;
            for (const COLORREF colour : colours) {
                for (const RECT& area : areas) {
                    for (const int direction : {0, 1}) {
                        SCOPED_TRACE(Describe(size, area) + " colour " + std::to_string(colour) +
                                     " tolerance " + std::to_string(tolerance) + " direction " +
                                     std::to_string(direction));
                        POINT expectedAt{55, 55};
                        const bool expected =
                            PlainColourSearch(picture, colour, tolerance, area, direction, expectedAt);
                        POINT at{55, 55};
                        EXPECT_EQ(FindColourPixel(picture, colour, &at, area, direction), expected);
                        EXPECT_EQ(at.x, expectedAt.x);
                        EXPECT_EQ(at.y, expectedAt.y);
                        found += expected ? 1 : 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 700);
}

} // namespace
