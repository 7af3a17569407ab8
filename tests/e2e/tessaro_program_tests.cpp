// Tessaro.exe and the practice game as a person runs them: what the dialog shows, read from
// the screen's pixels, and its buttons pressed with real mouse input.
#include "child_process.h"
#include "dialog_face.h"
#include "play_hint.h"
#include "practice_game_fixture.h"
#include "practice_game_process.h"

#include "app/skin_dialog.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using testing_support::kDeadlineMs;

namespace {

// The dialog's client area is as large as its skin, 227 x 328 pixels.
::testing::AssertionResult HasTheSkinsSize(HWND dialog)
{
    const SIZE size = DialogFace(dialog).Size();
    if (size.cx == 227 && size.cy == 328)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "client area " << size.cx << " x " << size.cy << ", the skin 227 x 328";
}

TEST(TessaroProgram, PlayHintPressedWithRealInputPlaysASwapInThePracticeGame)
{
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    const HWND dialog = PlacedDialog(tessaro);
    ASSERT_NE(dialog, nullptr);
    PracticeGameProcess game(21, 20);
    ASSERT_TRUE(game.Started());

    ASSERT_NE(GetDlgItem(dialog, IDC_PLAYHINT), nullptr);
    const DialogFace face(dialog);

    // The program needs a few timer rounds to locate the game; a press before that is ignored.
    ASSERT_EQ(face.WaitForText(kStatusSlot, {"Monitoring game..."}, 30000), "Monitoring game...");
    ASSERT_TRUE(PlayHintPlaysASwap(face, game))
        << "presses " << game.StateNumber("presses") << ", rejected swaps " << game.StateNumber("rejected")
        << ", selected " << game.StateNumber("selected");
    EXPECT_EQ(game.StateNumber("swaps"), 1);
    EXPECT_EQ(game.StateNumber("rejected"), 0) << "the program played only moves that make runs";
    EXPECT_LT(game.StateNumber("moves_left"), 20);

    // Closing the dialog ends the program.
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tessaro.WaitForExit(kDeadlineMs));
}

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

    // A text cut at the slot's right edge never passes for the whole text; a text that fits
    // looks the same either way.
    struct Case {
        const char* text;
        bool fits;
    } cases[] = {
        {"Game Not Found", true},
        {"Searching for game area, and far beyond the slot", false},
    };
    for (const Case& c : cases) {
        const auto whole = SlotPicture(kClient, kStatusSlot, c.text);
        const auto cut = SlotPicture(kClient, kStatusSlot, c.text, TextDrawn::CutAtSlotEdge);
        const int differences = TextDifferences(whole->Dc(), cut->Dc(), kClient, kStatusSlot, c.text);
        if (c.fits)
            EXPECT_EQ(differences, 0) << c.text;
        else
            EXPECT_GT(differences, 20) << c.text;
    }
}

// A window that is no game (a page without the game) makes the dialog search for the game
// area, and the status says so in full: the text fits its slot in Arial of 10 points. The
// dialog keeps the skin's size meanwhile.
TEST(TessaroProgram, SearchingForGameAreaShowsWholeInTheStatusSlot)
{
    // Large enough to pass for a browser, and apart from the dialog in the bottom-right corner.
    const testing_support::TestWindow page("PageWithoutTheGame", RECT{0, 0, 600, 450});
    ASSERT_NE(page.handle(), nullptr);
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    const HWND dialog = PlacedDialog(tessaro);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(HasTheSkinsSize(dialog));

    // In front long enough for the program to stop calling it a new window.
    SetForegroundWindow(page.handle());
    ASSERT_TRUE(testing_support::PumpUntil([&] { return GetForegroundWindow() == page.handle(); }));

    const DialogFace face(dialog);
    const std::string text = "Searching for game area";
    const RECT area = TextArea(face.Size(), kStatusSlot, text);
    const RECT slot = kStatusSlot.In(face.Size());
    EXPECT_EQ(face.WaitForText(kStatusSlot, {text}, 20000), text)
        << face.DifferencesFrom(kStatusSlot, text) << " pixels differ; the whole text ends at x "
        << area.right << ", the slot at x " << slot.right << "; screen saved as "
        << SaveScreenPicture("searching_for_game_area");
    EXPECT_EQ(area.right, slot.right) << "the text is wider than its slot";
    EXPECT_TRUE(HasTheSkinsSize(dialog));
}

// What the user sees, from the screen's pixels: without a game the status says so from the
// start; with the practice game the dialog monitors it and counts no game yet; once auto-play
// has finished one game, the counter says so.
TEST(TessaroProgram, TheDialogShowsStatusAndGamesAsTheGameIsPlayed)
{
    ChildProcess tessaro(ProgramFolder() + "Tessaro.exe", "");
    const HWND dialog = PlacedDialog(tessaro);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(HasTheSkinsSize(dialog));
    const DialogFace face(dialog);

    // The first status the screen shows, of all the dialog has.
    EXPECT_EQ(face.WaitForText(kStatusSlot,
                               {"Game Not Found", "searching for game area", "Searching for game area",
                                "Monitoring game...", "Thinking...", "Playing..."},
                               kDeadlineMs),
              "Game Not Found")
        << face.DifferencesFrom(kStatusSlot, "Game Not Found") << " pixels differ";

    PracticeGameProcess game(5, 3);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(face.WaitForText(kStatusSlot, {"Monitoring game..."}, 20000), "Monitoring game...");
    EXPECT_EQ(face.WaitForText(kGamesSlot, {"Games: 0"}, kDeadlineMs), "Games: 0");

    // AutoPlay pressed with real input plays until the game ends; the counter follows.
    ASSERT_TRUE(face.Press(IDC_AUTOPLAY));
    EXPECT_TRUE(game.WaitForState(StateIsNot("games", "0"), 90000))
        << "swaps " << game.StateNumber("swaps") << ", rejected " << game.StateNumber("rejected");
    EXPECT_EQ(face.WaitForText(kGamesSlot, {"Games: 1"}, kDeadlineMs), "Games: 1")
        << face.DifferencesFrom(kGamesSlot, "Games: 1") << " pixels differ";
}

} // namespace
