#include "framework/trans_bmp.h"

#include "imaging/gdi_handles.h"

using imaging_gdi::MemoryDc;
using imaging_gdi::Selection;
using imaging_gdi::UniqueBitmap;

SIZE CTransBmp::GetSize() const
{
    BITMAP info{};
    if (GetBitmap(&info) == 0)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

HBITMAP CTransBmp::CreateMask(HDC dc) const
{
    const SIZE size = GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    MemoryDc maskDc(dc);
    MemoryDc pictureDc(dc);
    UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    if (!maskDc || !pictureDc || !mask)
        return nullptr;
    {
        Selection maskSelection(maskDc.Get(), mask.Get());
        Selection pictureSelection(pictureDc.Get(), GetSafeHandle());
        if (!maskSelection.Selected() || !pictureSelection.Selected())
            return nullptr;
        // Copying colour into monochrome makes the background colour 1 and all else 0.
        SetBkColor(pictureDc.Get(), RGB(255, 255, 255));
        BitBlt(maskDc.Get(), 0, 0, size.cx, size.cy, pictureDc.Get(), 0, 0, SRCCOPY);
    }
    return mask.Release();
}

namespace {

// The masked copy shared by both draws: the destination area goes into a work bitmap of
// w x h, the picture and mask are combined into it (stretched when the sizes differ), and the
// result goes back in one copy.
void DrawMasked(HDC dc, HBITMAP picture, HBITMAP mask, SIZE pictureSize, int x, int y, int w, int h)
{
    MemoryDc workDc(dc);
    MemoryDc pictureDc(dc);
    MemoryDc maskDc(dc);
    UniqueBitmap work(CreateCompatibleBitmap(dc, w, h));
    if (!workDc || !pictureDc || !maskDc || !work)
        return;
    Selection workSelection(workDc.Get(), work.Get());
    Selection pictureSelection(pictureDc.Get(), picture);
    Selection maskSelection(maskDc.Get(), mask);
    if (!workSelection.Selected() || !pictureSelection.Selected() || !maskSelection.Selected())
        return;

    BitBlt(workDc.Get(), 0, 0, w, h, dc, x, y, SRCCOPY);
    SetBkColor(workDc.Get(), RGB(255, 255, 255));
    SetTextColor(workDc.Get(), RGB(0, 0, 0));
    const bool stretched = w != pictureSize.cx || h != pictureSize.cy;
    if (stretched) {
        SetStretchBltMode(workDc.Get(), HALFTONE);
        SetBrushOrgEx(workDc.Get(), 0, 0, nullptr);
    }
    // XOR the picture in, AND the mask (white keeps, black clears), XOR the picture again:
    // where the mask is white the destination comes back, where it is black the picture stays.
    const auto combine = [&](HDC source, DWORD rop) {
        if (stretched)
            StretchBlt(workDc.Get(), 0, 0, w, h, source, 0, 0, pictureSize.cx, pictureSize.cy, rop);
        else
            BitBlt(workDc.Get(), 0, 0, w, h, source, 0, 0, rop);
    };
    combine(pictureDc.Get(), SRCINVERT);
    combine(maskDc.Get(), SRCAND);
    combine(pictureDc.Get(), SRCINVERT);

    BitBlt(dc, x, y, w, h, workDc.Get(), 0, 0, SRCCOPY);
}

} // namespace

void CTransBmp::Draw(HDC dc, int x, int y) const
{
    const SIZE size = GetSize();
    StretchDraw(dc, x, y, size.cx, size.cy);
}

void CTransBmp::Draw(const CPaintDC* dc, int x, int y) const
{
    Draw(dc != nullptr ? dc->GetSafeHdc() : nullptr, x, y);
}

void CTransBmp::StretchDraw(HDC dc, int x, int y, int w, int h) const
{
    const SIZE size = GetSize();
    if (dc == nullptr || size.cx <= 0 || size.cy <= 0 || w <= 0 || h <= 0)
        return;
    UniqueBitmap mask(CreateMask(dc));
    if (!mask)
        return;
    DrawMasked(dc, GetSafeHandle(), mask.Get(), size, x, y, w, h);
}

void CTransBmp::StretchDraw(const CPaintDC* dc, int x, int y, int w, int h) const
{
    StretchDraw(dc != nullptr ? dc->GetSafeHdc() : nullptr, x, y, w, h);
}
