// CBufferDC: a paint context whose drawing goes to an off-screen bitmap of the client size and
// reaches the window in one copy when it ends, so a control that repaints often does not
// flicker. When painting cannot begin it draws nowhere, as a plain paint context would.
#pragma once

#include "framework/gdi_handles.h"
#include "framework/paint_dc.h"

#include <optional>

class CBufferDC : public CPaintDC {
  public:
    explicit CBufferDC(CWnd* window);
    ~CBufferDC() override;

    // Copies the off-screen picture to the window's client area.
    void Flush();

  private:
    HDC savedOutputDc_;
    HDC savedAttributeDc_;
    std::optional<framework::MemoryDC> memoryDc_;
    framework::UniqueBitmap offscreen_;
    std::optional<framework::SelectionGuard> selection_; // puts the memory context's own bitmap back
    RECT client_{};
};
