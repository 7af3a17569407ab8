/*
 * Gives the built-in glyph table as a span and converts between entry codes and characters.
 * MatchGlyphStream finds a section by its id and then scores the glyph against each entry in turn.
 * It keeps the character of the best entry that reaches the threshold.
 */
#include "screen/glyph_table.h"

#include "screen/glyph_stream.h"

#include <algorithm>

std::span<const std::int32_t> BuiltInGlyphTable()
{
    return {GlyphTable, GlyphTableLength};
}

char CharacterOfCode(std::int32_t code)
{
    // A code of 0 would read as a row end rather than ending the entry, so the digit 0 uses -9999
    // instead.
    if (code == -9999)
        return '0';
    // For example, -3 gives '0' + 3, which is '3'.
    if (code >= -9 && code <= -1)
        return static_cast<char>('0' - code);
    return static_cast<char>(-code);
}

std::int32_t CodeOfCharacter(char c)
{
    if (c == '0')
        return -9999;
    if (c >= '1' && c <= '9')
        return -(c - '0');
    return -static_cast<std::int32_t>(static_cast<unsigned char>(c));
}

char MatchGlyphStream(std::span<const std::int32_t> table, int section, const std::int32_t* glyph,
                      bool learnMode)
{
    // The section is the first word equal to its id; a run is never that long.
    const auto id = std::find(table.begin(), table.end(), section);
    // Fewer than three words from the id on means either the section is absent (the id search
    // reached the end) or its header is cut short.
    if (table.end() - id < GlyphSectionHeaderWords)
        return '.';
    // In learning mode only a perfect 100 is accepted, so any glyph short of an exact match reads
    // as '.'.
    const int threshold = learnMode ? 100 : static_cast<int>(id[1]);

    int bestScore = 0;
    char result = '.';
    for (auto entry = id + GlyphSectionHeaderWords; entry != table.end() && *entry != GlyphSectionEndMark;) {
        // An entry's code is its first negative word; CompareGlyphStreams also stops reading the
        // entry there.
        const auto code = std::find_if(entry, table.end(), [](std::int32_t word) { return word < 0; });
        if (code == table.end())
            break;
        const int score = GlyphScore(CompareGlyphStreams(glyph, &*entry));
        // A later entry must score strictly higher: the first of equal scores wins.
        if (score >= threshold && score > bestScore) {
            bestScore = score;
            result = CharacterOfCode(*code);
        }
        // The next entry starts right after this entry's code word.
        entry = code + 1;
    }
    return result;
}
