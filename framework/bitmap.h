// CBitmap: the owner of one GDI bitmap handle (none at construction), deleted with
// DeleteObject when released or when the holder ends. Copying is deleted; moving hands the
// bitmap over.
#pragma once

#include "imaging/win_types.h"

class CBitmap {
  public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    CBitmap(CBitmap&& other) noexcept;
    CBitmap& operator=(CBitmap&& other) noexcept;

    // Loads a BITMAP resource of the program as a device-dependent bitmap. The holder must
    // be empty; false when it is not or the resource is missing.
    BOOL LoadBitmap(UINT resourceId);
    // Takes ownership of `bitmap`. The holder must be empty; false when it is not.
    BOOL Attach(HBITMAP bitmap);
    // Gives the bitmap up without deleting it.
    [[nodiscard]] HBITMAP Detach();
    // Deletes the held bitmap; the holder is empty afterwards. FALSE when it was empty.
    BOOL DeleteObject();

    [[nodiscard]] HBITMAP GetSafeHandle() const { return bitmap_; }
    // Fills `info` with the bitmap's description; 0 when none is held or the handle is not a
    // live bitmap.
    int GetBitmap(BITMAP* info) const;
    // A held bitmap is valid when its description can be read.
    [[nodiscard]] bool IsValid() const;

  private:
    HBITMAP bitmap_ = nullptr;
};
