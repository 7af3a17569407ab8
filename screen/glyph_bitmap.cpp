#include "screen/glyph_bitmap.h"

#include "imaging/image.h"

std::optional<GlyphStream> GlyphStreamOfBitmap(HBITMAP glyph, COLORREF background)
{
    CxImage image;
    image.CreateFromHBITMAP(glyph);
    if (image.IsIndexed() || image.GetBits(0) == nullptr)
        return std::nullopt;
    return MakeGlyphStream(image.GetBits(0), static_cast<int>(image.GetEffWidth()),
                           static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()),
                           background);
}
