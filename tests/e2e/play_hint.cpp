#include "play_hint.h"

#include "app/skin_dialog.h"
#include "tests/support/test_window.h"

using testing_support::PumpUntil;

namespace {

constexpr int kMostPresses = 5;
// A press that starts no run within this is made again. When the program was only slow to
// take it, the presses wait in its queue in order: the first starts the run, which disables
// the button, and the next finds the run going and does nothing.
constexpr DWORD kRunStartsMs = 2000;

} // namespace

bool PlayHintPlaysASwap(const DialogFace& face, const PracticeGameProcess& game)
{
    const HWND button = GetDlgItem(face.dialog(), IDC_PLAYHINT);
    const auto idle = [&] { return IsWindowEnabled(button) != FALSE; };
    const int swapsBefore = game.StateNumber("swaps");
    for (int press = 0;; ++press) {
        // The last run has ended, and a pointer move of ours, which reaches the game after the
        // run's clicks, has arrived.
        if (!PumpUntil(idle) || !game.EarlierInputArrived())
            return false;
        if (game.StateNumber("swaps") > swapsBefore)
            return true;
        if (press == kMostPresses || !face.Press(IDC_PLAYHINT))
            return false;
        (void)PumpUntil([&] { return !idle(); }, kRunStartsMs);
    }
}
