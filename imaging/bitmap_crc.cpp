#include "imaging/pixel_crc.h"

bool BitmapCrc(HBITMAP bitmap, std::uint32_t* accumulator)
{
    CxImage picture;
    picture.CreateFromHBITMAP(bitmap); // a failed conversion hashes as an empty picture
    return BitmapCrc(picture, accumulator);
}
