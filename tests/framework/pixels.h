// Pixel read-back for the Windows tests: a resource bitmap or a blank canvas held in a memory
// context, pixel comparisons between device contexts.
#pragma once

#include "framework/bitmap.h"
#include "imaging/gdi_handles.h"

#include <optional>

namespace testing_support {

// A BITMAP resource of the program selected into a memory context, ready to compare.
class ResourcePicture {
  public:
    explicit ResourcePicture(UINT resourceId);
    [[nodiscard]] HDC Dc() const { return dc_.Get(); }
    [[nodiscard]] SIZE Size() const { return size_; }

  private:
    static HBITMAP Load(CBitmap& bitmap, UINT resourceId)
    {
        bitmap.LoadBitmap(resourceId);
        return bitmap.GetSafeHandle();
    }
    CBitmap bitmap_;
    imaging_gdi::ScreenDc screen_;
    imaging_gdi::MemoryDc dc_;
    imaging_gdi::Selection selection_;
    SIZE size_{};
};

// A display-compatible picture selected into a memory context, to paint on and compare;
// filled with `fill` when given.
class Canvas {
  public:
    explicit Canvas(SIZE size, std::optional<COLORREF> fill = std::nullopt);
    [[nodiscard]] HDC Dc() const { return dc_.Get(); }

  private:
    imaging_gdi::ScreenDc screen_;
    imaging_gdi::MemoryDc dc_;
    imaging_gdi::UniqueBitmap bitmap_;
    imaging_gdi::Selection selection_;
};

// How many pixels of the w x h area at (ax, ay) in `a` differ from the area at (bx, by) in `b`.
[[nodiscard]] int CountDifferences(HDC a, int ax, int ay, HDC b, int bx, int by, int w, int h);

// How many pixels of `area` in `dc` have exactly `colour`.
[[nodiscard]] int CountColour(HDC dc, RECT area, COLORREF colour);

// Whether `window`'s client area shows the whole picture `resourceId` at its top-left.
[[nodiscard]] bool ShowsPicture(HWND window, UINT resourceId);

} // namespace testing_support
