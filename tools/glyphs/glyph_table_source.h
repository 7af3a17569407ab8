// Builds the source of the built-in glyph table from our lettering: the manifest
// resources/glyphs/glyphs.txt and its PBM pictures, turned into run-length streams by the
// same code that reads glyphs from the screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The complete text of screen/glyph_table_data.cpp, or nothing (and a reason in `error`) when
// a picture is missing, malformed, or would not read back as one whole glyph.
[[nodiscard]] std::optional<std::string> BuildGlyphTableSource(const std::filesystem::path& glyphFolder,
                                                               std::string& error);
