/*
 * Classifies browser windows by class name for the zoom reset and view resizing, and computes the
 * outer window size that gives the page view the size the templates expect.
 */
#include "screen/browser_view.h"

namespace {

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool IsEdgeFrame(std::string_view className, const std::function<bool()>& hasEdgeDescendant)
{
    return Contains(className, "ApplicationFrameWindow") && hasEdgeDescendant();
}

} // namespace

bool IsZoomResetBrowser(std::string_view className, const std::function<bool()>& hasEdgeDescendant)
{
    return Contains(className, "IEFrame") || Contains(className, "Chrome_WidgetWin_1") ||
           Contains(className, "MozillaWindowClass") || IsEdgeFrame(className, hasEdgeDescendant);
}

bool IsResizableBrowser(std::string_view className, const std::function<bool()>& hasEdgeDescendant)
{
    return Contains(className, "Chrome_WidgetWin_1") || IsEdgeFrame(className, hasEdgeDescendant);
}

std::optional<SIZE> ResizedBrowserSize(RECT view, RECT window, LONG viewHeight)
{
    const LONG viewWidth = view.right - view.left;
    const LONG currentViewHeight = view.bottom - view.top;
    const LONG windowWidth = window.right - window.left;
    const LONG windowHeight = window.bottom - window.top;
    // The window's frame around the view (window width minus view width) is kept. Example: a view
    // of 800 x 500 in a 900 x 700 window with viewHeight 600 gives newWidth 948, and since the
    // height differs, SIZE{953, 800}.
    const LONG newWidth = windowWidth - viewWidth + kExpectedViewWidth;
    if (currentViewHeight != viewHeight)
        return SIZE{newWidth + 5, windowHeight - currentViewHeight + viewHeight};
    if (viewWidth != kExpectedViewWidth)
        return SIZE{newWidth, windowHeight};
    return std::nullopt;
}
