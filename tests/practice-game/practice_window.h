// The practice game's windows: a top-level window of the class a Chromium browser uses, with
// a toolbar strip and a page-view child of the browser's page-view class. The view shows the
// session's screen and turns left-button presses into presses on cells and buttons.
#pragma once

#include "practice_options.h"
#include "practice_session.h"

#include <windows.h>

#include <string>

// Posted to the game's top-level window by a test that held the marker screen (a long
// --marker-ms) until it had read it: the marker's time is up now, and the game goes on as it
// does when the time runs out. Other screens do not take it.
inline constexpr UINT kMarkerTimeUpMessage = WM_APP + 1;

class PracticeWindow {
  public:
    explicit PracticeWindow(const PracticeOptions& options);
    ~PracticeWindow();
    PracticeWindow(const PracticeWindow&) = delete;
    PracticeWindow& operator=(const PracticeWindow&) = delete;

    // False when the windows could not be made.
    [[nodiscard]] bool Create(HINSTANCE instance);

  private:
    // Both windows: the top-level one paints the toolbar and ends the program when it goes;
    // the page view (the child) paints the page and takes the presses.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void PaintToolbar(HDC dc) const;
    void PaintView(HDC dc) const;
    void Press(POINT viewPoint);
    // A press in the toolbar: its reload button reloads the page.
    void PressToolbar(POINT clientPoint);
    // The pointer moved over the page view: an observer learns that its input has come this
    // far (the game takes input in the order it was sent).
    void Hover(POINT viewPoint);
    // A left-button event of either window, from the message being handled: an observer learns
    // when it was sent (the message's time) and whose it was (its dwExtraInfo).
    void NoteButton(const char* change);
    void MoveOnByItself();
    // Shows the session's new state, and times a screen that goes on by itself from when it
    // comes (`before` is the screen that showed until then).
    void ShowChange(PracticeScreen before);
    // The title and the state file tell an observer what happened, whether the screen shows
    // the latest picture yet (so an observer reads the screen only then), and where the
    // pointer last moved over the page view.
    void Publish() const;
    // "0" while the latest picture is not on the screen yet, else the page view's size then
    // ("848x600"): an observer that resized the view knows the picture is of the new size.
    [[nodiscard]] std::string ShownText() const;
    // After a paint: watches the screen until it shows the new picture, then publishes that;
    // gives up after a while (a window covered in part never shows its picture whole).
    void WatchForShown();
    void CheckShown();

    PracticeOptions options_;
    PracticeSession session_;
    HWND top_ = nullptr;
    HWND view_ = nullptr;
    bool shown_ = false;
    POINT pointer_{-1, -1}; // in the page view; none yet
    DWORD watchStartedAt_ = 0; // GetTickCount at the paint being watched for
    std::string buttons_;      // state lines "button down|up TIME EXTRA", in the order they came
};
