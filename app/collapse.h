// Collapsing and expanding the skinned dialog: the collapsed window hides the board preview
// and is COLLAPSE_OFFSET pixels lower, its four buttons moved up by as much.
#pragma once

#include "app/skin_dialog.h"

// Switches `dialog` between expanded and collapsed. Expanding enables "Show Hint" only while
// auto-play does not run (`playing`).
void ToggleExpandCollapse(CSkinDialog& dialog, HWND preview, bool playing);
