/*
 * Tests the searches of imaging/search.h on small hand-painted pictures: the template search
 * (exact and fuzzy), the fuzzy miss budget, the colour pixel search by area and direction, and
 * pixel counting and masking. Pictures are built with Paint24 or PaintIndexed and read back with
 * ColourAt, with y counted from the top, while CxImage::SetPixelColor counts rows from the bottom,
 * so tests that plant pixels flip y. Cases built on SearchTest may set the process-wide
 * MatchTolerance. The count and mask tests pass their tolerance as an argument instead.
 */
#include "imaging/search.h"
#include "tests/imaging/image_fixtures.h"
#include "tests/support/process_state_test.h"

#include <gtest/gtest.h>

namespace {

using imaging_test::ColourAt;
using imaging_test::Noise;
using imaging_test::Paint24;
using imaging_test::PaintIndexed;

// Resets the process-wide tolerance around every case.
class SearchTest : public testing_support::ProcessStateTest {};

// Copies the w x h block at (x0, y0) of `picture` into `templ`.
void CutTemplate(const CxImage& picture, CxImage& templ, LONG x0, LONG y0, DWORD w, DWORD h)
{
    // The callback runs over template coordinates, so each read is offset by (x0, y0); every call
    // here keeps the block inside the picture.
    Paint24(templ, w, h, [&](LONG x, LONG y) { return ColourAt(picture, x0 + x, y0 + y); });
}

using TemplateSearch = SearchTest;

TEST_F(TemplateSearch, WholePictureIsFoundAtItsCentre)
{
    CxImage picture, templ, wider, higher;
    Paint24(picture, 7, 6, [](LONG x, LONG y) { return Noise(x, y); });
    // A template the size of the picture fits only at (0, 0), so the hit is its centre: 0 + 7 / 2
    // = 3 and 0 + 6 / 2 = 3.
    CutTemplate(picture, templ, 0, 0, 7, 6);
    POINT hit{-5, -5};
    ASSERT_TRUE(FindTemplateExact(picture, templ, &hit));
    EXPECT_EQ(hit.x, 3);
    EXPECT_EQ(hit.y, 3);

    // Each of these is one pixel too large in one dimension, so no position fits; even the fuzzy
    // search at 100 % fails, and hit keeps its starting value.
    Paint24(wider, 8, 6, [](LONG x, LONG y) { return Noise(x, y); });
    Paint24(higher, 7, 7, [](LONG x, LONG y) { return Noise(x, y); });
    hit = POINT{-5, -5};
    EXPECT_FALSE(FindTemplateExact(picture, wider, &hit));
    EXPECT_FALSE(FindTemplateFuzzy(picture, higher, &hit, 100));
    EXPECT_EQ(hit.x, -5);
    EXPECT_EQ(hit.y, -5);
}

TEST_F(TemplateSearch, HitIsTheTruncatedCentreOfTheFirstPosition)
{
    CxImage picture, templ;
    Paint24(picture, 30, 20, [](LONG x, LONG y) { return Noise(x, y); });
    // The hit is the block's corner plus half its size, truncated: 10 + 5 / 2 = 12 and 7 + 4 / 2 =
    // 9. This relies on Noise not repeating the block at an earlier position.
    CutTemplate(picture, templ, 10, 7, 5, 4);
    POINT hit{};
    ASSERT_TRUE(FindTemplateExact(picture, templ, &hit));
    EXPECT_EQ(hit.x, 12);
    EXPECT_EQ(hit.y, 9);
}

TEST_F(TemplateSearch, AnUpperRowWinsOverASmallerX)
{
    // The same 3 x 2 pattern at (5, 2) and at (1, 3).
    const auto pattern = [](LONG x, LONG y) { return RGB(100 + x, 150 + y, 7); };
    // The two copies do not overlap and everything else is black, whose red is far from the
    // pattern's 100 and up, so only the two planted copies can match.
    const auto paint = [&](LONG x, LONG y) {
        if (x >= 5 && x < 8 && y >= 2 && y < 4)
            return pattern(x - 5, y - 2);
        if (x >= 1 && x < 4 && y >= 3 && y < 5)
            return pattern(x - 1, y - 3);
        return RGB(0, 0, 0);
    };
    CxImage picture, templ;
    Paint24(picture, 12, 8, paint);
    Paint24(templ, 3, 2, pattern);
    POINT hit{};
    ASSERT_TRUE(FindTemplateExact(picture, templ, &hit));
    EXPECT_EQ(hit.x, 6); // 5 + 3 / 2
    EXPECT_EQ(hit.y, 3); // 2 + 2 / 2
}

// Each case changes one template pixel. Tolerance 3 accepts a channel off by 3 (103, 97) but not
// by 4 (104, 96), and 255 accepts any difference. The exact search and the fuzzy one with a zero
// budget must agree.
TEST_F(TemplateSearch, ToleranceIsInclusivePerChannel)
{
    struct Case {
        int tolerance;
        COLORREF pixel; // the one template pixel that differs from the picture's 100,100,100
        bool found;
    } cases[] = {
        {0, RGB(100, 100, 100), true},   {3, RGB(103, 100, 100), true}, {3, RGB(104, 100, 100), false},
        {3, RGB(100, 97, 100), true},    {3, RGB(100, 100, 96), false}, {255, RGB(255, 0, 255), true},
        {-1, RGB(100, 100, 100), false}, // a negative tolerance matches nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance << " pixel " << std::hex << c.pixel);
        CxImage picture, templ;
        Paint24(picture, 6, 6, [](LONG, LONG) { return RGB(100, 100, 100); });
        // The picture is uniform, so all 16 positions of the 3 x 3 template look the same, and a
        // single failing pixel fails every one of them.
        Paint24(templ, 3, 3, [&](LONG x, LONG y) { return x == 1 && y == 2 ? c.pixel : RGB(100, 100, 100); });
        MatchTolerance = c.tolerance;
        POINT hit{-1, -1};
        EXPECT_EQ(FindTemplateExact(picture, templ, &hit), c.found);
        EXPECT_EQ(FindTemplateFuzzy(picture, templ, &hit, 0), c.found);
    }
}

TEST(FuzzyMissBudget, RoundsThroughFloatBeforeTruncating)
{
    struct Case {
        int percent;
        LONG w, h;
        int budget;
    } cases[] = {
        {15, 20, 10, 30}, {29, 10, 10, 29}, // double gives 28.999999999999996
        {0, 20, 10, 0},   {10, 3, 3, 0},    {100, 17, 17, 289}, {33, 10, 10, 33},
    };
    // 15 % of 200 pixels gives a budget of 30, 10 % of 9 gives 0.9, which truncates to 0, and 100
    // % allows every one of the 289 pixels to miss.
    for (const Case& c : cases)
        EXPECT_EQ(FuzzyMissBudget(c.percent, c.w, c.h), c.budget)
            << c.percent << "% of " << c.w << "x" << c.h;
}

TEST_F(TemplateSearch, FuzzyAcceptsMissesUpToTheBudget)
{
    struct Case {
        int misses;
        int percent;
        bool found;
    } cases[] = {{30, 15, true}, {31, 15, false}, {0, 0, true}, {1, 0, false}, {29, 14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.misses << " misses at " << c.percent << "%");
        // A 20 x 10 template on a picture of its own size: one position only.
        CxImage picture, templ;
        Paint24(picture, 20, 10, [](LONG x, LONG y) { return Noise(x, y); });
        Paint24(templ, 20, 10, [&](LONG x, LONG y) {
            // Misses are the first c.misses pixels in row order. XOR with 0x808080 moves every
            // channel by 128, which puts each of them outside any tolerance below 128.
            const bool miss = y * 20 + x < c.misses;
            return miss ? Noise(x, y) ^ 0x808080 : Noise(x, y);
        });
        POINT hit{-1, -1};
        EXPECT_EQ(FindTemplateFuzzy(picture, templ, &hit, c.percent), c.found);
        if (c.found) {
            // The picture and the template are the same size, so the only position is (0, 0), and
            // the hit is 20 / 2 and 10 / 2.
            EXPECT_EQ(hit.x, 10);
            EXPECT_EQ(hit.y, 5);
        }
    }
}

TEST_F(TemplateSearch, FuzzyTakesTheFirstPositionWithinBudget)
{
    // A perfect copy lies at (12, 9), a copy with 2 misses earlier at (3, 1): with a budget
    // of 2 the earlier one wins, with 1 the perfect one.
    CxImage picture, templ;
    Paint24(picture, 30, 20, [](LONG x, LONG y) { return Noise(x, y, 3); });
    Paint24(templ, 4, 4, [](LONG x, LONG y) { return Noise(x, y, 9); });
    for (LONG y = 0; y < 4; ++y)
        for (LONG x = 0; x < 4; ++x) {
            // SetPixelColor counts rows from the bottom, so top-down row 9 + y of a 20-high
            // picture is 19 - (9 + y).
            picture.SetPixelColor(12 + x, 19 - (9 + y), ColourAt(templ, x, y));
            // Only the two right pixels of the last row differ, giving the copy at (3, 1) exactly
            // 2 misses.
            const bool miss = y == 3 && x >= 2;
            picture.SetPixelColor(3 + x, 19 - (1 + y), miss ? RGB(1, 2, 3) : ColourAt(templ, x, y));
        }
    POINT hit{};
    // The copy at (3, 1) comes first in row order and is within a budget of 2, so the hit is its
    // centre: 3 + 4 / 2 = 5 and 1 + 4 / 2 = 3.
    ASSERT_TRUE(FindTemplateFuzzy(picture, templ, &hit, 13)); // 13 % of 16 = 2.08 -> 2
    EXPECT_EQ(hit.x, 5);
    EXPECT_EQ(hit.y, 3);
    // With a budget of 1, the 2-miss copy is rejected, and the perfect copy at (12, 9) gives 14,
    // 11. This assumes the Noise seeds 3 and 9 make no earlier near-match.
    ASSERT_TRUE(FindTemplateFuzzy(picture, templ, &hit, 7)); // 1.12 -> 1
    EXPECT_EQ(hit.x, 14);
    EXPECT_EQ(hit.y, 11);
}

TEST_F(TemplateSearch, EmptyPicturesFindNothing)
{
    // A CxImage that is never painted is empty. It fails as a template, as a picture, or as both,
    // and hit is not written.
    CxImage empty, picture;
    Paint24(picture, 4, 4, [](LONG, LONG) { return RGB(0, 0, 0); });
    POINT hit{-7, -7};
    EXPECT_FALSE(FindTemplateExact(picture, empty, &hit));
    EXPECT_FALSE(FindTemplateExact(empty, picture, &hit));
    EXPECT_FALSE(FindTemplateFuzzy(empty, empty, &hit, 50));
    EXPECT_EQ(hit.x, -7);
}

TEST_F(TemplateSearch, PalettedPicturesCompareColoursExactly)
{
    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(200, 10, 10), RGB(201, 10, 10), RGB(9, 9, 9)};
    CxImage picture, exactTemplate, nearTemplate, rgbTemplate;
    // Index 1 sits only at (6, 4). The other pixels alternate between index 3 on odd x + y and
    // index 0 on even x + y, so (7, 4) holds index 3, and the template [1, 3] fits only at (6, 4),
    // giving the hit 6 + 2 / 2 = 7, 4 + 1 / 2 = 4.
    PaintIndexed(picture, 10, 6, palette, [](LONG x, LONG y) {
        return BYTE(x == 6 && y == 4 ? 1 : (x + y) % 2 ? 3 : 0);
    });
    // The paletted picture's pixel (6, 4) with its right neighbour.
    PaintIndexed(exactTemplate, 2, 1, palette, [](LONG x, LONG) { return BYTE(x == 0 ? 1 : 3); });
    // Index 2 differs from index 1 only by one step of red, which is well within the tolerance of
    // 5 set below.
    PaintIndexed(nearTemplate, 2, 1, palette, [](LONG x, LONG) { return BYTE(x == 0 ? 2 : 3); });
    // A 24-bit template against a paletted picture also takes the per-pixel path.
    Paint24(rgbTemplate, 2, 1, [](LONG x, LONG) { return x == 0 ? RGB(200, 10, 10) : RGB(9, 9, 9); });

    // This tolerance would accept the near template on the 24-bit path. It is set so the paletted
    // comparison is seen to ignore it.
    MatchTolerance = 5;
    POINT hit{-1, -1};
    ASSERT_TRUE(FindTemplateExact(picture, exactTemplate, &hit));
    EXPECT_EQ(hit.x, 7);
    EXPECT_EQ(hit.y, 4);
    ASSERT_TRUE(FindTemplateExact(picture, rgbTemplate, &hit));
    EXPECT_EQ(hit.x, 7);
    // One step of red away: the tolerance and the miss budget do not apply here.
    hit = POINT{-1, -1};
    EXPECT_FALSE(FindTemplateExact(picture, nearTemplate, &hit));
    EXPECT_FALSE(FindTemplateFuzzy(picture, nearTemplate, &hit, 100));
    EXPECT_EQ(hit.x, -1);
}

using ColourPixelSearch = SearchTest;

TEST_F(ColourPixelSearch, DirectionPicksTheFirstRowThenTheLeftmostPixel)
{
    const COLORREF target = RGB(250, 20, 30);
    CxImage picture;
    Paint24(picture, 12, 10, [&](LONG x, LONG y) {
        const bool hit = (y == 3 && (x == 7 || x == 9)) || (y == 8 && (x == 4 || x == 2));
        return hit ? target : RGB(0, 0, 0);
    });
    struct Case {
        RECT area;
        int direction;
        bool found;
        POINT at;
    } cases[] = {
        {{0, 0, 12, 10}, 0, true, {7, 3}},    {{0, 0, 12, 10}, 1, true, {2, 8}},
        {{0, 0, 100, 100}, 1, true, {2, 8}}, // clipped to the picture
        {{8, 0, 12, 10}, 0, true, {9, 3}},    {{0, 0, 9, 10}, 0, true, {7, 3}},
        {{0, 0, 7, 10}, 0, true, {2, 8}},                                          // right is excluded
        {{8, 0, 12, 8}, 1, true, {9, 3}},                                          // bottom is excluded
        {{0, 4, 12, 10}, 0, true, {2, 8}},    {{3, 0, 4, 10}, 0, false, {-1, -1}}, // no colour in the area
        {{0, 0, 12, 10}, 2, false, {-1, -1}}, // unknown direction searches nothing
        {{5, 5, 3, 3}, 0, false, {-1, -1}},   // inverted area
        {{-4, -2, 12, 10}, 0, true, {7, 3}},  // negative left and top count from 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area.left << "," << c.area.top << "," << c.area.right
                                        << "," << c.area.bottom << " direction " << c.direction);
        // found starts at 55, 55 so that a miss that writes -1, -1 can be told apart from a result
        // left untouched.
        POINT found{55, 55};
        // Direction 0 takes the topmost row holding the colour and direction 1 the bottom one, and
        // in both the leftmost pixel of that row wins. The right and bottom edges of the area are
        // excluded, so {0, 0, 7, 10} drops (7, 3) and falls through to row 8.
        EXPECT_EQ(FindColourPixel(picture, target, &found, c.area, c.direction), c.found);
        EXPECT_EQ(found.x, c.at.x);
        EXPECT_EQ(found.y, c.at.y);
    }
}

TEST_F(ColourPixelSearch, AnAreaBeyondThePictureLeavesFoundAlone)
{
    CxImage picture, empty;
    Paint24(picture, 12, 10, [](LONG, LONG) { return RGB(1, 1, 1); });
    // Each area starts at or past the picture's width or height. Unlike a miss inside the picture,
    // which writes -1, -1, these leave found untouched, as does an empty picture.
    const RECT areas[] = {{12, 0, 20, 10}, {0, 10, 12, 20}, {40, 40, 50, 50}};
    for (const RECT& area : areas) {
        POINT found{55, 55};
        EXPECT_FALSE(FindColourPixel(picture, RGB(1, 1, 1), &found, area, 0));
        EXPECT_EQ(found.x, 55);
        EXPECT_EQ(found.y, 55);
    }
    POINT found{55, 55};
    EXPECT_FALSE(FindColourPixel(empty, RGB(0, 0, 0), &found, RECT{0, 0, 5, 5}, 0));
    EXPECT_EQ(found.x, 55);
}

TEST_F(ColourPixelSearch, UsesMatchToleranceAndExactColoursWhenPaletted)
{
    CxImage picture, indexed;
    Paint24(picture, 4, 4,
            [](LONG x, LONG y) { return x == 2 && y == 1 ? RGB(104, 100, 100) : RGB(0, 0, 0); });
    POINT found{};
    // 104 is 4 away in red, so the pixel is found only once MatchTolerance reaches 4.
    EXPECT_FALSE(FindColourPixel(picture, RGB(100, 100, 100), &found, RECT{0, 0, 4, 4}, 0));
    MatchTolerance = 4;
    ASSERT_TRUE(FindColourPixel(picture, RGB(100, 100, 100), &found, RECT{0, 0, 4, 4}, 0));
    EXPECT_EQ(found.x, 2);
    EXPECT_EQ(found.y, 1);

    PaintIndexed(indexed, 4, 4, {RGB(0, 0, 0), RGB(104, 100, 100)},
                 [](LONG x, LONG y) { return BYTE(x == 2 && y == 1 ? 1 : 0); });
    // The tolerance of 4 is still set, but a paletted picture matches the colour exactly, so 100,
    // 100, 100 is not found and found becomes -1.
    EXPECT_FALSE(FindColourPixel(indexed, RGB(100, 100, 100), &found, RECT{0, 0, 4, 4}, 0));
    EXPECT_EQ(found.x, -1);
    // Direction 1 scans from the bottom row, and since (2, 1) is the only pixel with the colour,
    // it is still the result.
    ASSERT_TRUE(FindColourPixel(indexed, RGB(104, 100, 100), &found, RECT{0, 0, 4, 4}, 1));
    EXPECT_EQ(found.x, 2);
    EXPECT_EQ(found.y, 1);
}

TEST(CountColourPixels, ToleranceDecidesWhatCounts)
{
    // 2 exact pixels, 3 at distance 5 in one channel, 4 at distance 6, the rest far away.
    CxImage picture, indexed;
    const auto paint = [](LONG x, LONG y) {
        const LONG i = y * 5 + x;
        // Pixels are numbered row by row over the 20 pixels: i = 0 and 1 match exactly, i = 2 to 4
        // are off by 5 in green, i = 5 to 8 are off by 6 in blue, and the rest are far away.
        return i < 2   ? RGB(50, 60, 70)
               : i < 5 ? RGB(50, 65, 70)
               : i < 9 ? RGB(50, 60, 76)
                       : RGB(200, 200, 200);
    };
    Paint24(picture, 5, 4, paint);
    PaintIndexed(indexed, 5, 4, {RGB(50, 60, 70), RGB(50, 65, 70), RGB(50, 60, 76), RGB(200, 200, 200)},
                 [](LONG x, LONG y) {
                     const LONG i = y * 5 + x;
                     return BYTE(i < 2 ? 0 : i < 5 ? 1 : i < 9 ? 2 : 3);
                 });
    struct Case {
        int tolerance;
        int count;
    } cases[] = {{0, 2}, {4, 2}, {5, 5}, {6, 9}, {255, 20}, {-1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountColourPixels(picture, RGB(50, 60, 70), c.tolerance), c.count) << c.tolerance;
        // Counts keep their tolerance on the paletted path too.
        EXPECT_EQ(CountColourPixels(indexed, RGB(50, 60, 70), c.tolerance), c.count) << c.tolerance;
    }
    CxImage empty;
    EXPECT_EQ(CountColourPixels(empty, RGB(0, 0, 0), 255), 0);
}

TEST(CountColourPixels, AreaCountEqualsTheCountOfACrop)
{
    // The direct count of an inclusive area must give what counting a crop gives: the
    // crop holds the area's pixels, and black where the area leaves the picture.
    CxImage picture;
    Paint24(picture, 20, 15,
            [](LONG x, LONG y) { return (x * 7 + y * 3) % 5 == 0 ? RGB(0, 0, 0) : Noise(x, y) & 0x3F3F3F; });
    const RECT areas[] = {{0, 0, 19, 14},   {3, 4, 3, 4},   {5, 2, 17, 9}, {-3, -2, 4, 5},
                          {15, 10, 30, 25}, {25, 0, 30, 5}, {0, 0, -1, 5}};
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(20, 30, 40), RGB(63, 0, 10)};
    const int tolerances[] = {0, 10, 40, 255};
    for (const RECT& area : areas) {
        for (const COLORREF colour : colours) {
            for (const int tolerance : tolerances) {
                SCOPED_TRACE(testing::Message() << "area " << area.left << "," << area.top << ","
                                                << area.right << "," << area.bottom << " colour " << std::hex
                                                << colour << std::dec << " tolerance " << tolerance);
                int expected = 0;
                // The areas include their right and bottom edges, hence the + 1 sizes. An inverted
                // area such as {0, 0, -1, 5} must count 0, so no crop is made.
                if (area.right >= area.left && area.bottom >= area.top) {
                    CxImage crop;
                    Paint24(crop, area.right - area.left + 1, area.bottom - area.top + 1,
                            [&](LONG x, LONG y) {
                                const LONG px = area.left + x, py = area.top + y;
                                const bool inside = px >= 0 && py >= 0 && px < 20 && py < 15;
                                return inside ? ColourAt(picture, px, py) : RGB(0, 0, 0);
                            });
                    expected = CountColourPixels(crop, colour, tolerance);
                }
                EXPECT_EQ(CountColourPixelsInArea(picture, colour, area, tolerance), expected);
            }
        }
    }
}

TEST(MaskColour, TurnsThePictureIntoTwoColours)
{
    CxImage picture;
    // Red runs 100, 102, 104, 106, 108, 110 along each row. With a tolerance of 4, the first three
    // columns match, giving 3 × 3 = 9.
    Paint24(picture, 6, 3, [](LONG x, LONG) { return RGB(100 + 2 * x, 100, 100); });
    // Within 4 of 100: x = 0, 1, 2.
    EXPECT_EQ(MaskColour(picture, RGB(100, 100, 100), RGB(0, 0, 255), 4), 9);
    // Matching pixels take the sought colour, even those at 102 and 104, and every other pixel
    // takes the second colour.
    for (LONG y = 0; y < 3; ++y)
        for (LONG x = 0; x < 6; ++x)
            EXPECT_EQ(ColourAt(picture, x, y), x <= 2 ? RGB(100, 100, 100) : RGB(0, 0, 255)) << x << "," << y;

    CxImage none;
    Paint24(none, 4, 4, [](LONG, LONG) { return RGB(10, 10, 10); });
    // When nothing is within 5, the count is 0 and every pixel is still rewritten to the second
    // colour.
    EXPECT_EQ(MaskColour(none, RGB(200, 200, 200), RGB(1, 2, 3), 5), 0);
    for (LONG y = 0; y < 4; ++y)
        for (LONG x = 0; x < 4; ++x)
            EXPECT_EQ(ColourAt(none, x, y), RGB(1, 2, 3));
}

TEST(MaskColour, PalettedPicturesTakeTheNearestEntries)
{
    CxImage picture;
    PaintIndexed(picture, 4, 2, {RGB(0, 0, 0), RGB(100, 100, 100), RGB(103, 100, 100), RGB(250, 250, 250)},
                 [](LONG x, LONG) { return BYTE(x); });
    // a = 101,100,100 has no entry of its own: matching pixels become entry 1 (nearest).
    EXPECT_EQ(MaskColour(picture, RGB(101, 100, 100), RGB(255, 255, 255), 2), 4);
    for (LONG y = 0; y < 2; ++y) {
        // Pixels that do not match take entry 3, because 250, 250, 250 is the palette entry
        // nearest to white. Entries 1 and 2 lie within 2 of a, and their pixels become entry 1,
        // which is 1 away from a against entry 2's distance of 2.
        EXPECT_EQ(picture.GetPixelIndex(0, y), 3);
        EXPECT_EQ(picture.GetPixelIndex(1, y), 1);
        EXPECT_EQ(picture.GetPixelIndex(2, y), 1);
        EXPECT_EQ(picture.GetPixelIndex(3, y), 3);
    }
}

} // namespace
