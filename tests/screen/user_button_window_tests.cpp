// The user's held button told from the program's own input: the watch's hook notes only input
// without the program's mark, and a click leaves out every press and release once the user
// holds the primary button.
#include "click_recorder.h"
#include "input_recorder.h"
#include "screen/mouse_input.h"
#include "screen/user_button_watch.h"
#include "tests/support/mouse_input.h"
#include "tests/support/test_window.h"
#include "user_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using testing_support::BrowserStandIn;
using testing_support::ClickRecorder;
using testing_support::MakeTopmost;
using testing_support::PumpUntil;
using testing_support::SendButton;
using testing_support::WaitForPrimaryButton;
using testing_support::TestWindow;

namespace {

constexpr RECT kBrowserRect{120, 90, 720, 590};

// A watch in place, the pointer over a window of the test, and both buttons released at the
// end, whatever happened.
class UserButtons : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(watch.Watching());
        MakeTopmost(pad.handle());
        MoveMouseTo(650, 650);
    }
    void TearDown() override
    {
        SendButton(MOUSEEVENTF_LEFTUP, false);
        SendButton(MOUSEEVENTF_RIGHTUP, false);
        testing_support::PumpPending();
    }

    TestWindow pad{"TessaroButtonPad", {600, 600, 700, 700}};
    UserButtonWatch watch;
};

// The secondary button, pressed and released by the user, shows when the watch has handled
// every event sent before it: the hook sees events in the order they were sent.
bool EarlierEventsSeen()
{
    SendButton(MOUSEEVENTF_RIGHTDOWN, false);
    const bool seen = PumpUntil([] { return IsMouseButtonDown(1); });
    SendButton(MOUSEEVENTF_RIGHTUP, false);
    return seen && PumpUntil([] { return !IsMouseButtonDown(1); });
}

TEST_F(UserButtons, OnlyTheUsersOwnPressAndReleaseChangeTheHeldButton)
{
    struct Step {
        DWORD flags;
        bool marked;
        bool heldAfter;
        const char* why;
    };
    const Step steps[] = {
        {MOUSEEVENTF_LEFTDOWN, true, false, "our press is not the user's"},
        {MOUSEEVENTF_LEFTUP, true, false, "nor is our release"},
        {MOUSEEVENTF_LEFTDOWN, false, true, "the user presses"},
        {MOUSEEVENTF_LEFTUP, true, true, "our release leaves the user's hold"},
        {MOUSEEVENTF_LEFTDOWN, true, true, "and so does our press"},
        {MOUSEEVENTF_LEFTUP, false, false, "the user's release ends it"},
    };
    for (const Step& step : steps) {
        SendButton(step.flags, step.marked);
        ASSERT_TRUE(EarlierEventsSeen()) << step.why;
        EXPECT_EQ(IsMouseButtonDown(0), step.heldAfter) << step.why;
    }
}

TEST_F(UserButtons, AHoldCountsFromTheUsersPress)
{
    EXPECT_FALSE(MouseButtonHeldSince(0).has_value()) << "nothing held";
    const DWORD before = GetTickCount();
    SendButton(MOUSEEVENTF_LEFTDOWN, false);
    ASSERT_TRUE(WaitForPrimaryButton(true));
    const DWORD after = GetTickCount();
    const std::optional<DWORD> since = MouseButtonHeldSince(0);
    ASSERT_TRUE(since.has_value());
    EXPECT_LE(*since - before, after - before) << "between the press and the first reading of it";
    EXPECT_FALSE(MouseButtonHeldSince(1).has_value()) << "the secondary button is not held";

    SendButton(MOUSEEVENTF_LEFTUP, true);
    ASSERT_TRUE(EarlierEventsSeen());
    EXPECT_EQ(MouseButtonHeldSince(0), since) << "our release ends nothing";
    SendButton(MOUSEEVENTF_LEFTUP, false);
    ASSERT_TRUE(WaitForPrimaryButton(false));
    EXPECT_FALSE(MouseButtonHeldSince(0).has_value());
}

TEST_F(UserButtons, WithSwappedButtonsThePrimaryOneIsTheRight)
{
    testing_support::SwappedMouseButtons swapped;
    SendButton(MOUSEEVENTF_LEFTDOWN, false);
    ASSERT_TRUE(PumpUntil([] { return IsMouseButtonDown(1); })) << "left is the secondary button";
    EXPECT_FALSE(IsMouseButtonDown(0));
    SendButton(MOUSEEVENTF_LEFTUP, false);
    SendButton(MOUSEEVENTF_RIGHTDOWN, false);
    ASSERT_TRUE(PumpUntil([] { return IsMouseButtonDown(0); })) << "right is the primary button";
    EXPECT_FALSE(IsMouseButtonDown(1));
    SendButton(MOUSEEVENTF_RIGHTUP, false);
    EXPECT_TRUE(PumpUntil([] { return !IsMouseButtonDown(0); }));
}

TEST(UserButtonWatch, OnlyOneWatchesAtATimeAndTheKeyStateServesWhenNoneDoes)
{
    {
        const UserButtonWatch first;
        ASSERT_TRUE(first.Watching());
        const UserButtonWatch second;
        EXPECT_FALSE(second.Watching());
    }
    EXPECT_FALSE(WatchedUserButton(VK_LBUTTON).has_value());
    const UserButtonWatch again;
    EXPECT_TRUE(again.Watching()) << "a watch may start again once the last one has ended";
}

// A click that the user's own press overtakes: from the user's press on, nothing more is sent
// (not the press, not the release, not the cursor's return), and a click whose press or
// release was left out says it was not made.
class ClickUnderTheUsersHand : public UserButtons {
  protected:
    BrowserStandIn browser{"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", kBrowserRect};
    ClickRecorder view{browser.view()};
};

TEST_F(ClickUnderTheUsersHand, SendsNothingMoreOnceTheUserPresses)
{
    struct Case {
        const char* why;
        DWORD userPressesAfter; // the flags of our input after which the user presses
        std::vector<DWORD> sent;
        bool clicked;
    };
    constexpr DWORD kMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    const Case cases[] = {
        {"during the wait after the move", kMove, {kMove}, false},
        {"while our button is held", MOUSEEVENTF_LEFTDOWN, {kMove, MOUSEEVENTF_LEFTDOWN}, false},
        {"after our release: the click was made, the pointer stays with the user",
         MOUSEEVENTF_LEFTUP,
         {kMove, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
         true},
    };
    for (const Case& c : cases) {
        MoveMouseTo(900, 700);
        ASSERT_TRUE(WaitForPrimaryButton(false)) << c.why;
        bool pressed = false;
        const testing_support::MouseInputRecorder recorder([&](const MOUSEINPUT& sent) {
            if (!pressed && sent.dwFlags == c.userPressesAfter) {
                pressed = true;
                SendButton(MOUSEEVENTF_LEFTDOWN, false);
                EXPECT_TRUE(WaitForPrimaryButton(true)) << c.why;
            }
        });
        EXPECT_EQ(ClickInRect(browser.top(), {300, 300, 306, 306}, 0, true, false, 20, 30), c.clicked) << c.why;
        std::vector<DWORD> sent;
        for (const testing_support::SentInput& input : testing_support::MouseInputRecorder::Inputs())
            sent.push_back(input.mouse.dwFlags);
        EXPECT_EQ(sent, c.sent) << c.why;
        SendButton(MOUSEEVENTF_LEFTUP, false);
        ASSERT_TRUE(WaitForPrimaryButton(false)) << c.why;
    }
}

// The user's hand moves the pointer (unmarked input, as a real hand's), or a window comes up
// over the target, at a chosen moment of a click: a press goes only where it was aimed, on the
// window it was aimed at, or nowhere; a press of ours is always released; and a pointer the
// user has moved is not taken back.
TEST_F(ClickUnderTheUsersHand, PressesOnlyWhereItAimedWhileThePointerRestsThere)
{
    constexpr DWORD kMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    constexpr POINT kTarget{kBrowserRect.left + 300, kBrowserRect.top + 300}; // window point (300, 300)
    constexpr POINT kOnThePad{650, 650};
    constexpr POINT kResting{900, 700};
    enum class Act { MovePointer, CoverTheTarget };
    struct Case {
        const char* why;
        bool doubleClick;
        DWORD after;  // the flags of our input after which the hand acts
        Act act;
        POINT movedTo; // where the hand puts the pointer
        std::vector<DWORD> sent; // the last move of a whole click is the pointer's return
        bool clicked;
    };
    constexpr DWORD kDown = MOUSEEVENTF_LEFTDOWN, kUp = MOUSEEVENTF_LEFTUP;
    constexpr Act kMoves = Act::MovePointer;
    const Case cases[] = {
        {"moved onto another window during the wait after the move", false, kMove, kMoves, kOnThePad, {kMove},
         false},
        {"moved three pixels", false, kMove, kMoves, {kTarget.x + 3, kTarget.y}, {kMove}, false},
        {"moved three pixels up", false, kMove, kMoves, {kTarget.x, kTarget.y - 3}, {kMove}, false},
        {"two pixels off: the rounding of absolute coordinates", false, kMove, kMoves,
         {kTarget.x + 2, kTarget.y - 2}, {kMove, kDown, kUp, kMove}, true},
        {"a window comes up over the target during the wait", false, kMove, Act::CoverTheTarget, kTarget,
         {kMove}, false},
        {"moved between the two presses of a double click", true, kUp, kMoves, kOnThePad, {kMove, kDown, kUp},
         false},
        {"moved while our button is held: the release still comes, the pointer stays", false, kDown, kMoves,
         kOnThePad, {kMove, kDown, kUp}, true},
        {"moved after our release: the pointer stays with the user", false, kUp, kMoves, kOnThePad,
         {kMove, kDown, kUp}, true},
    };
    ClickRecorder onThePad(pad.handle());
    int pressesSoFar = 0;
    for (const Case& c : cases) {
        MoveMouseTo(kResting.x, kResting.y);
        std::unique_ptr<TestWindow> cover;
        std::unique_ptr<ClickRecorder> coverClicks;
        bool acted = false;
        const testing_support::MouseInputRecorder recorder([&](const MOUSEINPUT& sent) {
            if (acted || sent.dwFlags != c.after)
                return;
            acted = true;
            if (c.act == Act::MovePointer) {
                testing_support::MoveMouseTo(c.movedTo);
                return;
            }
            const RECT overTheTarget{kTarget.x - 20, kTarget.y - 20, kTarget.x + 20, kTarget.y + 20};
            cover = std::make_unique<TestWindow>("TessaroCoverWindow", overTheTarget);
            MakeTopmost(cover->handle());
            coverClicks = std::make_unique<ClickRecorder>(cover->handle());
        });
        EXPECT_EQ(ClickInRect(browser.top(), {300, 300, 301, 301}, 0, true, c.doubleClick, 20, 30), c.clicked)
            << c.why;
        std::vector<DWORD> sent;
        for (const testing_support::SentInput& input : testing_support::MouseInputRecorder::Inputs())
            sent.push_back(input.mouse.dwFlags);
        EXPECT_EQ(sent, c.sent) << c.why;

        // Every press sent reaches the page; input arrives in order, so once they have, no
        // other window has one on its way.
        pressesSoFar += static_cast<int>(std::count(sent.begin(), sent.end(), kDown));
        EXPECT_TRUE(PumpUntil([&] { return view.Count(WM_LBUTTONDOWN) >= pressesSoFar; })) << c.why;
        testing_support::PumpPending();
        EXPECT_EQ(view.Count(WM_LBUTTONDOWN), pressesSoFar) << c.why;
        EXPECT_EQ(onThePad.Count(WM_LBUTTONDOWN), 0) << c.why;
        if (coverClicks) {
            EXPECT_TRUE(coverClicks->clicks().empty()) << c.why;
        }
        coverClicks.reset();
    }
}

TEST_F(ClickUnderTheUsersHand, EveryInputOfAClickCarriesTheProgramsMark)
{
    MoveMouseTo(900, 700);
    const testing_support::MouseInputRecorder recorder;
    ASSERT_TRUE(ClickInRect(browser.top(), {300, 300, 306, 306}, 0, true, true, 0, 0));
    const auto& inputs = testing_support::MouseInputRecorder::Inputs();
    ASSERT_EQ(inputs.size(), 6u) << "move, two presses and releases, return";
    for (const testing_support::SentInput& input : inputs)
        EXPECT_EQ(input.mouse.dwExtraInfo, OwnInputMark) << std::hex << input.mouse.dwFlags;
    EXPECT_TRUE(PumpUntil([&] { return view.Count(WM_LBUTTONUP) == 2; }));
    EXPECT_FALSE(IsMouseButtonDown(0)) << "the program's own double click is no hold of the user's";
}

} // namespace
