#include "click_recorder.h"

#include <algorithm>

namespace testing_support {

namespace {

constexpr const char* kRecorderProperty = "TessaroClickRecorder";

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

ClickRecorder::ClickRecorder(HWND window) : window_(window)
{
    SetPropA(window_, kRecorderProperty, this);
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClickRecorder::Proc)));
}

ClickRecorder::~ClickRecorder()
{
    if (IsWindow(window_)) {
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        RemovePropA(window_, kRecorderProperty);
    }
}

LRESULT CALLBACK ClickRecorder::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<ClickRecorder*>(GetPropA(hwnd, kRecorderProperty));
    if (IsButtonMessage(msg)) {
        const POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        self->clicks_.push_back({msg, client});
    }
    return CallWindowProcA(self->previous_, hwnd, msg, wParam, lParam);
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
