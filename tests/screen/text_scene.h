// Windows test fixture: words of our lettering drawn on black in a real window, and the
// capture that the screen reader reads them from.
#pragma once

#include "glyph_art.h"
#include "imaging/win_types.h"
#include "tests/support/test_window.h"

#include <string_view>
#include <vector>

// One drawn line of glyphs: each glyph's left border column lies on the previous glyph's
// right border column, so neighbours are one background column apart, as the game sets them.
struct DrawnWord {
    std::vector<GlyphArt> glyphs;
    COLORREF colour = 0xFFFFFF;
    POINT bottomLeft{0, 0}; // window point of the first glyph's left border, bottom row
};

// The glyphs of `letters` from `section`: the n-th time a letter occurs it takes the n-th entry
// for it (round again when the section has fewer), as the table lists a word's glyphs in order.
// '*' stands for a letter the section has no glyph for (a shape that matches nothing), ' ' for
// a word gap.
[[nodiscard]] std::vector<GlyphArt> WordGlyphs(int section, std::string_view letters);

// A black popup window at the screen's top-left that shows the given words.
class TextScene {
  public:
    explicit TextScene(SIZE size = {800, 240});
    // Paints the words (replacing earlier ones), waits until the screen shows them and
    // captures the window for the reader; false when the screen never showed them.
    [[nodiscard]] bool Show(const std::vector<DrawnWord>& words);
    [[nodiscard]] HWND window() const { return window_.handle(); }

  private:
    testing_support::TestWindow window_;
};
