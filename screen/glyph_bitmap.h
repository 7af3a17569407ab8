// A glyph picture (a GDI bitmap) as a run-length stream.
#pragma once

#include "imaging/image.h"
#include "imaging/win_types.h"
#include "screen/glyph_stream.h"

#include <optional>

// The stream of a converted glyph picture; nothing for a paletted picture (a screen of 256
// colours or fewer) or an empty one.
[[nodiscard]] std::optional<GlyphStream> GlyphStreamOfPicture(const CxImage& glyph, COLORREF background);
// Converted to 24-bit pixels first; nothing when the conversion fails.
[[nodiscard]] std::optional<GlyphStream> GlyphStreamOfBitmap(HBITMAP glyph, COLORREF background);
