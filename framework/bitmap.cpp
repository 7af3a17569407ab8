/*
 * Keeps at most one HBITMAP in bitmap_: LoadBitmap and Attach fill only an empty holder, Detach
 * and DeleteObject empty it, and the destructor and move assignment release whatever is still
 * held.
 */
#include "framework/bitmap.h"

#include <utility>

CBitmap::~CBitmap()
{
    DeleteObject();
}

CBitmap::CBitmap(CBitmap&& other) noexcept : bitmap_(std::exchange(other.bitmap_, nullptr))
{
}

CBitmap& CBitmap::operator=(CBitmap&& other) noexcept
{
    // Without this check a self-move would delete the bitmap and then take back the null that
    // DeleteObject left.
    if (this != &other) {
        // Releases the bitmap held before the move so it is not lost when bitmap_ is overwritten.
        DeleteObject();
        bitmap_ = std::exchange(other.bitmap_, nullptr);
    }
    return *this;
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    // Refusing a second load keeps the bitmap already held from being overwritten without
    // deletion.
    if (bitmap_ != nullptr)
        return FALSE;
    bitmap_ = ::LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
    return bitmap_ != nullptr;
}

BOOL CBitmap::Attach(HBITMAP bitmap)
{
    if (bitmap_ != nullptr || bitmap == nullptr)
        return FALSE;
    bitmap_ = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach()
{
    return std::exchange(bitmap_, nullptr);
}

BOOL CBitmap::DeleteObject()
{
    if (bitmap_ == nullptr)
        return FALSE;
    ::DeleteObject(std::exchange(bitmap_, nullptr));
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (bitmap_ == nullptr || info == nullptr)
        return 0;
    // GetObjectA returns the number of bytes written, so a handle that is no longer a bitmap gives
    // 0.
    return GetObjectA(bitmap_, sizeof(BITMAP), info);
}

bool CBitmap::IsValid() const
{
    BITMAP info;
    return GetBitmap(&info) != 0;
}
