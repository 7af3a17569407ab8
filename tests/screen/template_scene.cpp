#include "template_scene.h"

#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/imaging_state.h"
#include "imaging/search.h"

using imaging_gdi::GdiObject;
using imaging_gdi::MemoryDc;
using imaging_gdi::Selection;

namespace {

constexpr COLORREF kSceneBackground = RGB(15, 25, 60);

// A channel `by` away from `value`, upwards where that stays within 0..255, else downwards,
// else as far as the range allows.
BYTE Off(BYTE value, int by)
{
    if (value + by <= 255)
        return static_cast<BYTE>(value + by);
    if (value - by >= 0)
        return static_cast<BYTE>(value - by);
    return value < 128 ? 255 : 0;
}

// The template drawn off its own colours: `deviation` on every channel, and its first
// `missing` pixels half the range away, so that no tolerance below 128 matches them.
void PaintChangedTemplate(HDC dc, const PastedTemplate& piece, HBITMAP bitmap)
{
    CxImage picture;
    if (!picture.CreateFromHBITMAP(bitmap))
        return;
    const LONG width = static_cast<LONG>(picture.GetWidth());
    const LONG height = static_cast<LONG>(picture.GetHeight());
    int changed = 0;
    for (LONG y = height - 1; y >= 0; --y) { // rows run bottom-up: the top row first
        for (LONG x = 0; x < width; ++x) {
            RGBQUAD pixel = picture.GetPixelColor(x, y);
            const int by = changed++ < piece.missing ? 128 : piece.deviation;
            pixel.rgbRed = Off(pixel.rgbRed, by);
            pixel.rgbGreen = Off(pixel.rgbGreen, by);
            pixel.rgbBlue = Off(pixel.rgbBlue, by);
            picture.SetPixelColor(x, y, pixel);
        }
    }
    SetDIBitsToDevice(dc, piece.topLeft.x, piece.topLeft.y, picture.GetWidth(), picture.GetHeight(), 0, 0, 0,
                      picture.GetHeight(), picture.GetBits(0),
                      reinterpret_cast<const BITMAPINFO*>(picture.GetDib()), DIB_RGB_COLORS);
}

void PaintScene(HDC dc, RECT client, const std::vector<PastedTemplate>& templates,
                const std::vector<ColourPatch>& patches, const CxImage* backdrop)
{
    SetDCBrushColor(dc, kSceneBackground);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (backdrop != nullptr)
        SetDIBitsToDevice(dc, 0, 0, backdrop->GetWidth(), backdrop->GetHeight(), 0, 0, 0,
                          backdrop->GetHeight(), backdrop->GetBits(0),
                          reinterpret_cast<const BITMAPINFO*>(backdrop->GetDib()), DIB_RGB_COLORS);
    for (const ColourPatch& patch : patches) {
        SetDCBrushColor(dc, patch.colour);
        FillRect(dc, &patch.rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    for (const PastedTemplate& piece : templates) {
        const GdiObject<HBITMAP> bitmap(LoadTemplateBitmap(piece.id));
        if (piece.deviation != 0 || piece.missing != 0) {
            PaintChangedTemplate(dc, piece, bitmap.Get());
            continue;
        }
        const SIZE size = GetBitmapSize(bitmap.Get());
        const MemoryDc memory(dc);
        const Selection selected(memory.Get(), bitmap.Get());
        BitBlt(dc, piece.topLeft.x, piece.topLeft.y, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
    }
}

} // namespace

SIZE TemplateSize(WORD id)
{
    const GdiObject<HBITMAP> bitmap(LoadTemplateBitmap(id));
    return GetBitmapSize(bitmap.Get());
}

POINT TemplateHit(WORD id, POINT topLeft)
{
    const SIZE size = TemplateSize(id);
    return {topLeft.x + size.cx / 2, topLeft.y + size.cy / 2};
}

TemplateScene::TemplateScene() : window_("TessaroTemplateScene", {0, 0, kSize.cx, kSize.cy})
{
}

bool TemplateScene::Show(const std::vector<PastedTemplate>& templates,
                         const std::vector<ColourPatch>& patches, const CxImage* backdrop)
{
    if (!window_.Repaint([=](HDC dc, RECT client) { PaintScene(dc, client, templates, patches, backdrop); }))
        return false;
    CaptureWindowRect(window(), &CachedWindowCapture);
    return CachedWindowCapture != nullptr;
}
