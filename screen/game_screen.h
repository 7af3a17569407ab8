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
#include "screen/screen_kinds.h"
#include "screen/screen_status.h"
#include "screen/screen_texts.h"
#include "screen/text_recog.h"
#include "solver/engine.h"

class GameScreen {
  public:
    GameScreen() = default;
    // Deletes CachedWindowCapture and drops its converted pixels: the capture of the game
    // window belongs to its reader.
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

    // Replaces RecognisedBoard by the 81 cells read from this pass's capture of the board
    // screen, measured from GameAreaAnchor.
    void ReadBoard();

    // One location pass: finds the game window, resets the zoom of a new browser window or
    // fixes its view size, captures the window once and recognises the showing screen in
    // this pass's search region. True when a screen was recognised: ScreenKind,
    // GameAreaAnchor and ButtonRects then describe it. Skipped (returning the last result)
    // while the user holds the primary mouse button.
    [[nodiscard]] bool Locate();

    // One look at the game: locates it and returns which screen and buttons show (fifteen
    // "." when the game is not located; the last result while the user holds the primary
    // button). On the board it also reads RecognisedBoard (keeping the better of this and
    // the earlier readings), MovesLeft, FastMoveFlag and BoardSnapshot; every button seen is
    // pictured once in ButtonSnapshots.
    [[nodiscard]] ScreenStatus Analyse();
    // Whether the button of a pop-up screen shows in ButtonRects[slot]: "X" or ".". A check
    // with aroundHit also moves that rectangle onto the button found.
    [[nodiscard]] char CheckButton(const ButtonCheck& check, int slot);
    // Pictures `rect` of this pass's capture into BoardSnapshot.
    void SnapshotBoard(RECT rect);
    // Pictures each showing button whose holder has no valid picture yet.
    void SnapshotButtons(ScreenStatus status);

    // The screen tests of a location pass on this pass's capture: the templates of each
    // screen searched in `region`, in the order of kScreenKinds. Returns the ScreenKind
    // found (kNoScreenKind: none) and its anchor; updates LastHit, MarkerOnLeft, BoardSeen and
    // MatchTolerance as the tests go. `windowWidth` places the marker bar's left third.
    [[nodiscard]] ScreenKindId FindShowingScreen(RECT region, LONG windowWidth, POINT* anchor);

    HWND gameWindow = nullptr;
    TextRecog textRecog;
    POINT GameAreaAnchor{0, 0}; // (0, 0): not located
    ButtonRectList ButtonRects{};

  private:
    [[nodiscard]] std::string ReadScreenText(const ScreenTextReading& reading, LONG x, LONG y);
    [[nodiscard]] bool IsTextShowing(const ScreenTextTest& test, int hx, int hy);
    void AnalyseBoardScreen(ScreenStatus& status);
    // The further test of a screen row at its template hit.
    [[nodiscard]] bool Confirms(ScreenConfirmation confirm, POINT hit);
};
