// One running copy per Windows logon. Two copies would play against each other: the second
// dialog opens over the first and hides its Stop button, and each copy puts the cursor back
// where it found it after a click, which is where the other copy clicks. The first copy holds
// a logon-wide mark for its whole run; a later start shows the running copy's main dialog
// and ends, touching neither the settings file nor the game.
#pragma once

#include "imaging/win_types.h"

// The message that the running copy's main dialog answers with kRunningCopyAnswer after
// coming back from the tray or from its minimised state, as the tray's "Restore" does.
// Other windows do not know it and answer 0.
[[nodiscard]] UINT ShowRunningCopyMessage();
inline constexpr LRESULT kRunningCopyAnswer = 0x54657373;

// The mark of a running copy: a named mutex in the logon session's namespace, held while the
// object lives.
class RunningCopyMark {
  public:
    RunningCopyMark();
    ~RunningCopyMark();
    RunningCopyMark(const RunningCopyMark&) = delete;
    RunningCopyMark& operator=(const RunningCopyMark&) = delete;

    // Whether another copy held the mark before this one.
    [[nodiscard]] bool AnotherCopyRuns() const { return anotherCopyRuns_; }

  private:
    HANDLE mutex_ = nullptr;
    bool anotherCopyRuns_ = false;
};

// Finds the running copy's main dialog among the top-level windows, has it show itself and
// makes it (or the dialog it has open) the foreground window. The dialog, or null when no
// window answered (the running copy is still starting or already ending).
HWND BringRunningCopyToFront();
