/*
 * Escapes and cuts a word byte by byte, so a refusal shows at most kShownWordBytes bytes of it.
 */
#include "tools/solve/shown_word.h"

std::string ShowWord(std::string_view word)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char ch : word.substr(0, kShownWordBytes)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte <= 0x7E) {
            shown += ch;
        } else {
            // A control byte such as 0x1B is written as \x1B: the high nibble, then the low one.
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    if (word.size() > kShownWordBytes) {
        shown += "...";
    }
    return shown;
}
