/*
 * Records the program's marked mouse input through a low-level hook once armed, and checks each
 * new entry against the condition set by ActAfter. When the condition first holds, the hook
 * signals a time-critical thread, which waits the delay, runs the act and stamps its tick. Only
 * one instance may own the hook, through Active. lock_ guards the log and settings that the hook
 * and the test's thread share.
 */
#include "user_reaction.h"

#include "screen/user_button_watch.h"

#include <utility>

namespace {

// The one UserReaction whose hook runs (the hook procedure has no context of its own).
std::atomic<UserReaction*> Active{nullptr};

} // namespace

UserReaction::UserReaction()
    : fire_(CreateEventA(nullptr, FALSE, FALSE, nullptr)), finish_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    UserReaction* none = nullptr;
    // A second instance made while another is active gets no hook and no thread, so Watching()
    // stays false.
    if (fire_ == nullptr || finish_ == nullptr || !Active.compare_exchange_strong(none, this))
        return;
    hook_.emplace(OnMouseEvent);
    watching_ = hook_->Hooked();
    if (watching_)
        user_ = std::thread([this] { RunUser(); });
}

UserReaction::~UserReaction()
{
    Stop();
    if (fire_ != nullptr)
        CloseHandle(fire_);
    if (finish_ != nullptr)
        CloseHandle(finish_);
}

void UserReaction::Stop()
{
    // finish_ is manual-reset, so it ends both the thread's main wait and its delay wait.
    if (finish_ != nullptr)
        SetEvent(finish_);
    if (user_.joinable())
        user_.join();
    hook_.reset();
    UserReaction* self = this;
    // Clears Active only if it still points to this instance.
    Active.compare_exchange_strong(self, nullptr);
}

void UserReaction::ActAfter(When when, DWORD delayMs, std::function<void()> act)
{
    const std::lock_guard<std::mutex> guard(lock_);
    when_ = std::move(when);
    delayMs_ = delayMs;
    act_ = std::move(act);
    // since_ lets a condition tell inputs that came after this call: with 10 entries logged, "size
    // == since + 1" holds on the next input. Clearing trigger_ and actedAt_ lets the act fire
    // again.
    since_ = log_.size();
    trigger_.reset();
    actedAt_.reset();
}

LRESULT CALLBACK UserReaction::OnMouseEvent(int code, WPARAM message, LPARAM data)
{
    UserReaction* self = Active.load();
    if (code == HC_ACTION && self != nullptr && self->armed_.load()) {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        // Inputs without OwnInputMark are never logged.
        if (event.dwExtraInfo == OwnInputMark)
            self->Note(static_cast<UINT>(message), event);
    }
    return CallNextHookEx(nullptr, code, message, data);
}

void UserReaction::Note(UINT message, const MSLLHOOKSTRUCT& event)
{
    const std::lock_guard<std::mutex> guard(lock_);
    log_.push_back({message, event.pt, event.time});
    // Once trigger_ is set, no later input is checked, so the act fires once per ActAfter.
    if (when_ && !trigger_ && when_(log_, since_)) {
        trigger_ = log_.size() - 1;
        SetEvent(fire_);
    }
}

void UserReaction::RunUser()
{
    // The act must come within the program's shortest waits (8 ms of held button).
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    const HANDLE events[] = {fire_, finish_};
    // Ends when finish_ is set (WAIT_OBJECT_0 + 1) or the wait fails.
    while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
        DWORD delayMs = 0;
        std::function<void()> act;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            // Copied under the lock so the act runs without holding lock_ and does not block Note.
            delayMs = delayMs_;
            act = act_;
        }
        // The delay places the act in the program's click; it waits for nothing.
        if (delayMs > 0 && WaitForSingleObject(finish_, delayMs) != WAIT_TIMEOUT)
            return;
        const DWORD at = GetTickCount();
        act();
        const std::lock_guard<std::mutex> guard(lock_);
        actedAt_ = at;
    }
}

std::optional<DWORD> UserReaction::ActedAt() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return actedAt_;
}

std::vector<UserReaction::ProgramInput> UserReaction::Log() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return log_;
}

std::optional<std::size_t> UserReaction::Trigger() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return trigger_;
}
