// Windows test fixture: screens made of our template bitmaps, pasted into a real window on a
// plain background, with optional coloured patches beside them; the reader sees them only
// through the window's capture.
#pragma once

#include "imaging/image.h"
#include "imaging/win_types.h"
#include "tests/support/test_window.h"

#include <vector>

struct PastedTemplate {
    WORD id;
    POINT topLeft;     // window point of the template's top-left pixel
    int deviation = 0; // every channel of every pixel this far off the template's own
    int missing = 0;   // the first pixels, row by row from the top, far off the template's own
};

struct ColourPatch {
    RECT rect; // exclusive right and bottom, as FillRect takes it
    COLORREF colour;
};

// The size of a template resource linked into the test program.
[[nodiscard]] SIZE TemplateSize(WORD id);
// The window point where a search reports a template pasted at `topLeft`: its centre.
[[nodiscard]] POINT TemplateHit(WORD id, POINT topLeft);

// A borderless window at the screen's top-left, 860 x 640, dark blue with the given pieces.
class TemplateScene {
  public:
    TemplateScene();
    // Paints the pieces (replacing earlier ones), waits until the screen shows the whole new
    // scene and captures the window for the reader; false when the screen never showed it.
    // A backdrop, when given, is drawn first in place of the plain background.
    [[nodiscard]] bool Show(const std::vector<PastedTemplate>& templates,
                            const std::vector<ColourPatch>& patches = {}, const CxImage* backdrop = nullptr);
    [[nodiscard]] HWND window() const { return window_.handle(); }
    static constexpr SIZE kSize{860, 640};

  private:
    testing_support::TestWindow window_;
};
