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
