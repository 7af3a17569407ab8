/*
 * Pairs BeginPaint with EndPaint over the object's lifetime, sharing one window handle and one
 * m_ps between the two calls.
 */
#include "framework/paint_dc.h"

// The initializers read window_ and paintDc_ only after those members are set, which holds because
// the members are declared in that order.
CPaintDC::CPaintDC(CWnd* window)
    : window_(window != nullptr ? window->GetSafeHwnd() : nullptr),
      paintDc_(window_ != nullptr ? BeginPaint(window_, &m_ps) : nullptr), outputDc_(paintDc_),
      attributeDc_(paintDc_)
{
}

CPaintDC::~CPaintDC()
{
    if (paintDc_ != nullptr)
        EndPaint(window_, &m_ps);
}
