#include "screen/parse_number.h"

#include <cstdint>

int ParseNumber(std::string_view reading)
{
    constexpr std::string_view digits = "0123456789";
    // Unsigned arithmetic wraps instead of overflowing: a wide rectangle can hold more digits
    // than an int keeps.
    std::uint32_t value = 0;
    for (const char c : reading) {
        const auto digit = digits.find(c);
        if (digit != std::string_view::npos)
            value = value * 10u + static_cast<std::uint32_t>(digit);
    }
    if (!reading.empty() && reading.front() == '-')
        value = 0u - value;
    return static_cast<int>(value);
}
