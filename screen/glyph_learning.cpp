/*
 * Keeps the learning-mode bookkeeping. It builds the file paths that learned glyphs are saved
 * under, numbers each distinct glyph checksum once, and writes a stream as a table line.
 */
#include "screen/glyph_learning.h"

#include "screen/screen_state.h"

#include <algorithm>

std::string LearningPathPrefix(std::string_view programPath)
{
    // The search is case-sensitive, and the cut drops the "R" and everything after it.
    const auto cut = programPath.rfind('R');
    std::string prefix(cut == std::string_view::npos ? std::string_view{} : programPath.substr(0, cut));
    prefix += "unknown\\";
    prefix += "new_lett_";
    return prefix;
}

std::string LearnedGlyphPath(std::string_view prefix, int number)
{
    std::string path(prefix);
    path += std::to_string(number);
    path += ".bmp";
    return path;
}

int RegisterLearnedGlyph(std::uint32_t checksum)
{
    // A glyph seen before gives its number back: numbers stay consecutive over distinct glyphs.
    if (std::find(LearnedGlyphChecksums.begin(), LearnedGlyphChecksums.end(), checksum) !=
        LearnedGlyphChecksums.end())
        return 0;
    LearnedGlyphChecksums.push_back(checksum);
    // The count is raised before it is returned, so a new glyph gets the count reached after it.
    return ++LearnedGlyphCount;
}

std::string GlyphTemplateLine(const GlyphStream& stream)
{
    std::string line = ",";
    for (const std::int32_t word : stream) {
        // The scan stops at the stream's closing negative word, so only runs and row-ending zeros
        // come before the fixed -1.
        if (word < 0)
            break;
        line += std::to_string(word);
        line += ',';
    }
    line += "-1";
    return line;
}
