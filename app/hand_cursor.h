// The hand cursor of the picture buttons.
#pragma once

#include "imaging/win_types.h"

#include <string>

// A private copy (the caller destroys it with DestroyCursor) of cursor resource `cursorId`
// in `resourceFile`. The file is mapped as resource data only, never run. Null when the file
// or the cursor is missing.
[[nodiscard]] HCURSOR CopyCursorFromResourceFile(const std::string& resourceFile, UINT cursorId);

// The hand cursor from the system's help viewer (cursor 106 of winhlp32.exe in the Windows
// folder); null when that file or its cursor is missing (the buttons then keep the ordinary
// cursor). Caller destroys it.
[[nodiscard]] HCURSOR LoadHandCursor();
