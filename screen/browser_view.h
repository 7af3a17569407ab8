// The browser rules of the location pass: which browsers get the zoom reset, which get their
// page view resized to the size the templates were made at, and that size.
#pragma once

#include "imaging/win_types.h"

#include <functional>
#include <optional>
#include <string_view>

// The page view's width that the templates expect, and its height for a Chrome page view.
inline constexpr LONG kExpectedViewWidth = 848;
inline constexpr LONG kExpectedViewHeight = 600;

// Whether the zoom-reset keystrokes go to a window of class `className` (case-sensitive
// substrings). An "ApplicationFrameWindow" counts only when `hasEdgeDescendant` says so;
// it is asked only then.
[[nodiscard]] bool IsZoomResetBrowser(std::string_view className, const std::function<bool()>& hasEdgeDescendant);
// Whether the page view of a window of class `className` is resized (Chrome, and Edge as
// above; Internet Explorer and Firefox are not).
[[nodiscard]] bool IsResizableBrowser(std::string_view className, const std::function<bool()>& hasEdgeDescendant);

// The new outer size of the browser window `window` (screen rectangle) whose page view is
// `view`, so that the view becomes kExpectedViewWidth x `viewHeight`; none when it already
// is. A wrong height is fixed first (with 5 pixels more width), a wrong width next pass.
[[nodiscard]] std::optional<SIZE> ResizedBrowserSize(RECT view, RECT window, LONG viewHeight);
