// The searches against the rules written out plainly, over seeded random scenes: the template
// search must give the hit of a scan that tries every position top row first, left to right,
// and counts every pixel (whatever shortcuts the search takes), the area forms what a crop of
// the area gives, and the counts the per-channel rule for every tolerance.
#include "imaging/picture_area.h"
#include "imaging/search.h"
#include "tests/imaging/image_fixtures.h"
#include "tests/imaging/plain_rules.h"
#include "tests/support/process_state_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using imaging_test::Budget;
using imaging_test::ColourAt;
using imaging_test::Paint24;
using imaging_test::PixelWithin;
using imaging_test::PlainCrop;
using imaging_test::PlainScan;

class SearchEquivalence : public testing_support::ProcessStateTest {};

class Dice {
  public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // lo to hi inclusive.
    int Roll(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo + 1)); }

  private:
    std::mt19937 engine_;
};

// A picture of few colours with a little jitter, so that many positions match a template's
// pixels in part and a search must look past its first pixels.
void PaintScene(CxImage& scene, Dice& dice, LONG w, LONG h)
{
    const COLORREF base[3] = {RGB(200, 40, 40), RGB(40, 180, 60), RGB(30, 30, 30)};
    std::vector<COLORREF> colours;
    for (LONG i = 0; i < w * h; ++i) {
        const COLORREF c = base[dice.Roll(0, 2)];
        colours.push_back(RGB(GetRValue(c) + dice.Roll(-3, 3), GetGValue(c) + dice.Roll(-3, 3),
                              GetBValue(c) + dice.Roll(-3, 3)));
    }
    Paint24(scene, static_cast<DWORD>(w), static_cast<DWORD>(h),
            [&](LONG x, LONG y) { return colours[static_cast<std::size_t>(y * w + x)]; });
}

// A template cut from the scene at a random place, some pixels changed, and often planted a
// second time elsewhere, so that a later position can match too.
void CutTemplate(CxImage& scene, CxImage& templ, Dice& dice)
{
    const LONG W = static_cast<LONG>(scene.GetWidth()), H = static_cast<LONG>(scene.GetHeight());
    const LONG w = dice.Roll(1, 7), h = dice.Roll(1, 6);
    const LONG x0 = dice.Roll(0, W - w), y0 = dice.Roll(0, H - h);
    Paint24(templ, static_cast<DWORD>(w), static_cast<DWORD>(h),
            [&](LONG x, LONG y) { return ColourAt(scene, x0 + x, y0 + y); });
    for (int n = dice.Roll(0, 3); n > 0; --n) {
        const LONG x = dice.Roll(0, w - 1), y = dice.Roll(0, h - 1);
        const COLORREF c = ColourAt(templ, x, y);
        const int d = dice.Roll(-40, 40);
        templ.SetPixelColor(x, h - 1 - y,
                            RGB(GetRValue(c), std::clamp(GetGValue(c) + d, 0, 255), GetBValue(c)));
    }
    if (dice.Roll(0, 1) == 1) {
        const LONG x1 = dice.Roll(0, W - w), y1 = dice.Roll(0, H - h);
        for (LONG y = 0; y < h; ++y)
            for (LONG x = 0; x < w; ++x)
                scene.SetPixelColor(x1 + x, H - 1 - (y1 + y), ColourAt(templ, x, y));
    }
}

std::string Describe(unsigned seed, int tolerance, int percent)
{
    return "seed " + std::to_string(seed) + " tolerance " + std::to_string(tolerance) + " percent " +
           std::to_string(percent);
}

TEST_F(SearchEquivalence, TemplateSearchFindsThePlainScansFirstHit)
{
    const int tolerances[] = {-1, 0, 3, 8, 60, 255};
    const int percents[] = {0, 4, 12, 100};
    int hits = 0, misses = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Dice dice(seed);
        CxImage scene, templ;
        // Up to 150 wide: a search may test a row's positions in blocks, and a match may lie
        // on either side of a block's end.
        PaintScene(scene, dice, dice.Roll(8, 150), dice.Roll(6, 24));
        CutTemplate(scene, templ, dice);
        for (const int tolerance : tolerances) {
            for (const int percent : percents) {
                SCOPED_TRACE(Describe(seed, tolerance, percent));
                MatchTolerance = tolerance;
                const std::optional<POINT> expected =
                    PlainScan(scene, templ, tolerance, Budget(percent, templ));
                POINT hit{-7, -7};
                const bool found = percent == 0 ? FindTemplateExact(scene, templ, &hit)
                                                : FindTemplateFuzzy(scene, templ, &hit, percent);
                ASSERT_EQ(found, expected.has_value());
                EXPECT_EQ(hit.x, expected ? expected->x : -7);
                EXPECT_EQ(hit.y, expected ? expected->y : -7);
                (found ? hits : misses) += 1;
            }
        }
    }
    // The scenes give both outcomes often, so both are compared.
    EXPECT_GT(hits, 200);
    EXPECT_GT(misses, 200);
}

TEST_F(SearchEquivalence, AMatchIsFoundAtEveryColumnOfAWideRow)
{
    // Noise holds each template only where it was cut, whatever the column: none is skipped.
    CxImage picture;
    Paint24(picture, 200, 6, [](LONG x, LONG y) { return imaging_test::Noise(x, y, 17); });
    for (const int tolerance : {0, 10}) {
        MatchTolerance = tolerance;
        for (LONG x0 = 0; x0 + 5 <= 200; ++x0) {
            CxImage templ;
            Paint24(templ, 5, 3, [&](LONG x, LONG y) { return ColourAt(picture, x0 + x, 2 + y); });
            POINT hit{-1, -1};
            ASSERT_TRUE(FindTemplateExact(picture, templ, &hit)) << "column " << x0;
            EXPECT_EQ(hit.x, x0 + 2) << "column " << x0;
            EXPECT_EQ(hit.y, 3) << "column " << x0;
        }
    }
}

TEST_F(SearchEquivalence, AreaSearchFindsWhatTheSearchOfACropFinds)
{
    int hits = 0;
    for (unsigned seed = 100; seed < 140; ++seed) {
        Dice dice(seed);
        CxImage scene, templ;
        PaintScene(scene, dice, dice.Roll(10, 40), dice.Roll(8, 30));
        CutTemplate(scene, templ, dice);
        const LONG W = static_cast<LONG>(scene.GetWidth()), H = static_cast<LONG>(scene.GetHeight());
        // Inside, across the edges, beyond them, and the whole picture.
        const RECT areas[] = {
            {dice.Roll(0, W / 2), dice.Roll(0, H / 2), dice.Roll(W / 2, W - 1), dice.Roll(H / 2, H - 1)},
            {-dice.Roll(1, 5), -dice.Roll(1, 5), dice.Roll(3, W + 4), dice.Roll(3, H + 4)},
            {W - 4, H - 3, W + 6, H + 5},
            {W + 1, 0, W + 9, 8},
            {0, 0, W - 1, H - 1}};
        for (const RECT& area : areas) {
            for (const int percent : {0, 10}) {
                SCOPED_TRACE(Describe(seed, 8, percent) + " area " + std::to_string(area.left) + "," +
                             std::to_string(area.top) + "," + std::to_string(area.right) + "," +
                             std::to_string(area.bottom));
                MatchTolerance = 8;
                CxImage crop;
                PlainCrop(scene, area, crop);
                const std::optional<POINT> expected = PlainScan(crop, templ, 8, Budget(percent, templ));
                POINT hit{-7, -7};
                ASSERT_EQ(FindTemplateInArea(scene, area, templ, &hit, percent), expected.has_value());
                EXPECT_EQ(hit.x, expected ? expected->x : -7);
                EXPECT_EQ(hit.y, expected ? expected->y : -7);
                hits += expected ? 1 : 0;
            }
        }
    }
    EXPECT_GT(hits, 100);
}

TEST(PictureArea, HoldsTheAreasPixelsAndBlackOutside)
{
    CxImage picture;
    Paint24(picture, 9, 7,
            [](LONG x, LONG y) { return imaging_test::Noise(x, y, 3) | 0x010101; }); // never black
    const RECT areas[] = {{0, 0, 8, 6},  {2, 3, 2, 3},  {-2, -1, 3, 2},
                          {6, 5, 12, 9}, {9, 0, 11, 3}, {-4, -4, -1, -1}};
    for (const RECT& area : areas) {
        CxImage expected, copy;
        PlainCrop(picture, area, expected);
        CopyPictureArea(picture, area, copy);
        ASSERT_EQ(copy.GetWidth(), expected.GetWidth());
        ASSERT_EQ(copy.GetHeight(), expected.GetHeight());
        for (LONG y = 0; y < static_cast<LONG>(copy.GetHeight()); ++y)
            for (LONG x = 0; x < static_cast<LONG>(copy.GetWidth()); ++x)
                EXPECT_EQ(ColourAt(copy, x, y), ColourAt(expected, x, y))
                    << "area " << area.left << "," << area.top << " pixel " << x << "," << y;
        EXPECT_EQ(AreaInsidePicture(picture, area),
                  area.left >= 0 && area.top >= 0 && area.right <= 8 && area.bottom <= 6);

        // Into rows that held something else (a picture refilled in place): every byte of the
        // area's pixels is written, and nothing past them.
        const std::size_t rowBytes = 3 * copy.GetWidth() + 5;
        std::vector<BYTE> rows(rowBytes * copy.GetHeight(), 0xAB);
        CopyPictureArea(picture, area, rows.data(), rowBytes);
        for (LONG y = 0; y < static_cast<LONG>(copy.GetHeight()); ++y) {
            const BYTE* row = rows.data() + rowBytes * (copy.GetHeight() - 1 - y); // bottom-up
            for (LONG x = 0; x < static_cast<LONG>(copy.GetWidth()); ++x)
                EXPECT_EQ(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]), ColourAt(expected, x, y))
                    << "area " << area.left << "," << area.top << " refilled pixel " << x << "," << y;
            for (std::size_t i = 3 * copy.GetWidth(); i < rowBytes; ++i)
                EXPECT_EQ(row[i], 0xAB);
        }
    }
    CxImage none;
    CopyPictureArea(picture, RECT{3, 3, 2, 5}, none);
    EXPECT_EQ(none.GetBits(0), nullptr);
}

TEST(CountColourPixels, FollowsThePerChannelRuleForEveryTolerance)
{
    CxImage picture;
    Paint24(picture, 23, 11, [](LONG x, LONG y) { return imaging_test::Noise(x, y, 9); });
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 20, 240),
                                imaging_test::Noise(4, 4, 9)};
    // The largest tolerance must not overflow a channel's range arithmetic.
    for (const int tolerance :
         {-1, 0, 1, 30, 127, 128, 254, 255, 256, 300, std::numeric_limits<int>::max()}) {
        for (const COLORREF colour : colours) {
            int expected = 0;
            for (LONG y = 0; y < 11; ++y)
                for (LONG x = 0; x < 23; ++x)
                    expected += PixelWithin(ColourAt(picture, x, y), colour, tolerance) ? 1 : 0;
            EXPECT_EQ(CountColourPixels(picture, colour, tolerance), expected)
                << "tolerance " << tolerance << " colour " << std::hex << colour;
            EXPECT_EQ(CountColourPixelsInArea(picture, colour, RECT{0, 0, 22, 10}, tolerance), expected)
                << "tolerance " << tolerance << " colour " << std::hex << colour;
        }
    }
}

} // namespace
