#include "text_scene.h"

#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/imaging_state.h"
#include "imaging/pixel_crc.h"

#include <algorithm>
#include <cstdlib>

namespace {

void PaintWords(HDC dc, RECT client, const std::vector<DrawnWord>& words)
{
    SetDCBrushColor(dc, 0x000000);
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    FillRect(dc, &client, brush);
    for (const DrawnWord& word : words) {
        SetDCBrushColor(dc, word.colour);
        LONG left = word.bottomLeft.x;
        for (const GlyphArt& glyph : word.glyphs) {
            const LONG top = word.bottomLeft.y - static_cast<LONG>(glyph.size()) + 1;
            for (std::size_t y = 0; y < glyph.size(); ++y) {
                const std::string& row = glyph[y];
                for (std::size_t x = 0; x < row.size();) {
                    const std::size_t end = row[x] == '#' ? row.find_first_not_of('#', x) : x + 1;
                    const std::size_t stop = end == std::string::npos ? row.size() : end;
                    if (row[x] == '#') {
                        const RECT run{left + static_cast<LONG>(x), top + static_cast<LONG>(y),
                                       left + static_cast<LONG>(stop), top + static_cast<LONG>(y) + 1};
                        FillRect(dc, &run, brush);
                    }
                    x = stop;
                }
            }
            left += static_cast<LONG>(glyph[0].size()) - 1;
        }
    }
}

} // namespace

TextScene::TextScene(SIZE size)
    : window_("TessaroTextScene", {0, 0, size.cx, size.cy}, nullptr,
              [](HDC dc, RECT client) { PaintWords(dc, client, {}); })
{
}

bool TextScene::Show(const std::vector<DrawnWord>& words)
{
    if (!window_.Repaint([words](HDC dc, RECT client) { PaintWords(dc, client, words); }))
        return false;
    CaptureWindowRect(window_.handle(), &CachedWindowCapture);
    return CachedWindowCapture != nullptr;
}
