// CBufferDC: a paint context whose drawing goes to an off-screen bitmap of the client size and
// reaches the window in one copy when it ends, so a control that repaints often does not
// flicker. When painting cannot begin it draws nowhere, as a plain paint context would.
#pragma once

#include "framework/paint_dc.h"
#include "imaging/gdi_handles.h"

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
    std::optional<imaging_gdi::MemoryDc> memoryDc_;
    imaging_gdi::UniqueBitmap offscreen_;
    std::optional<imaging_gdi::Selection> selection_; // puts the memory context's own bitmap back
    RECT client_{};
};
