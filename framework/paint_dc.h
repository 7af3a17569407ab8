// CPaintDC: BeginPaint on construction, EndPaint on destruction, for a WM_PAINT handler.
#pragma once

#include "framework/wnd.h"

class CPaintDC {
  public:
    explicit CPaintDC(CWnd* window);
    virtual ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    // The context to draw with (null when painting could not begin).
    [[nodiscard]] HDC GetSafeHdc() const { return outputDc_; }

    PAINTSTRUCT m_ps{};

  protected:
    HWND window_;
    HDC paintDc_;     // what BeginPaint gave; EndPaint takes it back
    HDC outputDc_;    // where drawing goes: the paint context unless a derived class redirects it
    HDC attributeDc_; // where attributes are read from
};
