/*
 * Copies an inclusive rectangle of a 24-bit picture into bottom-up 24-bit rows, clipping to the
 * picture and zeroing every pixel outside it, so the result holds what a crop of the same
 * rectangle would. The picture overload makes a fresh 24-bit image of the area's size and fills it
 * through the row overload.
 */
#include "imaging/picture_area.h"

#include <algorithm>
#include <cstring>

bool IsPicture24(const CxImage& picture)
{
    return picture.GetBits(0) != nullptr && !picture.IsIndexed() && picture.GetWidth() > 0 &&
           picture.GetHeight() > 0;
}

bool AreaInsidePicture(const CxImage& picture, RECT area)
{
    // Inclusive bounds: right and bottom must be valid pixel indexes, so a one-pixel area has left
    // equal to right.
    return area.left >= 0 && area.top >= 0 && area.left <= area.right && area.top <= area.bottom &&
           area.right < static_cast<LONG>(picture.GetWidth()) &&
           area.bottom < static_cast<LONG>(picture.GetHeight());
}

void CopyPictureArea(const CxImage& picture, RECT area, BYTE* bottomRow, std::size_t rowBytes)
{
    if (area.right < area.left || area.bottom < area.top)
        return;
    const LONG width = area.right - area.left + 1;
    const LONG height = area.bottom - area.top + 1;
    // A picture that is not 24-bit is treated as 0 x 0, so from equals to and every row is zeroed.
    const LONG pictureWidth = IsPicture24(picture) ? static_cast<LONG>(picture.GetWidth()) : 0;
    const LONG pictureHeight = IsPicture24(picture) ? static_cast<LONG>(picture.GetHeight()) : 0;
    // The columns of the area that lie inside the picture.
    const LONG from = std::clamp<LONG>(area.left, 0, pictureWidth);
    const LONG to = std::clamp<LONG>(area.right + 1, 0, pictureWidth);
    for (LONG y = 0; y < height; ++y) {
        // y counts down from the area's top while rows are stored bottom-up, so the area's top row
        // lands farthest from bottomRow.
        BYTE* row = bottomRow + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        const LONG sourceY = area.top + y;
        if (sourceY < 0 || sourceY >= pictureHeight || from >= to) {
            std::memset(row, 0, 3 * static_cast<std::size_t>(width));
            continue;
        }
        // Source rows flip the same way: picture row sourceY is memory row pictureHeight - 1 -
        // sourceY.
        const BYTE* source = picture.GetBits(static_cast<DWORD>(pictureHeight - 1 - sourceY));
        const std::size_t before = 3 * static_cast<std::size_t>(from - area.left);
        const std::size_t inside = 3 * static_cast<std::size_t>(to - from);
        std::memset(row, 0, before);
        std::memcpy(row + before, source + 3 * static_cast<std::size_t>(from), inside);
        // Only 3 x width bytes are written per row; any padding up to rowBytes is left as it was.
        std::memset(row + before + inside, 0, 3 * static_cast<std::size_t>(width) - before - inside);
    }
}

void CopyPictureArea(const CxImage& picture, RECT area, CxImage& out)
{
    // Destroy runs first, so an empty area leaves out with no owned block.
    out.Destroy();
    if (area.right < area.left || area.bottom < area.top)
        return;
    if (out.Create(static_cast<DWORD>(area.right - area.left + 1),
                   static_cast<DWORD>(area.bottom - area.top + 1), 24, 0) == nullptr)
        return;
    // out's effective width is the row step, which always covers the 3 x width bytes each row
    // needs.
    CopyPictureArea(picture, area, out.GetBits(0), out.GetEffWidth());
}
