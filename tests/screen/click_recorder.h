// Test fixtures for synthesised input under Wine: a recorder of the mouse-button messages that
// reach a window, a stand-in for a browser window, and a guard that swaps the mouse buttons.
#pragma once

#include "imaging/win_types.h"
#include "tests/support/message_tap.h"
#include "tests/support/test_window.h"

#include <memory>
#include <vector>

namespace testing_support {

struct RecordedClick {
    UINT message;
    POINT client; // where the message says the pointer was, in client coordinates
};

// Records every mouse-button message that a window receives, for the recorder's lifetime.
class ClickRecorder {
  public:
    explicit ClickRecorder(HWND window);
    ClickRecorder(const ClickRecorder&) = delete;
    ClickRecorder& operator=(const ClickRecorder&) = delete;

    [[nodiscard]] const std::vector<RecordedClick>& clicks() const { return clicks_; }
    [[nodiscard]] int Count(UINT message) const;
    // The client points of the recorded messages of one kind, in arrival order.
    [[nodiscard]] std::vector<POINT> PointsOf(UINT message) const;
    void Clear() { clicks_.clear(); }

  private:
    std::vector<RecordedClick> clicks_;
    MessageTap tap_; // last: it feeds clicks_
};

// A browser as the assistant sees it: a top-level window of class topClass (captioned unless
// another style is given) whose page view, a child of class viewClass, fills the client area
// below a 40-pixel toolbar. It is topmost, so no other test's window lies over it.
class BrowserStandIn {
  public:
    BrowserStandIn(const char* topClass, const char* viewClass, RECT screenRect,
                   DWORD topStyle = WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);

    [[nodiscard]] HWND top() const { return top_->handle(); }
    [[nodiscard]] HWND view() const { return view_->handle(); }
    // The page view's client point under window point p of the top-level window.
    [[nodiscard]] POINT ViewPointOf(POINT windowPoint) const;

  private:
    std::unique_ptr<TestWindow> top_;
    std::unique_ptr<TestWindow> view_;
};

// Puts a window above every non-topmost window without activating it.
void MakeTopmost(HWND window);

// Swaps the mouse buttons for its lifetime, as a left-handed user does.
class SwappedMouseButtons {
  public:
    SwappedMouseButtons() { SwapMouseButton(TRUE); }
    ~SwappedMouseButtons() { SwapMouseButton(FALSE); }
    SwappedMouseButtons(const SwappedMouseButtons&) = delete;
    SwappedMouseButtons& operator=(const SwappedMouseButtons&) = delete;
};

} // namespace testing_support
