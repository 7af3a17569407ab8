// Tessaro.exe's main dialog as the user sees it, from the screen's pixels: its text slots
// compared with the texts drawn in the slot's font and colour over the program's own skin;
// and where the dialog and its buttons are.
#pragma once

#include "child_process.h"
#include "tests/framework/pixels.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

// Waits for the program's main dialog and moves it to the bottom-right corner, beside the
// board: the game needs the whole screen's width, and the reader sees only a game window that
// lies wholly on the screen. Null when the dialog did not come or did not get there.
[[nodiscard]] HWND PlacedDialog(ChildProcess& program);

// A button of the dialog, inside and away from its edges, in the dialog's window coordinates.
[[nodiscard]] RECT PressRect(HWND dialog, int buttonId);

// A text slot of the main dialog as the user must see it: where it lies in a client area of
// width w and height h, and the colour of its text.
struct TextSlot {
    const char* name;
    int left, top, right, bottom; // offsets from 0, w or h as the slot's table gives them
    bool leftFromWidth, rightFromWidth;
    COLORREF colour;
    [[nodiscard]] RECT In(SIZE client) const
    {
        return RECT{left + (leftFromWidth ? client.cx : 0), client.cy + top,
                    right + (rightFromWidth ? client.cx : 0), client.cy + bottom};
    }
};
// Status: left 9, top H-19, right W-75, bottom H-2, white. Games: W-218, H-138, W-116, H-125, black.
constexpr TextSlot kStatusSlot{"status", 9, -19, -75, -2, false, true, RGB(255, 255, 255)};
constexpr TextSlot kGamesSlot{"games", -218, -138, -116, -125, true, true, RGB(0, 0, 0)};

// How a text is drawn into a slot's picture: whole, as the user must see it, or cut at the
// slot's right edge, as the program paints a text too wide for its slot.
enum class TextDrawn { Whole, CutAtSlotEdge };

// The main dialog's client area of `client` size as the program must paint it with `text` in
// `slot`: the skin at the top-left, and the text over it in Arial of 10 points (13 pixels
// high), transparent, one line from the slot's top-left, in the slot's colour.
[[nodiscard]] std::unique_ptr<testing_support::Canvas>
SlotPicture(SIZE client, const TextSlot& slot, const std::string& text, TextDrawn drawn = TextDrawn::Whole);

// Where `text` shows in `slot`: the slot, widened to the right end of the whole text when the
// text is wider than the slot, so that a cut text never passes for the whole one.
[[nodiscard]] RECT TextArea(SIZE client, const TextSlot& slot, const std::string& text);

// How many pixels of `slot` differ between two pictures of the client area.
[[nodiscard]] int SlotDifferences(HDC a, HDC b, SIZE client, const TextSlot& slot);
// How many pixels of the text's area (TextArea) differ between two pictures of the client area.
[[nodiscard]] int TextDifferences(HDC a, HDC b, SIZE client, const TextSlot& slot, const std::string& text);

// The main dialog's client area as the screen shows it.
class DialogFace {
  public:
    explicit DialogFace(HWND dialog);
    [[nodiscard]] HWND dialog() const { return dialog_; }
    [[nodiscard]] SIZE Size() const { return size_; }

    // How many pixels of the text's area differ between the screen now and the slot showing
    // the whole `text`.
    [[nodiscard]] int DifferencesFrom(const TextSlot& slot, const std::string& text) const;
    // The one of `texts` that the slot shows whole and exactly now, or empty.
    [[nodiscard]] std::string ShownText(const TextSlot& slot, std::initializer_list<std::string> texts) const;

    // Polls the screen until the slot shows one of `texts` whole and exactly, or the deadline passes;
    // the text shown, or empty.
    [[nodiscard]] std::string WaitForText(const TextSlot& slot, std::initializer_list<std::string> texts,
                                          DWORD timeoutMs) const;

    // Whether the screen shows the button `buttonId` with the face bitmap `bitmapId` of the
    // program's resources at its top-left, whole.
    [[nodiscard]] bool ShowsButtonFace(int buttonId, UINT bitmapId) const;
    // Polls the screen until it shows one of `bitmapIds` on that button (a face and its look
    // under the pointer, say), raising the dialog above the game meanwhile; false after the
    // deadline.
    [[nodiscard]] bool WaitForButtonFace(int buttonId, std::initializer_list<UINT> bitmapIds,
                                         DWORD timeoutMs) const;

    // Clicks a button of the dialog with real input once nothing lies over it, raising the
    // dialog above the game meanwhile; false when no click could be sent before the deadline.
    [[nodiscard]] bool Press(int buttonId) const;

    // The dialog is topmost (the program's default setting), but without a window manager Wine
    // leaves an activated window stacked above it on the screen: the test restacks it, as a
    // window manager keeps a topmost window in front. The game's page under the dialog's
    // corner holds nothing the reader looks for.
    void RaiseAboveTheGame() const;

  private:
    // Polls until `shown` holds, raising the dialog now and then; false after the deadline.
    [[nodiscard]] bool WaitRaising(const std::function<bool()>& shown, DWORD timeoutMs) const;

    HWND dialog_;
    SIZE size_{};
};
