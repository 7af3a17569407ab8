// End-to-end fixture: PracticeGame.exe (copied beside the test program) in its own process,
// its windows, and the state file it rewrites after every change.
#pragma once

#include "child_process.h"

#include "tests/support/test_window.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class PracticeGameProcess {
  public:
    // A point of the page view where no screen of the game has anything to press.
    static constexpr POINT kQuietViewPoint{4, 590};

    // The game window's top-left goes to `at` on the screen; its page view starts at `view`;
    // `popUps` pop-ups come between a level's end and its "next" screen; the marker screen
    // goes on by itself after `markerMs` (0: the game's own time).
    PracticeGameProcess(std::uint32_t seed, int moves, POINT at = {0, 0}, SIZE view = {848, 600},
                        int popUps = 4, DWORD markerMs = 0);
    ~PracticeGameProcess();
    PracticeGameProcess(const PracticeGameProcess&) = delete;
    PracticeGameProcess& operator=(const PracticeGameProcess&) = delete;

    // The process runs and its windows were found.
    [[nodiscard]] bool Started() const { return view_ != nullptr; }
    [[nodiscard]] HWND top() const { return top_; }
    [[nodiscard]] HWND view() const { return view_; }

    // The last state the game wrote, each line's first word the key and the rest its value
    // (see PracticeSession::StateText, and "shown", "pointer" and "button": a left-button event
    // "down|up TIME EXTRA X Y" with the message's time, its dwExtraInfo in hex and its point on
    // the screen); a key written on several lines keeps its last value. Empty when there is
    // none yet.
    [[nodiscard]] std::map<std::string, std::string> State() const;
    [[nodiscard]] int StateNumber(const std::string& key) const; // -1 when missing
    // Every value of a key written on several lines ("click", "swap", "button"), in order.
    [[nodiscard]] std::vector<std::string> Records(const std::string& key) const;
    // Dispatches this thread's messages until `done` holds for the state, or `timeoutMs` passes.
    [[nodiscard]] bool
    WaitForState(const std::function<bool(const std::map<std::string, std::string>&)>& done,
                 DWORD timeoutMs) const;

    // Waits until the game says that the screen shows its latest picture, at the page view's
    // present size; false after the deadline.
    [[nodiscard]] bool WaitUntilShown(DWORD timeoutMs = testing_support::kDeadlineMs) const;

    // Presses the toolbar's reload button: the run starts again with the next seed. False
    // when the game did not say so before the deadline.
    [[nodiscard]] bool Reload();
    // Moves the pointer over the page view's bottom-left corner, where nothing reacts to it,
    // and waits until the game says it is there: the game takes input in the order it was
    // sent, so all input sent to it before has then reached it. False after the deadline.
    [[nodiscard]] bool EarlierInputArrived() const;
    // Ends the marker screen's time now (a test that held the marker has read it).
    void EndMarkerTime() const;
    // Closes the game window, as a person closes the browser; false when the program did not
    // end within `timeoutMs`.
    [[nodiscard]] bool Close(DWORD timeoutMs = testing_support::kDeadlineMs);

    // A point of the page view in window coordinates of the game window (from the top-left
    // of its GetWindowRect), as the screen reader measures.
    [[nodiscard]] POINT WindowPointOfView(POINT viewPoint) const;

  private:
    std::string stateFile_;
    ChildProcess process_;
    HWND top_ = nullptr;
    HWND view_ = nullptr;
};
