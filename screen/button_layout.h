// The game screen's button rectangles, laid out from the anchor of the game area.
#pragma once

#include "imaging/win_types.h"

#include <array>

// One rectangle per ScreenStatus slot (= ActionCode); 12 to 14 are zero-width placeholders.
inline constexpr int ButtonSlotCount = 15;
using ButtonRectList = std::array<RECT, ButtonSlotCount>;

// The rectangle that no button has: zero width, so it is never clicked.
inline constexpr RECT NoButtonRect{0, 10, 0, 10};

[[nodiscard]] ButtonRectList LayoutButtonRectsFrom(POINT anchor);
