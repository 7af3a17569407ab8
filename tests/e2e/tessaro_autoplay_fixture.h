// Tessaro.exe started by a test with settings of its own, its dialog in the bottom-right
// corner, read from the screen, and driven by its AutoPlay button.
#pragma once

#include "child_process.h"
#include "dialog_face.h"
#include "practice_game_fixture.h"
#include "practice_game_process.h"
#include "program_settings.h"

#include "app/skin_dialog.h"
#include "resources/resource_ids.h"
#include "tests/support/process_state_test.h"
#include "tests/support/test_window.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The settings keys as the settings file holds them.
inline constexpr ProgramSetting kFastPlay{"SPEED", "PlaySpeed:", "1"};
inline constexpr ProgramSetting kPlayAgain{"AUTO-PLAY", "AlwaysPlayAgain:", "1"};
inline constexpr ProgramSetting kStopAtTheEnd{"AUTO-PLAY", "AlwaysPlayAgain:", "0"};
// No play-time limit: with one, the program would always play again.
inline constexpr ProgramSetting kNoTimeLimit{"AUTO-PLAY", "PlayTime:", "6"};

inline const std::initializer_list<std::string> kPlaying = {"Playing...", "Thinking..."};

// Every press the game logged hit a cell of the board or, on any other screen, its button:
// the program presses nothing else. The number of buttons pressed.
inline int ExpectEveryClickOnACellOrAButton(const PracticeGameProcess& game)
{
    int buttons = 0;
    for (const std::string& click : game.Records("click")) {
        const std::vector<std::string> words = SplitWords(click); // screen x y target
        if (words.size() != 4) {
            ADD_FAILURE() << "click record: " << click;
            continue;
        }
        if (words[0] == "board")
            EXPECT_EQ(words[3].rfind("cell:", 0), 0u) << click;
        else
            EXPECT_EQ(words[3], "button") << click;
        buttons += words[3] == "button";
    }
    return buttons;
}

// Tessaro.exe with its dialog in the bottom-right corner, read from the screen.
class TessaroAutoPlay : public testing_support::ProcessStateTest {
  protected:
    // Writes the settings and starts the program; false when the settings were not written or
    // its dialog did not come or could not be placed.
    [[nodiscard]] bool Start(std::initializer_list<ProgramSetting> settings)
    {
        settings_ = std::make_unique<ProgramSettings>(settings);
        if (!settings_->Written())
            return false;
        tessaro_ = std::make_unique<ChildProcess>(ProgramFolder() + "Tessaro.exe", "");
        dialog_ = PlacedDialog(*tessaro_);
        if (dialog_ == nullptr)
            return false;
        face_ = std::make_unique<DialogFace>(dialog_);
        return true;
    }
    [[nodiscard]] bool Press(int button) const { return face_->Press(button); }
    [[nodiscard]] std::string Status(std::initializer_list<std::string> texts, DWORD timeoutMs) const
    {
        return face_->WaitForText(kStatusSlot, texts, timeoutMs);
    }
    // Presses AutoPlay and waits until the dialog says that it plays.
    [[nodiscard]] bool StartAutoPlay() const
    {
        return !Status({"Monitoring game..."}, 30000).empty() && Press(IDC_AUTOPLAY) &&
               !Status(kPlaying, testing_support::kDeadlineMs).empty();
    }
    // Sends the AutoPlay button's command, as its click does, without moving the pointer: a click
    // of the test's while the program plays could cross the program's own clicks, each taking
    // the pointer from the other's target.
    void CommandAutoPlay() const
    {
        PostMessageA(dialog_, WM_COMMAND, MAKEWPARAM(IDC_AUTOPLAY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog_, IDC_AUTOPLAY)));
    }
    // Presses AutoPlay and waits until the program has played a swap in the game.
    [[nodiscard]] bool AutoPlaysASwap(const PracticeGameProcess& game) const
    {
        return StartAutoPlay() && game.WaitForState(StateIsNot("swaps", "0"), 30000);
    }

    // The settings go back only once the program has ended.
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<ChildProcess> tessaro_;
    HWND dialog_ = nullptr;
    std::unique_ptr<DialogFace> face_;
};
