/*
 * Defines the text tests that confirm pop-up screens and the moves-left reading. Each one pairs a
 * glyph section, offsets from a reference point, a text colour and a tolerance; the tests also
 * list the readings that count. ReadingRectAt places the offsets at a point, and IsAcceptedReading
 * compares a reading, with its unknown glyphs dropped, against that list.
 */
#include "screen/screen_texts.h"

#include <algorithm>
#include <string>

namespace {

// The readings are what our glyph sections make of the game's words: letters without a glyph
// in the section drop out, and glyphs of touching letters read as one letter.
constexpr std::string_view InviteReadings[] = {"viteyourien", "viteyourien!"};
constexpr std::string_view WorldAliveReadings[] = {"worldalive!", "orldalive!", "orldalive"};
constexpr std::string_view CompletedReadings[] = {"coleted!", "coleted"};
constexpr std::string_view ActionButtonReadings[] = {"pay",    "ntinae", "pa",     "tayain", "tgain",
                                                     "tagain", "ntinue", "tegold", "seet",   "aimrwad"};
constexpr std::string_view NextReadings[] = {"nxt"};
constexpr std::string_view EndGameReadings[] = {"edgame"};
constexpr std::string_view SkipReadings[] = {"sip>", "skip"};
constexpr std::string_view ContinueReadings[] = {"cntinue"};

} // namespace

// Fields in order: glyph section, offsets (left, top, right, bottom) from the reference point,
// text colour, tolerance; negative offsets reach left of or above that point.
const ScreenTextTest InviteTextTest{{GlyphSectionInvite, {-535, 13, -114, 65}, 0x7707C6, 5}, InviteReadings};
const ScreenTextTest WorldAliveTextTest{{GlyphSectionWorldAlive, {-247, 40, -143, 60}, 0x264F75, 50},
                                        WorldAliveReadings};
const ScreenTextTest CompletedTextTest{{GlyphSectionCompleted, {-178, 36, -21, 71}, 0xFF9900, 5},
                                       CompletedReadings};
const ScreenTextTest ActionButtonTextTest{{GlyphSectionActionButton, {10, -37, 203, 11}, 0xFFFFFF, 10},
                                          ActionButtonReadings};
const ScreenTextTest NextTextTest{{GlyphSectionNext, {14, -17, 144, 15}, 0xFFFFFF, 10}, NextReadings};
const ScreenTextTest EndGameTextTest{{GlyphSectionEndGame, {3, -14, 118, 15}, 0xFFFFFF, 10}, EndGameReadings};
const ScreenTextTest SkipTextTest{{GlyphSectionSkip, {-17, 4, 39, 21}, 0xFEF6FE, 10}, SkipReadings};
const ScreenTextTest ContinueTextTest{{GlyphSectionContinue, {21, -16, 131, 16}, 0xFEFEFE, 25},
                                      ContinueReadings};
// The negative top and bottom put this rectangle above the game-area anchor, from 561 down to 538
// pixels above it.
const ScreenTextReading MovesLeftReading{GlyphSectionDigits, {-1, -561, 63, -538}, 0xFEFEFE, 5};

RECT ReadingRectAt(const ScreenTextReading& reading, LONG x, LONG y)
{
    const RECT& r = reading.offsets;
    // Example: offsets {14, -17, 144, 15} placed at (100, 200) give {114, 183, 244, 215}.
    return {x + r.left, y + r.top, x + r.right, y + r.bottom};
}

bool IsAcceptedReading(std::string_view reading, std::span<const std::string_view> accepted)
{
    std::string letters(reading);
    // Unknown glyphs read as ".", so they are dropped first: "n.xt" then matches "nxt".
    std::erase(letters, '.');
    // The whole string must match exactly, and no accepted entry is empty, so a reading of nothing
    // but dots never passes.
    return std::find(accepted.begin(), accepted.end(), letters) != accepted.end();
}
