// Where the practice game draws its screens, in page-view coordinates (the view is the
// browser's page area; the board reading measures everything from the board symbol's centre).
#pragma once

#include "imaging/win_types.h"

namespace practice_layout {

// The page view at the size the screen reader brings a browser's view to.
inline constexpr SIZE kViewSize{848, 600};
// The browser's home button in the page's top-right corner, from the view's right edge: the
// reader measures the view by it.
inline constexpr POINT kHouseIconFromTopRight{-30, 120};
// Height of the browser-like toolbar above the page view.
inline constexpr int kToolbarHeight = 40;
// Centre of the board symbol: the anchor the cells, the moves-left number and the buttons
// are measured from.
inline constexpr POINT kBoardAnchor{40, 585};
// Centre of the striped mark of the end screen; its "Next" button stands right of it.
inline constexpr POINT kNextMark{300, 200};
// The "Next" button around the word, from the mark's centre (exclusive right and bottom).
inline constexpr RECT kNextButtonFromMark{12, -19, 147, 18};

} // namespace practice_layout
