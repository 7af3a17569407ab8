// The Win32 edge of CxImage: conversion from and to GDI bitmaps.
#include "imaging/gdi_handles.h"
#include "imaging/image.h"

#include <cstring>

using imaging_gdi::MemoryDc;
using imaging_gdi::ScreenDc;

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap)
{
    // Destroy fails for a ghost, so a ghost cannot be refilled from a bitmap.
    if (!Destroy() || bitmap == nullptr)
        return false;
    BITMAP info{};
    if (GetObjectA(bitmap, sizeof info, &info) == 0)
        return false;
    // Create rounds the source depth: 16- and 32-bit sources get a 24-bit block, 8 bits or fewer a
    // palette of 2, 16 or 256 entries.
    if (Create(static_cast<DWORD>(info.bmWidth), static_cast<DWORD>(info.bmHeight), info.bmBitsPixel, 0) ==
        nullptr)
        return false;
    const ScreenDc screen;
    if (screen.Get() == nullptr)
        return false;
    // GDI converts to the block's bit count and, for paletted blocks, writes the palette.
    if (GetDIBits(screen.Get(), bitmap, 0, GetHeight(), firstRow_, reinterpret_cast<BITMAPINFO*>(block_),
                  DIB_RGB_COLORS) == 0) {
        // The block stays allocated, its rows still holding the zeros Create wrote.
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

HBITMAP CxImage::MakeBitmap(HDC dc) const
{
    if (block_ == nullptr)
        return nullptr;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(block_);
    // With a DC, GDI builds a device-dependent bitmap from the block's header, palette and rows.
    if (dc != nullptr)
        return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, GetBits(0), info, DIB_RGB_COLORS);

    const MemoryDc memory(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory.Get(), info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The section receives its own copy of the pixel bytes; the block is not shared with it.
    if (section != nullptr && bits != nullptr)
        std::memcpy(bits, GetBits(0), header_.biSizeImage);
    return section;
}
