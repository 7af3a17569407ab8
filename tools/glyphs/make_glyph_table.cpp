// Regenerates the glyph table source from our lettering:
//   make_glyph_table resources/glyphs screen/glyph_table_data.cpp
#include "tools/glyphs/glyph_table_source.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <glyph folder> <output source>\n", argv[0]);
        // Exit code 2 marks wrong usage, 1 a failed build or write, and 0 success.
        return 2;
    }
    std::string error;
    const auto source = BuildGlyphTableSource(argv[1], error);
    if (!source) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << *source;
    // The stream's state after the write decides the result, so an output that could not be opened
    // or written gives 1.
    return out ? 0 : 1;
}
