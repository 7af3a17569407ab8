// The pixels of an inclusive area of a 24-bit picture, as a crop of it holds them: the area's
// pixels, and black where the area leaves the picture (see CropBitmap). The window forms read
// the pass's converted capture through these instead of cropping it through GDI.
#pragma once

#include "imaging/image.h"

#include <cstddef>

// Writes the area into 24-bit rows stored bottom-up: `bottomRow` is the area's bottom row and
// each row lies `rowBytes` after the one below it (rowBytes >= 3 x the area's width). A
// picture that is empty or not 24-bit counts as black everywhere. An empty area writes nothing.
void CopyPictureArea(const CxImage& picture, RECT area, BYTE* bottomRow, std::size_t rowBytes);
// The area as a picture of its own (24-bit); an empty area leaves `out` empty.
void CopyPictureArea(const CxImage& picture, RECT area, CxImage& out);
// Whether the picture holds 24-bit pixels (it is not empty and has no palette).
[[nodiscard]] bool IsPicture24(const CxImage& picture);
// Whether the area lies wholly inside the picture (and is not empty).
[[nodiscard]] bool AreaInsidePicture(const CxImage& picture, RECT area);
