#include "glyph_art.h"

#include "screen/glyph_table.h"

#include <algorithm>
#include <cstdlib>
#include <map>

GlyphStream StreamOfArt(const GlyphArt& art)
{
    const int height = static_cast<int>(art.size());
    const int width = height == 0 ? 0 : static_cast<int>(art[0].size());
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * height, 0x00);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (art[y][x] == '#')
                std::fill_n(&bits[static_cast<std::size_t>(height - 1 - y) * stride + 3 * x], 3, 0xFF);
    return MakeGlyphStream(bits.data(), stride, width, height, 0x000000);
}

GlyphArt ArtOfStream(const std::int32_t* stream)
{
    GlyphArt art;
    std::string row;
    bool ink = false;
    for (; *stream >= 0; ++stream) {
        if (*stream == 0) {
            art.push_back(row);
            row.clear();
            ink = false;
            continue;
        }
        row.append(static_cast<std::size_t>(*stream), ink ? '#' : '.');
        ink = !ink;
    }
    return art;
}

GlyphOverlap OverlayArt(const GlyphArt& glyph, const GlyphArt& entry)
{
    auto inkAt = [](const GlyphArt& art, std::size_t y, std::size_t x) {
        return y < art.size() && x < art[y].size() && art[y][x] == '#';
    };
    GlyphOverlap result;
    for (const auto& row : glyph)
        result.glyphInk += std::count(row.begin(), row.end(), '#');
    for (const auto& row : entry)
        result.entryInk += std::count(row.begin(), row.end(), '#');
    for (std::size_t y = 0; y < glyph.size(); ++y)
        for (std::size_t x = 0; x < glyph[y].size(); ++x)
            result.overlap += inkAt(glyph, y, x) && inkAt(entry, y, x);
    return result;
}

GlyphArt UnknownLetterArt(int rows, int inkColumns)
{
    GlyphArt art;
    for (int y = 0; y < rows; ++y) {
        std::string row = ".";
        for (int x = 0; x < inkColumns; ++x)
            row += (x + y) % 2 == 0 ? '#' : '.';
        art.push_back(row + ".");
    }
    return art;
}

std::vector<TableSection> SectionsOf(std::span<const std::int32_t> table)
{
    std::vector<TableSection> sections;
    for (std::size_t i = 0; i + 2 < table.size();) {
        TableSection section{table[i], table[i + 1], {}};
        i += GlyphSectionHeaderWords;
        while (i < table.size() && table[i] != GlyphSectionEndMark) {
            TableEntry entry;
            const std::size_t start = i;
            while (table[i] >= 0)
                ++i;
            entry.character = CharacterOfCode(table[i]);
            entry.stream.assign(table.begin() + static_cast<std::ptrdiff_t>(start),
                                table.begin() + static_cast<std::ptrdiff_t>(i));
            entry.stream.push_back(-1);
            entry.art = ArtOfStream(entry.stream.data());
            section.entries.push_back(std::move(entry));
            ++i;
        }
        ++i; // the end mark
        sections.push_back(std::move(section));
    }
    return sections;
}

const TableSection& BuiltInSection(int id)
{
    static const std::vector<TableSection> sections = SectionsOf(BuiltInGlyphTable());
    const auto found =
        std::find_if(sections.begin(), sections.end(), [id](const TableSection& s) { return s.id == id; });
    if (found == sections.end())
        std::abort();
    return *found;
}

const TableEntry& FirstEntryFor(int section, char character)
{
    const auto& entries = BuiltInSection(section).entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [character](const TableEntry& e) { return e.character == character; });
    if (found == entries.end())
        std::abort();
    return *found;
}

std::vector<GlyphArt> WordGlyphs(int section, std::string_view letters)
{
    const int rows = static_cast<int>(BuiltInSection(section).entries.front().art.size());
    const auto& entries = BuiltInSection(section).entries;
    std::map<char, std::size_t> seen;
    std::vector<GlyphArt> glyphs;
    for (const char letter : letters) {
        if (letter == '*') {
            glyphs.push_back(UnknownLetterArt(std::max(5, rows * 2 / 3), 5));
        } else if (letter == ' ') {
            glyphs.push_back(GlyphArt(1, std::string(5, '.')));
        } else {
            std::vector<const GlyphArt*> shapes;
            for (const TableEntry& entry : entries)
                if (entry.character == letter)
                    shapes.push_back(&entry.art);
            if (shapes.empty())
                std::abort(); // a word of letters the section lacks is a broken test
            glyphs.push_back(*shapes[seen[letter]++ % shapes.size()]);
        }
    }
    return glyphs;
}
