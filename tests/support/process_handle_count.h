// The number of kernel handles this process holds, for leak checks around repeated work.
#pragma once

#include "imaging/win_types.h"

namespace testing_support {

// GetProcessHandleCount where the system keeps that count. Wine 8 answers 0 there, so the
// count is then taken from the system's handle list (NtQuerySystemInformation,
// SystemHandleInformation): the entries whose owner is this process.
[[nodiscard]] DWORD ProcessHandleCount();

} // namespace testing_support
