/*
 * Turns a command line's words into PracticeOptions, starting from the struct's defaults. Each
 * option name is checked in turn and takes its values from the words after it. Any unknown name,
 * missing value or out-of-range number rejects the whole line.
 */
#include "practice_options.h"

#include <charconv>

namespace {

// True only when the whole text is a decimal number that fits in a long long. An empty text, a
// leading '+' or trailing characters such as "12x" all fail.
bool ParseInt(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

} // namespace

std::optional<PracticeOptions> ParsePracticeOptions(const std::vector<std::string>& args)
{
    PracticeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Consumes the next word only if one exists, then parses and range-checks it. Any failure
        // ends the parse with nullopt, so an `i` moved past a bad word is never used. "--moves 0"
        // fails because the low end is 1.
        auto value = [&](long long& number, long long low, long long high) {
            return i + 1 < args.size() && ParseInt(args[++i], number) && number >= low && number <= high;
        };
        long long a = 0;
        long long b = 0;
        if (name == "--seed" && value(a, 0, 0xFFFFFFFFLL)) {
            options.seed = static_cast<std::uint32_t>(a);
        } else if (name == "--moves" && value(a, 1, 999)) {
            options.moves = static_cast<int>(a);
        } else if (name == "--popups" && value(a, 0, 24)) {
            options.popUps = static_cast<int>(a);
        } else if (name == "--state" && i + 1 < args.size()) {
            options.stateFile = args[++i];
        } else if (name == "--at" && value(a, -10000, 10000) && value(b, -10000, 10000)) {
            options.left = static_cast<int>(a);
            options.top = static_cast<int>(b);
        } else if (name == "--view" && value(a, 200, 4000) && value(b, 200, 4000)) {
            options.viewWidth = static_cast<int>(a);
            options.viewHeight = static_cast<int>(b);
        } else if (name == "--marker-ms" && value(a, 1, 3600000)) {
            options.markerMs = static_cast<unsigned>(a);
        } else {
            return std::nullopt;
        }
    }
    return options;
}
