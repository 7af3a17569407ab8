#include "screen/search_region.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchRegion, QuartersStripsAndTheAreaRoundTheLastHit)
{
    struct Case {
        int phase;
        RECT expected;
        const char* why;
    };
    const POINT lastHit{300, 200};
    for (const Case& c : {
             Case{1, {0, 0, 425, 301}, "top-left quarter, halves truncated"},
             Case{2, {425, 0, 851, 301}, "top-right quarter"},
             Case{3, {0, 301, 425, 603}, "bottom-left quarter"},
             Case{4, {425, 301, 851, 603}, "bottom-right quarter"},
             Case{5, {395, 0, 455, 603}, "upright strip across the middle"},
             Case{6, {0, 271, 851, 331}, "level strip across the middle"},
             Case{7, {275, 175, 325, 225}, "51 x 51 round the last hit"},
         }) {
        const RECT r = SearchRegion(c.phase, 851, 603, lastHit);
        EXPECT_EQ(r.left, c.expected.left) << c.why;
        EXPECT_EQ(r.top, c.expected.top) << c.why;
        EXPECT_EQ(r.right, c.expected.right) << c.why;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.why;
    }
}

TEST(SearchRegion, PhasesCycleOneToSixAndStayRoundTheHitWhileFound)
{
    struct Case {
        int phase;
        bool found;
        int next;
    };
    for (const Case& c : {Case{0, false, 1}, Case{1, false, 2}, Case{5, false, 6}, Case{6, false, 1},
                          Case{7, false, 1}, Case{3, true, 7}, Case{7, true, 7}})
        EXPECT_EQ(NextSearchPhase(c.phase, c.found), c.next) << c.phase << " " << c.found;
}

} // namespace
