/*
 * Checks the glyph table generator from two sides. The source it builds from the committed glyph
 * pictures must equal the committed table data byte for byte. It must also refuse any single
 * picture whose ink would not read back as one whole glyph.
 */
#include "tools/glyphs/glyph_table_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The committed table source is what the generator makes of the committed pictures.
TEST(GlyphTableSource, IsUpToDateWithTheLettering)
{
    const std::filesystem::path root = TESSARO_SOURCE_DIR;
    std::string error;
    const auto generated = BuildGlyphTableSource(root / "resources" / "glyphs", error);
    ASSERT_TRUE(generated) << error;
    // Binary mode keeps the line endings as stored, so the comparison is byte for byte.
    std::ifstream committed(root / "screen" / "glyph_table_data.cpp", std::ios::binary);
    std::stringstream text;
    text << committed.rdbuf();
    EXPECT_TRUE(text.str() == *generated)
        << "regenerate: make_glyph_table resources/glyphs screen/glyph_table_data.cpp";
}

TEST(GlyphTableSource, RefusesAPictureThatWouldSplitOrLoseRows)
{
    const auto folder = std::filesystem::temp_directory_path() / "tessaro_glyph_source_test";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* pixels;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {"0 1 1 0\n0 1 1 0\n", true, "whole"},
        {"0 1 0 1 0\n0 1 0 1 0\n", false, "an inner column without ink splits it"},
        {"0 1 1 0\n0 0 0 0\n", false, "a last row without ink is trimmed away"},
        {"1 1 1 0\n0 1 1 0\n", false, "ink in the border column"},
    };
    for (const Case& c : cases) {
        const std::string text = c.pixels;
        // Each pixel is a digit and a separator, so the first row's length up to and including its
        // newline, halved, is the width: "0 1 1 0" plus newline gives (7 + 1) / 2 = 4.
        const int width = static_cast<int>(text.find('\n') + 1) / 2;
        std::ofstream(folder / "glyphs.txt") << "section 2004 75\na g.pbm\n";
        std::ofstream(folder / "g.pbm") << "P1\n" << width << " 2\n" << text;
        std::string error;
        EXPECT_EQ(BuildGlyphTableSource(folder, error).has_value(), c.accepted) << c.why;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
