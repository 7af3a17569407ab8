// The user who acts at chosen moments of the program's clicks: a low-level mouse hook of the
// test process logs every input that carries the program's mark, and once the chosen input
// has come, a thread of its own waits the given delay and then acts, with unmarked input, as
// the user's hand does.
#pragma once

#include "screen/mouse_hook_thread.h"

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class UserReaction {
  public:
    // One input of the program's as the hook saw it: the message, the pointer's point on the
    // screen, and the input's time stamp.
    struct ProgramInput {
        UINT message;
        POINT point;
        DWORD time;
    };
    // Whether the user acts after the newest input of `log` (the program's input since Arm, in
    // the order the system took it); `since` is the index of the first input that came after
    // ActAfter. Called in the hook for every input: quick, never waiting.
    using When = std::function<bool(const std::vector<ProgramInput>& log, std::size_t since)>;

    // Installs the hook; nothing is logged before Arm. Watching() false when the hook failed.
    UserReaction();
    // Ends both threads (Stop).
    ~UserReaction();
    UserReaction(const UserReaction&) = delete;
    UserReaction& operator=(const UserReaction&) = delete;

    [[nodiscard]] bool Watching() const { return watching_; }
    // Logs the program's input from now on (the test's own clicks before it do not count).
    void Arm() { armed_.store(true); }
    // From now on, the first input that `when` picks sets `act` off, `delayMs` later, once. The
    // act set before must have come (or never be wanted).
    void ActAfter(When when, DWORD delayMs, std::function<void()> act);
    // GetTickCount just before the act; empty until then.
    [[nodiscard]] std::optional<DWORD> ActedAt() const;
    // The program's input since Arm, and the index of the input that set the act off.
    [[nodiscard]] std::vector<ProgramInput> Log() const;
    [[nodiscard]] std::optional<std::size_t> Trigger() const;
    // Ends the hook and the user's thread: an act under way is finished first, one not yet
    // begun never comes. Idempotent.
    void Stop();

  private:
    static LRESULT CALLBACK OnMouseEvent(int code, WPARAM message, LPARAM data);
    void Note(UINT message, const MSLLHOOKSTRUCT& event);
    void RunUser();

    std::atomic<bool> armed_{false};
    mutable std::mutex lock_;
    // Guarded by lock_:
    std::vector<ProgramInput> log_;
    When when_;
    DWORD delayMs_ = 0;
    std::function<void()> act_;
    std::size_t since_ = 0;
    std::optional<std::size_t> trigger_;
    std::optional<DWORD> actedAt_;

    HANDLE fire_;   // set by the hook at the chosen input
    HANDLE finish_; // set by Stop
    bool watching_ = false;
    std::optional<MouseHookThread> hook_;
    std::thread user_;
};
