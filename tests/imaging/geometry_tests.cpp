/*
 * Checks the small point and rectangle helpers: Euclidean distance, moving or offsetting a RECT on
 * one axis, and comparing or filling a POINT with one value.
 */
#include "imaging/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PointDistance, IsTheEuclideanLength)
{
    EXPECT_FLOAT_EQ(PointDistance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance({7, -2}, {7, -2}), 0.0f);
    EXPECT_FLOAT_EQ(PointDistance({3, 4}, {0, 0}), 5.0f);
}

TEST(RectOperations, OffsetAndMoveToOrigin)
{
    const RECT moved = MoveRectToOrigin({10, 20, 110, 70});
    EXPECT_EQ(moved.left, 0);
    EXPECT_EQ(moved.top, 0);
    EXPECT_EQ(moved.right, 100);
    EXPECT_EQ(moved.bottom, 50);

    // Only the two horizontal sides move; top and bottom keep their values.
    const RECT x = OffsetRectX({1, 2, 3, 4}, -5);
    EXPECT_EQ(x.left, -4);
    EXPECT_EQ(x.right, -2);
    EXPECT_EQ(x.top, 2);
    EXPECT_EQ(x.bottom, 4);
    const RECT y = OffsetRectY({1, 2, 3, 4}, 10);
    EXPECT_EQ(y.left, 1);
    EXPECT_EQ(y.right, 3);
    EXPECT_EQ(y.top, 12);
    EXPECT_EQ(y.bottom, 14);
}

TEST(PointEqualsValue, TestsAndOptionallySets)
{
    POINT p{5, -1};
    EXPECT_FALSE(PointEqualsValue(&p, -1, false));
    EXPECT_EQ(p.x, 5); // unchanged when not setting
    EXPECT_EQ(p.y, -1);

    // When setting, both coordinates become the value and the call reports true, even though x was
    // 5 beforehand.
    EXPECT_TRUE(PointEqualsValue(&p, -1, true));
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, -1);

    POINT q{-1, -1};
    EXPECT_TRUE(PointEqualsValue(&q, -1, false));
    EXPECT_TRUE(PointsEqual({2, 3}, {2, 3}));
    EXPECT_FALSE(PointsEqual({2, 3}, {3, 2}));
}

} // namespace
