// Test helpers: glyph pictures written as text ('#' ink, '.' background), their run-length
// streams, and the glyph table taken apart into sections and entries.
#pragma once

#include "screen/glyph_stream.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using GlyphArt = std::vector<std::string>;

// Through a 24-bit bottom-up DIB, as a screen glyph is read: ink white, background black.
[[nodiscard]] GlyphStream StreamOfArt(const GlyphArt& art);
// The picture that a stream (closed by any negative word) describes.
[[nodiscard]] GlyphArt ArtOfStream(const std::int32_t* stream);

// Pixel-by-pixel overlay at the top-left corners, the reference for the stream walk.
[[nodiscard]] GlyphOverlap OverlayArt(const GlyphArt& glyph, const GlyphArt& entry);

// A checkerboard of the given size inside border columns: half of every ink shape at best,
// so it matches no glyph; it stands for letters a section has no glyph for.
[[nodiscard]] GlyphArt UnknownLetterArt(int rows, int inkColumns);

struct TableEntry {
    char character = 0;
    GlyphStream stream; // closed by -1, as a glyph read from the screen
    GlyphArt art;
};
struct TableSection {
    int id = 0;
    int threshold = 0;
    std::vector<TableEntry> entries;
};
[[nodiscard]] std::vector<TableSection> SectionsOf(std::span<const std::int32_t> table);
[[nodiscard]] const TableSection& BuiltInSection(int id);
// The first entry of the section for `character`.
[[nodiscard]] const TableEntry& FirstEntryFor(int section, char character);

// The glyphs of `letters` from `section`: the n-th time a letter occurs it takes the n-th entry
// for it (round again when the section has fewer), as the table lists a word's glyphs in order.
// '*' stands for a letter the section has no glyph for (a shape that matches nothing), ' ' for
// a word gap.
[[nodiscard]] std::vector<GlyphArt> WordGlyphs(int section, std::string_view letters);
