// Milliseconds of the system tick count: GetTickCount on Windows, a steady clock elsewhere.
// Wraps like the system's 32-bit count.
#pragma once

#include <cstdint>

[[nodiscard]] std::uint32_t TickCount();
