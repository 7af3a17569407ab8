// CTransBmp: a bitmap that draws itself with white (0xFFFFFF) as the transparent colour, at
// its own size or stretched. It holds the board preview's markers and the snapshots that
// screen analysis takes; the holder operations (DeleteObject, Attach, IsValid) are CBitmap's.
#pragma once

#include "framework/bitmap.h"
#include "framework/paint_dc.h"

class CTransBmp : public CBitmap {
  public:
    // Width and height of the held bitmap; (0, 0) when none is held.
    [[nodiscard]] SIZE GetSize() const;
    // A new monochrome bitmap of the picture's size, owned by the caller: 1 (white) where the
    // picture is exactly white, 0 elsewhere. Null when no bitmap is held or GDI fails.
    [[nodiscard]] HBITMAP CreateMask(HDC dc) const;

    // Draws the picture with its top-left corner at (x, y), white pixels transparent.
    void Draw(HDC dc, int x, int y) const;
    void Draw(const CPaintDC* dc, int x, int y) const;
    // The same, stretched to w x h.
    void StretchDraw(HDC dc, int x, int y, int w, int h) const;
    void StretchDraw(const CPaintDC* dc, int x, int y, int w, int h) const;
};
