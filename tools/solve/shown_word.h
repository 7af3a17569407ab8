// How the developer tools show a word of their input in a refusal: a long or binary argument
// or board text must not flood the terminal or reach it as control sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes of a word that a refusal shows.
inline constexpr std::size_t kShownWordBytes = 40;

// The first kShownWordBytes bytes of word, then "..." when it is longer. Printable ASCII
// stays as it is but for the backslash, written "\\"; every other byte is written "\xNN".
[[nodiscard]] std::string ShowWord(std::string_view word);
