// GameScreen: the reader of the game's browser window. One object, owned by the main dialog,
// holds the game window, the text recogniser, the anchor of the game area and the button
// rectangles laid out from it; everything the screen reader measures is relative to the anchor.
//
// Its operations live in files by subject: this object and its state queries
// (game_screen.cpp), the texts and numbers it reads (game_screen_texts.cpp), the choice of
// the game window (game_screen_window_finding.cpp) and the playing of clicks
// (game_screen_click_playing.cpp). The location pass, the analysis and the board reading
// join it the same way. Window coordinates count from the top-left of the game window's
// GetWindowRect.
// User-interface thread only.
#pragma once

#include "imaging/win_types.h"
#include "screen/button_layout.h"
#include "screen/screen_texts.h"
#include "screen/text_recog.h"
#include "solver/engine.h"

class GameScreen {
  public:
    GameScreen() = default;
    // Deletes CachedWindowCapture: the capture of the game window belongs to its reader.
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // The last pass found a game window.
    [[nodiscard]] bool HasWindow() const;
    // A game window, and a located game area: both anchor coordinates non-zero.
    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] bool IsForeground() const;
    void BringToFront() const;
    // Recomputes ButtonRects from GameAreaAnchor.
    void LayoutButtonRects();

    // Chooses the game window for this pass: the remembered one while it is usable; else the
    // topmost eligible top-level window other than the main dialog, confirmed (and then
    // remembered) under GameAreaAnchor once the game area is known. Sets gameWindow, or
    // clears it and returns false.
    [[nodiscard]] bool FindGameWindow();

    // Plays the engine's answer on the game window: a slot 0..11 clicks that button, ActionMove
    // the two cells of MovePoints, with PlaySpeed x AUTOPLAY_STEP_MS between entries (the waits
    // dispatch messages). Nothing is clicked while the user holds the primary button, and the
    // list stops when auto-play stops, the game window loses the foreground, or at a finished
    // game unless the user plays again. Always true: the dialog's play step is over.
    bool PlayClicks(const ActionList& actions);

    // The words beside a template just found at hit point (hx, hy) in window coordinates.
    [[nodiscard]] bool IsInviteText(int hx, int hy);
    [[nodiscard]] bool IsWorldAliveText(int hx, int hy);
    [[nodiscard]] bool IsCompletedText(int hx, int hy);
    [[nodiscard]] bool IsActionButtonText(int hx, int hy);
    [[nodiscard]] bool IsNextText(int hx, int hy);
    [[nodiscard]] bool IsEndGameText(int hx, int hy);
    [[nodiscard]] bool IsSkipText(int hx, int hy);
    [[nodiscard]] bool IsContinueText(int hx, int hy);
    // The moves-left number left of the board's top row; 0 when none is readable.
    [[nodiscard]] int ReadMovesLeft();

    HWND gameWindow = nullptr;
    TextRecog textRecog;
    POINT GameAreaAnchor{0, 0}; // (0, 0): not located
    ButtonRectList ButtonRects{};

  private:
    [[nodiscard]] std::string ReadScreenText(const ScreenTextReading& reading, LONG x, LONG y);
    [[nodiscard]] bool IsTextShowing(const ScreenTextTest& test, int hx, int hy);
};
