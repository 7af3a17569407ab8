/*
 * Turns a glyph picture into a run-length stream by handing the image's own pixel rows to
 * MakeGlyphStream.
 */
#include "screen/glyph_bitmap.h"

std::optional<GlyphStream> GlyphStreamOfPicture(const CxImage& glyph, COLORREF background)
{
    // MakeGlyphStream reads three bytes per pixel, so an indexed picture, or one with no pixel
    // bits, is refused.
    if (glyph.IsIndexed() || glyph.GetBits(0) == nullptr)
        return std::nullopt;
    return MakeGlyphStream(glyph.GetBits(0), static_cast<int>(glyph.GetEffWidth()),
                           static_cast<int>(glyph.GetWidth()), static_cast<int>(glyph.GetHeight()),
                           background);
}

std::optional<GlyphStream> GlyphStreamOfBitmap(HBITMAP glyph, COLORREF background)
{
    CxImage image;
    image.CreateFromHBITMAP(glyph);
    return GlyphStreamOfPicture(image, background);
}
