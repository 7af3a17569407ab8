// Whether the screen shows what a window drew: Wine hands a window's drawing to the display
// asynchronously, so a capture of the screen right after a paint can still hold the previous
// picture. Used by the test fixtures and by the practice game, which tells its observers when
// its latest picture is on the screen.
#pragma once

#include "imaging/win_types.h"

namespace testing_support {

// True when the screen's pixels under the window (the part inside the screen) equal the
// window's own pixels.
[[nodiscard]] bool ScreenShowsWindow(HWND window);

} // namespace testing_support
