// Tessaro.exe and the practice game as a person runs them: the dialog's "Play Hint" button,
// pressed with real mouse input, makes the program find, read and play a move in the game.
#include "child_process.h"
#include "practice_game_process.h"

#include "app/skin_dialog.h"
#include "screen/mouse_input.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using testing_support::PumpUntil;

namespace {

TEST(TessaroProgram, PlayHintPressedWithRealInputPlaysASwapInThePracticeGame)
{
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    ASSERT_TRUE(tessaro.Started());
    const HWND dialog = tessaro.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    // The game needs the whole screen's width, and the reader sees only a game window that
    // lies wholly on the screen: the dialog goes to the bottom-right corner, beside the board.
    RECT dialogRect{};
    GetWindowRect(dialog, &dialogRect);
    const int left = GetSystemMetrics(SM_CXSCREEN) - (dialogRect.right - dialogRect.left);
    const int top = GetSystemMetrics(SM_CYSCREEN) - (dialogRect.bottom - dialogRect.top);
    ASSERT_TRUE(SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(PumpUntil([&] {
        GetWindowRect(dialog, &dialogRect);
        return dialogRect.left == left && dialogRect.top == top;
    }));
    PracticeGameProcess game(21, 20);
    ASSERT_TRUE(game.Started());

    const HWND playHint = GetDlgItem(dialog, IDC_PLAYHINT);
    ASSERT_NE(playHint, nullptr);
    RECT button{};
    GetWindowRect(playHint, &button);
    // Inside the button, away from its edges, in the dialog's window coordinates.
    const RECT press{button.left - dialogRect.left + 4, button.top - dialogRect.top + 4,
                     button.right - dialogRect.left - 4, button.bottom - dialogRect.top - 4};

    // The program needs a few timer rounds to locate the game; a press before that is ignored.
    bool swapped = false;
    for (int attempt = 0; attempt < 10 && !swapped; ++attempt) {
        ClickInRectOnce(dialog, press, 0, false, 0, 20);
        swapped = game.WaitForState(
            [](const std::map<std::string, std::string>& state) {
                const auto found = state.find("swaps");
                return found != state.end() && found->second != "0";
            },
            4000);
    }
    ASSERT_TRUE(swapped) << "presses " << game.StateNumber("presses") << ", rejected swaps "
                         << game.StateNumber("rejected") << ", selected " << game.StateNumber("selected");
    EXPECT_EQ(game.StateNumber("rejected"), 0) << "the program played only moves that make runs";
    EXPECT_LT(game.StateNumber("moves_left"), 20);

    // Closing the dialog ends the program.
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tessaro.WaitForExit(10000));
}

} // namespace
