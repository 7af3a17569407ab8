/*
 * Tests for three pieces of screen state. InitEmptyScreenStatus must build a status string of
 * fifteen absent slots. MarkScreenSlots must mark each screen kind's slots, with its button check
 * replaced by a stub that answers every check alike. KeepBetterReading must leave both boards
 * holding whichever reading has more known cells.
 */
#include "screen/board_reading.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "tests/support/process_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenStatus, EmptyStatusHasFifteenAbsentSlots)
{
    // Seeded with a stale value so the test shows that InitEmptyScreenStatus overwrites it.
    EmptyScreenStatus = "stale";
    InitEmptyScreenStatus();
    EXPECT_EQ(EmptyScreenStatus, "...............");
    // EmptyScreenStatus is process-wide, so it is reset to keep later tests from seeing this one's
    // value.
    ResetProcessState();
}

TEST(ScreenStatus, SlotsByScreenKind)
{
    struct Case {
        int kind;
        bool buttonShowing;
        const char* expected;
    };
    for (const Case& c : {
             Case{1, true, ".X............."},  Case{1, false, "..............."},
             Case{2, true, "..X............"},  Case{2, false, "..............."},
             Case{3, false, "...X..........."}, Case{4, true, "....X.........."},
             Case{4, false, "..............."}, Case{5, false, ".....X........."},
             Case{6, false, "......X........"}, Case{7, false, ".......X......."},
             Case{8, false, "........X..X..."}, Case{9, true, ".........X....."},
             Case{9, false, "..............."}, Case{10, true, "..............."},
             Case{11, true, "..............."}, Case{12, false, "X.............."},
             Case{13, true, "..........X...."}, Case{13, false, "..............."},
             Case{0, true, "..............."},
         }) {
        ScreenStatus status(15, kSlotAbsent);
        // Kinds 1, 2, 4, 9 and 13 mark their slot only when the stub answers showing. Kinds 10, 11
        // and 0 mark nothing, and kind 8 marks two slots.
        MarkScreenSlots(c.kind, status, [&](const ButtonCheck&, int) {
            return c.buttonShowing ? kSlotShowing : kSlotAbsent;
        });
        EXPECT_EQ(status, c.expected) << "kind " << c.kind << " button " << c.buttonShowing;
    }
}

Board BoardWithKnownCells(int known, std::uint32_t colour)
{
    // Only the first `known` cells get a colour, and the test expects CountKnownCells to return
    // exactly `known`.
    Board board = Board::Full();
    for (int i = 0; i < known; ++i)
        board[i].colour = colour;
    return board;
}

TEST(KeepBetterReading, MoreKnownCellsWinAndATieTakesTheNewReading)
{
    struct Case {
        int newKnown;
        int bestKnown;
        std::uint32_t expectedColour; // 1: the new reading, 2: the kept one
        int expectedKnown;
    };
    for (const Case& c :
         {Case{40, 50, 2, 50}, Case{50, 40, 1, 50}, Case{45, 45, 1, 45}, Case{10, 0, 1, 10}}) {
        Board reading = BoardWithKnownCells(c.newKnown, 1);
        // With bestKnown 0 the kept board starts as a default Board, yet after the call it must
        // hold the new reading's 81 cells.
        Board best = c.bestKnown == 0 ? Board() : BoardWithKnownCells(c.bestKnown, 2);
        KeepBetterReading(reading, best);
        EXPECT_EQ(CountKnownCells(reading), c.expectedKnown) << c.newKnown << " vs " << c.bestKnown;
        EXPECT_EQ(reading[0].colour, c.expectedColour) << c.newKnown << " vs " << c.bestKnown;
        // Colour 1 or 2 shows which reading survived: 40 new against 50 kept leaves both boards
        // with colour 2 and 50 known cells.
        EXPECT_EQ(best[0].colour, c.expectedColour) << "both hold the kept reading";
        EXPECT_EQ(best.size(), 81);
    }
}

} // namespace
