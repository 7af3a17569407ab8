// Windows test fixture of the location and analysis passes: a TemplateScene as the game
// window, the screen reader's and solver's state reset around every test.
#pragma once

#include "imaging/imaging_state.h"
#include "screen/game_screen.h"
#include "screen/mouse_input.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "solver/solver_state.h"
#include "template_scene.h"
#include "tests/support/mouse_input.h"
#include "tests/support/process_state.h"

#include <gtest/gtest.h>

class GameScreenScene : public testing::Test {
  protected:
    void SetUp() override { Restart(); }
    void TearDown() override { ResetProcessState(); }

    // State as the dialog leaves it at start, with the scene as the game window whatever
    // else is on the screen.
    void Restart()
    {
        ResetProcessState();
        InitEmptyScreenStatus();
        RememberedGameWindow = scene.window();
    }

    // Analyses until a pass has located a screen (the first passes may search other regions).
    ScreenStatus AnalyseLocated()
    {
        ScreenStatus status;
        for (int pass = 0; pass < 7; ++pass) {
            status = screen.Analyse();
            if (ScreenKind != 0)
                break;
        }
        return status;
    }

    TemplateScene scene;
    GameScreen screen;
};

// Holds the primary mouse button down (synthesised) for its lifetime.
class HeldPrimaryButton {
  public:
    HeldPrimaryButton() { Send(MOUSEEVENTF_LEFTDOWN, true); }
    ~HeldPrimaryButton() { Send(MOUSEEVENTF_LEFTUP, false); }
    HeldPrimaryButton(const HeldPrimaryButton&) = delete;
    HeldPrimaryButton& operator=(const HeldPrimaryButton&) = delete;

  private:
    static void Send(DWORD flag, bool down)
    {
        testing_support::SendMouseButtons(flag);
        EXPECT_TRUE(testing_support::PumpUntil([&] { return IsMouseButtonDown(0) == down; }));
    }
};
