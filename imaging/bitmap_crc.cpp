#include "imaging/capture.h"
#include "imaging/gdi_handles.h"
#include "imaging/pixel_crc.h"

using imaging_gdi::GdiObject;
using imaging_gdi::WindowDc;

bool BitmapCrc(HBITMAP bitmap, std::uint32_t* accumulator)
{
    CxImage picture;
    picture.CreateFromHBITMAP(bitmap); // a failed conversion hashes as an empty picture
    return BitmapCrc(picture, accumulator);
}

std::uint32_t WindowAreaCrc(HWND window, RECT area, bool outline)
{
    HBITMAP captured = nullptr;
    CaptureArea(window, area, &captured, false);
    const GdiObject<HBITMAP> picture(captured);
    std::uint32_t accumulator = 0xFFFFFFFFu;
    BitmapCrc(picture.Get(), &accumulator);
    if (outline) {
        const WindowDc dc(window);
        DrawRectOutline(dc.Get(), area, AreaOutlinePen);
    }
    return accumulator;
}
