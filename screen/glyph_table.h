// The built-in glyph table and the matching of a glyph stream against one of its sections.
//
// `GlyphTable` is one flat array of nine sections in a row. A section is: its id, its
// acceptance threshold in percent, a reserved 0, its glyph entries, the end mark 2000. An
// entry is a glyph's run-length stream (glyph_stream.h) whose closing -1 is replaced by the
// entry's character code: -1 to -9 are the digits 1 to 9, -9999 is the digit 0, any other
// negative value is the character whose code is its absolute value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum GlyphSection : int {
    GlyphSectionActionButton = 2004,
    GlyphSectionNext = 2005,
    GlyphSectionEndGame = 2006,
    GlyphSectionSkip = 2007,
    GlyphSectionContinue = 2008,
    GlyphSectionInvite = 2009,
    GlyphSectionDigits = 2010,
    GlyphSectionWorldAlive = 2011,
    GlyphSectionCompleted = 2012,
};

inline constexpr std::int32_t GlyphSectionEndMark = 2000;
// Entries begin after the id, the threshold and the reserved word.
inline constexpr std::ptrdiff_t GlyphSectionHeaderWords = 3;

extern const std::int32_t GlyphTable[];
extern const std::size_t GlyphTableLength;

[[nodiscard]] std::span<const std::int32_t> BuiltInGlyphTable();

[[nodiscard]] char CharacterOfCode(std::int32_t code);
// The inverse, for building tables: '1'..'9' give -1..-9, '0' gives -9999.
[[nodiscard]] std::int32_t CodeOfCharacter(char c);

// The character of the best entry of `section` for `glyph` (a stream closed by -1): the first
// entry with the highest score at or above the section's threshold (100 in learning mode), or
// '.' when none reaches it or the section is not in the table.
[[nodiscard]] char MatchGlyphStream(std::span<const std::int32_t> table, int section,
                                    const std::int32_t* glyph, bool learnMode);
