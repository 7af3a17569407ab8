// The texts that confirm the game's pop-up screens, and the moves-left number: where each is
// read relative to its reference point, in which colours, with which glyph section, and the
// readings that count as the expected words.
#pragma once

#include "imaging/win_types.h"
#include "screen/glyph_table.h"

#include <span>
#include <string_view>

struct ScreenTextReading {
    GlyphSection section;
    RECT offsets; // inclusive, relative to the reference point (a template hit or the anchor)
    COLORREF textColour;
    int tolerance;
};

struct ScreenTextTest {
    ScreenTextReading reading;
    std::span<const std::string_view> accepted;
};

// Every reading is of light or coloured text on black.
inline constexpr COLORREF ScreenTextBackground = 0x000000;

extern const ScreenTextTest InviteTextTest;
extern const ScreenTextTest WorldAliveTextTest;
extern const ScreenTextTest CompletedTextTest;
extern const ScreenTextTest ActionButtonTextTest;
extern const ScreenTextTest NextTextTest;
extern const ScreenTextTest EndGameTextTest;
extern const ScreenTextTest SkipTextTest;
extern const ScreenTextTest ContinueTextTest;
// Relative to the game-area anchor.
extern const ScreenTextReading MovesLeftReading;

// The reading's rectangle placed at (x, y).
[[nodiscard]] RECT ReadingRectAt(const ScreenTextReading& reading, LONG x, LONG y);

// True when `reading`, with every "." removed, equals one of `accepted` exactly.
[[nodiscard]] bool IsAcceptedReading(std::string_view reading, std::span<const std::string_view> accepted);
