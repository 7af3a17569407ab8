/*
 * Checks LayoutButtonRectsFrom, which places every button slot's rectangle relative to the
 * game-area anchor. Slots 12 onward stay NoButtonRect whatever the anchor, and slot 11 shares slot
 * 8's rectangle.
 */
#include "screen/button_layout.h"

#include <gtest/gtest.h>

namespace {

// Comparing field by field makes a failure name both the edge and the slot.
void ExpectRect(const RECT& got, const RECT& expected, int slot)
{
    EXPECT_EQ(got.left, expected.left) << "slot " << slot;
    EXPECT_EQ(got.top, expected.top) << "slot " << slot;
    EXPECT_EQ(got.right, expected.right) << "slot " << slot;
    EXPECT_EQ(got.bottom, expected.bottom) << "slot " << slot;
}

TEST(LayoutButtonRects, PlacesEverySlotFromTheAnchor)
{
    const ButtonRectList rects = LayoutButtonRectsFrom({300, 600});
    // These are the expected rectangles for anchor {300, 600}. The last three are the placeholder
    // {0, 10, 0, 10}, and slots 8 and 11 coincide.
    const RECT expected[ButtonSlotCount] = {
        {335, 567, 462, 610}, {252, 442, 344, 465}, {430, 544, 468, 572}, {282, 580, 323, 622},
        {342, 331, 404, 357}, {321, 584, 431, 616}, {283, 604, 339, 621}, {303, 586, 418, 615},
        {319, 583, 430, 614}, {762, 646, 838, 680}, {276, 579, 396, 624}, {319, 583, 430, 614},
        {0, 10, 0, 10},       {0, 10, 0, 10},       {0, 10, 0, 10},
    };
    for (int slot = 0; slot < ButtonSlotCount; ++slot)
        ExpectRect(rects[static_cast<std::size_t>(slot)], expected[slot], slot);
}

TEST(LayoutButtonRects, PlaceholdersStayPutWhateverTheAnchor)
{
    // Zero, negative and far-off anchors show the placeholders never move and slot 11 keeps
    // tracking slot 8.
    for (const POINT anchor : {POINT{0, 0}, POINT{-50, 20}, POINT{1000, 1000}}) {
        const ButtonRectList rects = LayoutButtonRectsFrom(anchor);
        for (int slot = 12; slot < ButtonSlotCount; ++slot)
            ExpectRect(rects[static_cast<std::size_t>(slot)], NoButtonRect, slot);
        ExpectRect(rects[11], rects[8], 11);
    }
}

} // namespace
