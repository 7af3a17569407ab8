// Tessaro.exe and the practice game as a person runs them: what the dialog shows, read from
// the screen's pixels, and its buttons pressed with real mouse input.
#include "child_process.h"
#include "practice_game_process.h"

#include "app/skin_dialog.h"
#include "imaging/gdi_handles.h"
#include "resources/resource_ids.h"
#include "screen/mouse_input.h"
#include "tests/app/pixels.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

using testing_support::Canvas;
using testing_support::CountDifferences;
using testing_support::PumpUntil;
using testing_support::ResourcePicture;

namespace {

// The game needs the whole screen's width, and the reader sees only a game window that lies
// wholly on the screen: the dialog goes to the bottom-right corner, beside the board.
// False when it did not get there.
[[nodiscard]] bool MoveToBottomRight(HWND dialog)
{
    RECT dialogRect{};
    GetWindowRect(dialog, &dialogRect);
    const int left = GetSystemMetrics(SM_CXSCREEN) - (dialogRect.right - dialogRect.left);
    const int top = GetSystemMetrics(SM_CYSCREEN) - (dialogRect.bottom - dialogRect.top);
    if (!SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
        return false;
    return PumpUntil([&] {
        GetWindowRect(dialog, &dialogRect);
        return dialogRect.left == left && dialogRect.top == top;
    });
}

// A button of the dialog, inside and away from its edges, in the dialog's window coordinates.
RECT PressRect(HWND dialog, int buttonId)
{
    RECT dialogRect{};
    RECT button{};
    GetWindowRect(dialog, &dialogRect);
    GetWindowRect(GetDlgItem(dialog, buttonId), &button);
    return RECT{button.left - dialogRect.left + 4, button.top - dialogRect.top + 4,
                button.right - dialogRect.left - 4, button.bottom - dialogRect.top - 4};
}

TEST(TessaroProgram, PlayHintPressedWithRealInputPlaysASwapInThePracticeGame)
{
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    ASSERT_TRUE(tessaro.Started());
    const HWND dialog = tessaro.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(MoveToBottomRight(dialog));
    PracticeGameProcess game(21, 20);
    ASSERT_TRUE(game.Started());

    ASSERT_NE(GetDlgItem(dialog, IDC_PLAYHINT), nullptr);
    const RECT press = PressRect(dialog, IDC_PLAYHINT);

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

// The main dialog's client area of `client` size as the program must paint it with `text` in
// `slot`: the skin at the top-left, and the text over it in Arial of 10 points (13 pixels
// high), transparent, one line from the slot's top-left, in the slot's colour.
std::unique_ptr<Canvas> SlotPicture(SIZE client, const TextSlot& slot, const std::string& text)
{
    const ResourcePicture skin(IDB_SKIN);
    auto picture = std::make_unique<Canvas>(client);
    BitBlt(picture->Dc(), 0, 0, client.cx, client.cy, skin.Dc(), 0, 0, SRCCOPY);
    const imaging_gdi::UniqueFont font(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                                   0, PROOF_QUALITY, 0, "Arial"));
    const imaging_gdi::Selection selected(picture->Dc(), font.Get());
    SetBkMode(picture->Dc(), TRANSPARENT);
    SetTextColor(picture->Dc(), slot.colour);
    RECT rect = slot.In(client);
    DrawTextA(picture->Dc(), text.c_str(), -1, &rect, DT_SINGLELINE);
    return picture;
}

// How many pixels of `slot` differ between two pictures of the client area.
int SlotDifferences(HDC a, HDC b, SIZE client, const TextSlot& slot)
{
    const RECT r = slot.In(client);
    return CountDifferences(a, r.left, r.top, b, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The main dialog's client area as the screen shows it.
class DialogFace {
  public:
    explicit DialogFace(HWND dialog) : dialog_(dialog)
    {
        RECT client{};
        GetClientRect(dialog, &client);
        size_ = SIZE{client.right, client.bottom};
    }
    [[nodiscard]] SIZE Size() const { return size_; }

    // How many pixels of the slot differ between the screen now and the slot showing `text`.
    [[nodiscard]] int DifferencesFrom(const TextSlot& slot, const std::string& text) const
    {
        const auto expected = SlotPicture(size_, slot, text);
        Canvas shown(size_);
        POINT origin{0, 0};
        ClientToScreen(dialog_, &origin);
        const imaging_gdi::ScreenDc screen;
        BitBlt(shown.Dc(), 0, 0, size_.cx, size_.cy, screen.Get(), origin.x, origin.y, SRCCOPY);
        return SlotDifferences(shown.Dc(), expected->Dc(), size_, slot);
    }

    // Polls the screen until the slot shows one of `texts` exactly, or the deadline passes;
    // the text shown, or empty.
    [[nodiscard]] std::string WaitForText(const TextSlot& slot, std::initializer_list<std::string> texts,
                                          DWORD timeoutMs) const
    {
        std::string shown;
        DWORD raisedAt = GetTickCount() - kRaiseEveryMs;
        PumpUntil(
            [&] {
                for (const std::string& text : texts) {
                    if (DifferencesFrom(slot, text) == 0) {
                        shown = text;
                        return true;
                    }
                }
                if (GetTickCount() - raisedAt >= kRaiseEveryMs) {
                    RaiseAboveTheGame();
                    raisedAt = GetTickCount();
                }
                return false;
            },
            timeoutMs);
        return shown;
    }

  private:
    // The dialog is topmost (the program's default setting), but without a window manager Wine
    // leaves an activated window stacked above it on the screen: the test restacks it, as a
    // window manager keeps a topmost window in front. The game's page under the dialog's
    // corner holds nothing the reader looks for.
    void RaiseAboveTheGame() const
    {
        constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        SetWindowPos(dialog_, HWND_NOTOPMOST, 0, 0, 0, 0, kKeep);
        SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, kKeep);
    }
    static constexpr DWORD kRaiseEveryMs = 1000;

    HWND dialog_;
    SIZE size_{};
};

// The expected pictures tell the texts apart and differ from the bare skin, so a blank slot or
// another text can never pass for the one awaited.
TEST(TessaroProgram, ExpectedSlotPicturesTellTheTextsApart)
{
    constexpr SIZE kClient{227, 328}; // the skin's size
    for (const TextSlot* slot : {&kStatusSlot, &kGamesSlot}) {
        const auto blank = SlotPicture(kClient, *slot, "");
        for (const char* text : {"Game Not Found", "Monitoring game...", "Games: 0", "Games: 1"}) {
            const auto picture = SlotPicture(kClient, *slot, text);
            EXPECT_GT(SlotDifferences(picture->Dc(), blank->Dc(), kClient, *slot), 20) << slot->name << " " << text;
        }
        const auto zero = SlotPicture(kClient, *slot, "Games: 0");
        const auto one = SlotPicture(kClient, *slot, "Games: 1");
        EXPECT_GT(SlotDifferences(zero->Dc(), one->Dc(), kClient, *slot), 5) << slot->name;
    }
}

// What the user sees, from the screen's pixels: without a game the status says so within 2 s
// of the window's appearance; with the practice game the dialog monitors it and counts no
// game yet; once auto-play has finished one game, the counter says so.
TEST(TessaroProgram, TheDialogShowsStatusAndGamesAsTheGameIsPlayed)
{
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    ASSERT_TRUE(tessaro.Started());
    const HWND dialog = tessaro.WaitForWindow("#32770", 20000);
    ASSERT_NE(dialog, nullptr);
    const DWORD shownAt = GetTickCount();
    ASSERT_TRUE(MoveToBottomRight(dialog));
    const DialogFace face(dialog);
    ASSERT_EQ(face.Size().cx, 227);
    ASSERT_EQ(face.Size().cy, 328);

    const DWORD sinceShown = GetTickCount() - shownAt;
    EXPECT_EQ(face.WaitForText(kStatusSlot, {"Game Not Found"}, sinceShown < 2000 ? 2000 - sinceShown : 0),
              "Game Not Found")
        << "within 2 s of start; now " << face.DifferencesFrom(kStatusSlot, "Game Not Found")
        << " pixels differ";

    PracticeGameProcess game(5, 3);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(face.WaitForText(kStatusSlot, {"Monitoring game..."}, 20000), "Monitoring game...");
    EXPECT_EQ(face.WaitForText(kGamesSlot, {"Games: 0"}, 2000), "Games: 0");

    // AutoPlay pressed with real input plays until the game ends; the counter follows.
    ClickInRectOnce(dialog, PressRect(dialog, IDC_AUTOPLAY), 0, false, 0, 20);
    EXPECT_TRUE(game.WaitForState(
        [](const std::map<std::string, std::string>& state) {
            const auto games = state.find("games");
            return games != state.end() && games->second != "0";
        },
        90000))
        << "swaps " << game.StateNumber("swaps") << ", rejected " << game.StateNumber("rejected");
    EXPECT_EQ(face.WaitForText(kGamesSlot, {"Games: 1"}, 10000), "Games: 1")
        << face.DifferencesFrom(kGamesSlot, "Games: 1") << " pixels differ";
}

} // namespace
