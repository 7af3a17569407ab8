// Turns a text reading into a number.
#pragma once

#include <string_view>

// The digits of `reading`, left to right, as a decimal number; every other character ("." for
// an unread glyph) is skipped. Negated when the reading begins with "-". "" gives 0.
[[nodiscard]] int ParseNumber(std::string_view reading);
