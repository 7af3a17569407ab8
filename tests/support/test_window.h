// Real windows for the Windows tests: a top-level window of a chosen class at a known
// screen rectangle, destroyed with its owner, and a bounded message pump.
#pragma once

#include "imaging/win_types.h"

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
    // Replaces the painter and repaints at once.
    void Repaint(std::function<void(HDC, RECT)> paint);

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    HWND window_ = nullptr;
    std::function<void(HDC, RECT)> paint_;
};

// Dispatches the thread's messages until `done` is true or `timeoutMs` passes; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 2000);
// Dispatches whatever is queued now.
void PumpPending();

} // namespace testing_support
