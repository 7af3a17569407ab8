#include "app/buffer_dc.h"

CBufferDC::CBufferDC(CWnd* window)
    : CPaintDC(window), savedOutputDc_(outputDc_), savedAttributeDc_(attributeDc_)
{
    if (window_ == nullptr || paintDc_ == nullptr)
        return;
    ::GetClientRect(window_, &client_);
    memoryDc_.emplace(paintDc_);
    offscreen_.Reset(
        CreateCompatibleBitmap(paintDc_, client_.right - client_.left, client_.bottom - client_.top));
    if (!*memoryDc_ || !offscreen_)
        return;
    selection_.emplace(memoryDc_->Get(), offscreen_.Get());
    if (!selection_->Selected())
        return;
    outputDc_ = memoryDc_->Get();
    attributeDc_ = memoryDc_->Get();
}

CBufferDC::~CBufferDC()
{
    Flush();
    outputDc_ = savedOutputDc_;
    attributeDc_ = savedAttributeDc_;
    // The selection, the off-screen bitmap and the memory context end in that order as the
    // members go; the base class then ends painting.
}

void CBufferDC::Flush()
{
    if (paintDc_ == nullptr || outputDc_ == paintDc_)
        return;
    BitBlt(paintDc_, client_.left, client_.top, client_.right - client_.left, client_.bottom - client_.top,
           outputDc_, 0, 0, SRCCOPY);
}
