// A glyph picture (a GDI bitmap) as a run-length stream.
#pragma once

#include "imaging/win_types.h"
#include "screen/glyph_stream.h"

#include <optional>

// Converted to 24-bit pixels first; nothing for a paletted picture (a screen of 256 colours or
// fewer) or one that cannot be converted.
[[nodiscard]] std::optional<GlyphStream> GlyphStreamOfBitmap(HBITMAP glyph, COLORREF background);
