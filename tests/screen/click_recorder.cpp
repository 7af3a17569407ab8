#include "click_recorder.h"

#include <algorithm>

namespace testing_support {

namespace {

bool IsButtonMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return true;
    default:
        return false;
    }
}

} // namespace

ClickRecorder::ClickRecorder(HWND window)
    : tap_(window, [this](UINT message, WPARAM, LPARAM lParam) {
          if (IsButtonMessage(message))
              clicks_.push_back({message, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}});
      })
{
}

int ClickRecorder::Count(UINT message) const
{
    return static_cast<int>(std::count_if(clicks_.begin(), clicks_.end(),
                                          [&](const RecordedClick& c) { return c.message == message; }));
}

std::vector<POINT> ClickRecorder::PointsOf(UINT message) const
{
    std::vector<POINT> points;
    for (const RecordedClick& c : clicks_) {
        if (c.message == message)
            points.push_back(c.client);
    }
    return points;
}

BrowserStandIn::BrowserStandIn(const char* topClass, const char* viewClass, RECT screenRect, DWORD topStyle)
{
    top_ = std::make_unique<TestWindow>(topClass, screenRect, nullptr, std::function<void(HDC, RECT)>{},
                                        topStyle);
    RECT client{};
    GetClientRect(top_->handle(), &client);
    view_ = std::make_unique<TestWindow>(viewClass, RECT{0, 40, client.right, client.bottom}, top_->handle());
    MakeTopmost(top_->handle());
    PumpPending();
}

POINT BrowserStandIn::ViewPointOf(POINT windowPoint) const
{
    RECT topRect{};
    GetWindowRect(top(), &topRect);
    POINT p{topRect.left + windowPoint.x, topRect.top + windowPoint.y};
    ScreenToClient(view(), &p);
    return p;
}

void MakeTopmost(HWND window)
{
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace testing_support
