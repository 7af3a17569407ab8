/*
 * Reads a millisecond count that wraps at 32 bits; the difference of two reads, taken unsigned,
 * survives a wrap.
 */
#include "solver/tick_count.h"

#include "imaging/win_types.h"

#include <chrono>

std::uint32_t TickCount()
{
#ifdef _WIN32
    return GetTickCount();
#else
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
#endif
}
