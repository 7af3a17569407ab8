#include "user_press.h"

#include "screen/user_button_watch.h"
#include "tests/support/mouse_input.h"

namespace {

// The one UserPress whose hook runs (the hook procedure has no context of its own).
std::atomic<UserPress*> Active{nullptr};

} // namespace

UserPress::UserPress(const Moment& moment)
    : moment_(moment), fire_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      finish_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (fire_ == nullptr || finish_ == nullptr || Active.load() != nullptr)
        return;
    Active.store(this);
    hook_.emplace(OnMouseEvent);
    watching_ = hook_->Hooked();
    if (watching_)
        presser_ = std::thread([this] { RunPresser(); });
}

UserPress::~UserPress()
{
    if (finish_ != nullptr)
        SetEvent(finish_);
    if (presser_.joinable())
        presser_.join();
    hook_.reset();
    Release();
    UserPress* self = this;
    Active.compare_exchange_strong(self, nullptr);
    if (fire_ != nullptr)
        CloseHandle(fire_);
    if (finish_ != nullptr)
        CloseHandle(finish_);
}

LRESULT CALLBACK UserPress::OnMouseEvent(int code, WPARAM message, LPARAM data)
{
    UserPress* self = Active.load();
    if (code == HC_ACTION && self != nullptr && self->armed_.load() && message == self->moment_.buttonMessage &&
        reinterpret_cast<const MSLLHOOKSTRUCT*>(data)->dwExtraInfo == OwnInputMark &&
        self->seen_.fetch_add(1) + 1 == self->moment_.ordinal)
        SetEvent(self->fire_);
    return CallNextHookEx(nullptr, code, message, data);
}

void UserPress::RunPresser()
{
    // The press must come within the program's 8 ms hold when the moment is a press of its own.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    const HANDLE events[] = {fire_, finish_};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0)
        return;
    // The delay places the press in the program's click; it waits for nothing.
    if (moment_.delayMs > 0 && WaitForSingleObject(finish_, moment_.delayMs) != WAIT_TIMEOUT)
        return;
    pressedAt_.store(GetTickCount());
    testing_support::PressLeftButton();
    pressed_.store(true);
}

std::optional<DWORD> UserPress::PressedAt() const
{
    if (!pressed_.load())
        return std::nullopt;
    return pressedAt_.load();
}

void UserPress::Release()
{
    if (pressed_.load() && !released_) {
        released_ = true;
        testing_support::ReleaseLeftButton();
    }
}
