#include "screen/click_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

struct TargetCase {
    RECT rect;
    LONG minX, maxX, minY, maxY; // every point lies here, and each bound is reached
    const char* why;
};

TEST(ClickTargetPoint, StaysInsideItsRectangleButNeverOnTheRightColumnOrBottomRow)
{
    const TargetCase cases[] = {
        {{40, 60, 41, 70}, 40, 40, 60, 69, "one pixel wide: always the left column"},
        {{97, 197, 103, 203}, 97, 102, 197, 202, "6 x 6 around (100, 200): x - 3 .. x + 2"},
        {{-10, -4, -8, 5}, -10, -9, -4, 4, "negative window coordinates left of the window"},
        {{5, 5, 6, 6}, 5, 5, 5, 5, "one pixel: only its top-left"},
    };
    for (const TargetCase& c : cases) {
        std::srand(7);
        std::set<LONG> xs, ys;
        for (int i = 0; i < 400; ++i) {
            const POINT p = ClickTargetPoint(c.rect);
            xs.insert(p.x);
            ys.insert(p.y);
        }
        EXPECT_EQ(*xs.begin(), c.minX) << c.why;
        EXPECT_EQ(*xs.rbegin(), c.maxX) << c.why;
        EXPECT_EQ(*ys.begin(), c.minY) << c.why;
        EXPECT_EQ(*ys.rbegin(), c.maxY) << c.why;
    }
}

TEST(ClickTargetPoint, DrawsXBeforeYFromTheRuntimeGenerator)
{
    std::srand(11);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(11);
    const POINT p = ClickTargetPoint({0, 0, 1000, 700});
    EXPECT_EQ(p.x, first % 1000);
    EXPECT_EQ(p.y, second % 700);
}

TEST(PhysicalMouseButton, SwappedButtonsTradeLeftAndRightButKeepTheMiddle)
{
    struct Case {
        int button;
        bool swapped;
        int expected;
    };
    for (const Case& c : {Case{0, false, 0}, Case{1, false, 1}, Case{2, false, 2}, Case{0, true, 1},
                          Case{1, true, 0}, Case{2, true, 2}, Case{5, true, 0}}) {
        EXPECT_EQ(PhysicalMouseButton(c.button, c.swapped), c.expected)
            << "button " << c.button << (c.swapped ? " swapped" : "");
    }
}

// dx = trunc(65535.0 / (screen width - 1) x x), in double precision.
TEST(AbsoluteMouseCoordinate, ScalesThePixelOntoTheFullInputRangeAndTruncates)
{
    struct Case {
        int v, size;
        LONG expected;
        const char* why;
    };
    for (const Case& c : {
             Case{0, 1024, 0, "the first pixel is 0"},
             Case{1023, 1024, 65535, "the last pixel is 65535: the scale is over width - 1"},
             Case{767, 768, 65535, "the last row is 65535"},
             Case{1, 1024, 64, "64.06"},
             Case{512, 1024, 32799, "32799.53 is truncated, not rounded"},
             Case{2, 768, 170, "170.89 is truncated, not rounded"},
             Case{384, 768, 32810, "32810.22"},
             Case{-25, 1024, -1601, "-1601.54 is truncated toward zero"},
         }) {
        EXPECT_EQ(AbsoluteMouseCoordinate(c.v, c.size), c.expected)
            << c.v << " of " << c.size << ": " << c.why;
    }
}

} // namespace
