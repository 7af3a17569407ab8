#include "screen/parse_number.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseNumber, ReadsDigitsAndSkipsEverythingElse)
{
    struct Case {
        const char* reading;
        int value;
    };
    const Case cases[] = {
        {"1.5", 15},       // a dot for an unread glyph is skipped
        {"-12", -12},      // a leading minus negates
        {"", 0},           //
        {"1-2", 12},       // a minus elsewhere is skipped
        {"...", 0},        //
        {"007", 7},        //
        {"2x5", 25},       //
        {"-", 0},          //
        {"4294967297", 1}, // too many digits wrap instead of overflowing
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.reading), c.value) << '"' << c.reading << '"';
}

} // namespace
