#include "imaging/bmp_file.h"

bool SaveBitmapFile(HBITMAP bitmap, const char* path)
{
    CxImage image(0);
    image.CreateFromHBITMAP(bitmap); // not checked: an image without pixels fails to encode
    return image.Save(path, ImageTypeBmp);
}
