// The parts of learning mode that need no window: numbering and remembering stored glyphs,
// the file names, and the table line logged for each new glyph.
#pragma once

#include "screen/glyph_stream.h"

#include <cstdint>
#include <string>
#include <string_view>

// The program path cut before its last upper-case "R" (nothing when it holds none), then
// "unknown\" and "new_lett_": D:\Work\Release\app.exe gives D:\Work\unknown\new_lett_.
[[nodiscard]] std::string LearningPathPrefix(std::string_view programPath);

// prefix + n + ".bmp".
[[nodiscard]] std::string LearnedGlyphPath(std::string_view prefix, int number);

// Numbers a glyph by its checksum: the next number for a checksum not seen before (and
// remembers it), 0 for one already stored.
[[nodiscard]] int RegisterLearnedGlyph(std::uint32_t checksum);

// A ready-made table entry: ",3,2,3,0,8,0,-1" for the rows (3 background, 2 ink, 3 background)
// and (8 background). Replace the final -1 with the glyph's character code to use it.
[[nodiscard]] std::string GlyphTemplateLine(const GlyphStream& stream);

#ifdef _WIN32
// The program's full file path (GetModuleFileName).
[[nodiscard]] std::string ProgramPath();
#endif
