// Real windows for the Windows tests: a top-level window of a chosen class at a known
// screen rectangle, destroyed with its owner, a bounded message pump, and the wait until the
// screen shows what a window drew.
#pragma once

#include "imaging/win_types.h"
#include "tests/support/screen_shows.h"

#include <functional>
#include <string>

namespace testing_support {

class TestWindow {
public:
    // Creates a visible popup window whose window rectangle is `screenRect` (exclusive
    // right/bottom, as CreateWindow takes it). `paint` (optional) draws the client area.
    TestWindow(const std::string& className, RECT screenRect, HWND parent = nullptr,
               std::function<void(HDC, RECT)> paint = {}, DWORD style = 0);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    [[nodiscard]] HWND handle() const { return window_; }
    // Replaces the painter, repaints at once and waits until the screen shows the whole new
    // picture; false when it does not within the deadline.
    [[nodiscard]] bool Repaint(std::function<void(HDC, RECT)> paint);
    // Waits until the screen shows the window's whole current picture.
    [[nodiscard]] bool Shown() const;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    HWND window_ = nullptr;
    std::function<void(HDC, RECT)> paint_;
};

// Deadline of a wait for something that is sure to happen: generous, because a busy machine
// can stall a test process for seconds, and a wait that succeeds ends at once.
inline constexpr DWORD kDeadlineMs = 15000;

// Dispatches the thread's messages until `done` is true or `timeoutMs` passes; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = kDeadlineMs);
// Dispatches whatever is queued now.
void PumpPending();
// Dispatches the thread's messages until the timer `id` of `window` has fired `times` times
// (its handler ran that often); false after the deadline.
[[nodiscard]] bool PumpUntilTimerRan(HWND window, UINT_PTR id, int times, DWORD timeoutMs = kDeadlineMs);

// Moves a top-level window to the screen's bottom-right corner and pumps messages until it is
// there; false when it did not get there.
[[nodiscard]] bool MoveToBottomRight(HWND window);

// Pumps messages until ScreenShowsWindow; false after the deadline.
[[nodiscard]] bool WaitUntilScreenShows(HWND window, DWORD timeoutMs = kDeadlineMs);

} // namespace testing_support
