// The number of GDI objects this process owns, for leak checks around repeated drawing.
#pragma once

#include "imaging/win_types.h"

namespace testing_support {

// GetGuiResources(GR_GDIOBJECTS) where the system keeps that count. Wine 8 answers 0 there,
// so the count is then taken from the process's shared GDI handle table instead (the
// table that the process environment block points to: 24-byte cells of object pointer,
// owner process id, count, upper bits, type and user pointer; a cell in use has a non-zero
// type).
[[nodiscard]] DWORD GdiObjectCount();

} // namespace testing_support
