#include "screen/screen_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(IsAcceptedReading, ComparesExactlyOnceTheDotsAreRemoved)
{
    struct Case {
        const ScreenTextTest* test;
        const char* reading;
        bool accepted;
    };
    const Case cases[] = {
        {&NextTextTest, "nxt", true},
        {&NextTextTest, "n.x..t.", true}, // unread glyphs between letters
        {&NextTextTest, "nxtt", false},   // one letter more
        {&NextTextTest, "Nxt", false},    // case counts
        {&EndGameTextTest, "edgame", true},
        {&EndGameTextTest, "edgam", false}, // one letter short
        {&ActionButtonTextTest, "pa", true},
        {&ActionButtonTextTest, "pay", true},
        {&ActionButtonTextTest, "aimrwad", true},
        {&ActionButtonTextTest, "p", false},
        {&WorldAliveTextTest, "orldalive", true},
        {&WorldAliveTextTest, "worldalive", false},
        {&SkipTextTest, "sip>", true},
        {&SkipTextTest, "", false},
        {&InviteTextTest, "viteyourien!", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptedReading(c.reading, c.test->accepted), c.accepted) << '"' << c.reading << '"';
}

TEST(ReadingRectAt, PlacesTheOffsetsAtTheReferencePoint)
{
    const RECT invite = ReadingRectAt(InviteTextTest.reading, 600, 100);
    EXPECT_EQ(invite.left, 65);
    EXPECT_EQ(invite.top, 113);
    EXPECT_EQ(invite.right, 486);
    EXPECT_EQ(invite.bottom, 165);
    const RECT moves = ReadingRectAt(MovesLeftReading, 100, 600);
    EXPECT_EQ(moves.left, 99);
    EXPECT_EQ(moves.top, 39);
    EXPECT_EQ(moves.right, 163);
    EXPECT_EQ(moves.bottom, 62);
}

} // namespace
