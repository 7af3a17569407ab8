#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/search.h"
#include "screen/game_screen.h"
#include "tests/support/process_state_test.h"
#include "tests/support/test_window.h"
#include "text_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using testing_support::PumpUntil;
using testing_support::TestWindow;

namespace {

// The reader's tests change the process-wide capture and the pixels converted from it.
class GameScreenState : public testing_support::ProcessStateTest {};

TEST_F(GameScreenState, ReadyNeedsAWindowAndBothAnchorCoordinates)
{
    GameScreen screen;
    EXPECT_FALSE(screen.HasWindow());
    EXPECT_FALSE(screen.IsReady());
    EXPECT_FALSE(screen.IsForeground());

    TestWindow game("TessaroGameWindow", {40, 40, 440, 340});
    screen.gameWindow = game.handle();
    EXPECT_TRUE(screen.HasWindow());
    struct Case {
        POINT anchor;
        bool ready;
    };
    for (const Case& c :
         {Case{{0, 0}, false}, Case{{0, 50}, false}, Case{{50, 0}, false}, Case{{-5, 50}, true}}) {
        screen.GameAreaAnchor = c.anchor;
        EXPECT_EQ(screen.IsReady(), c.ready) << c.anchor.x << "," << c.anchor.y;
    }
}

TEST_F(GameScreenState, ForegroundOnlyWhenReadyAndTheGameWindowIsInFront)
{
    TestWindow game("TessaroGameWindow", {40, 40, 440, 340});
    TestWindow other("TessaroOtherWindow", {500, 40, 700, 240});
    GameScreen screen;
    screen.gameWindow = game.handle();
    screen.GameAreaAnchor = {100, 200};

    SetForegroundWindow(other.handle());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.handle(); }));
    EXPECT_FALSE(screen.IsForeground());

    screen.BringToFront();
    EXPECT_TRUE(PumpUntil([&] { return screen.IsForeground(); }));

    screen.GameAreaAnchor = {0, 200}; // in front, but the game area is not located
    EXPECT_FALSE(screen.IsForeground());
}

TEST_F(GameScreenState, LaysOutTheButtonsFromItsAnchor)
{
    GameScreen screen;
    screen.GameAreaAnchor = {300, 600};
    screen.LayoutButtonRects();
    EXPECT_EQ(screen.ButtonRects[5].left, 321);
    EXPECT_EQ(screen.ButtonRects[5].bottom, 616);
    EXPECT_EQ(screen.ButtonRects[13].right, 0);
}

TEST_F(GameScreenState, DestroyingTheReaderDeletesTheWindowCapture)
{
    TestWindow game("TessaroGameWindow", {40, 40, 140, 90});
    std::optional<GameScreen> screen(std::in_place);
    CaptureWindowRect(game.handle(), &CachedWindowCapture);
    ASSERT_NE(CachedWindowCapture, nullptr);
    const HBITMAP capture = CachedWindowCapture;
    EXPECT_EQ(GetObjectType(capture), static_cast<DWORD>(OBJ_BITMAP));
    screen.reset();
    EXPECT_EQ(CachedWindowCapture, nullptr);
    EXPECT_EQ(GetObjectType(capture), 0u);
}

// A 4 x 4 bitmap of one colour, the caller's.
HBITMAP SolidBitmap(COLORREF colour)
{
    const DWORD pixel =
        (DWORD{GetRValue(colour)} << 16) | (DWORD{GetGValue(colour)} << 8) | GetBValue(colour);
    const std::vector<DWORD> pixels(16, pixel);
    return CreateBitmap(4, 4, 1, 32, pixels.data());
}

// GDI may hand a deleted capture's handle value out again for another bitmap: the pixels
// converted from the deleted capture must not be read for it.
TEST_F(GameScreenState, DestroyingTheReaderForgetsThePixelsOfItsCapture)
{
    constexpr COLORREF red = RGB(200, 0, 0);
    constexpr COLORREF blue = RGB(0, 0, 200);
    std::optional<GameScreen> screen(std::in_place);
    CachedWindowCapture = SolidBitmap(red);
    const HBITMAP capture = CachedWindowCapture;
    ASSERT_EQ(CountColourInWindow(nullptr, red, {0, 0, 3, 3}, 0), 16) << "the capture's pixels are converted";
    screen.reset();

    // Bitmaps of another colour until one comes with the deleted capture's handle value.
    HBITMAP reused = nullptr;
    for (int attempt = 0; attempt < 4096 && reused == nullptr; ++attempt) {
        const HBITMAP bitmap = SolidBitmap(blue);
        if (bitmap == capture)
            reused = bitmap;
        else
            DeleteObject(bitmap);
    }
    if (reused == nullptr)
        GTEST_SKIP() << "GDI did not hand out the deleted capture's handle value again";
    CachedWindowCapture = reused;
    EXPECT_EQ(CountColourInWindow(nullptr, blue, {0, 0, 3, 3}, 0), 16) << "the new bitmap's pixels";
    ReleaseCachedWindowCapture();
}

// Where a reading's rectangle lands in the scene: its top-left at (20, 20).
constexpr LONG Margin = 20;

using TextTestMember = bool (GameScreen::*)(int, int);
struct TextTestCase {
    const char* name;
    const ScreenTextTest* test;
    TextTestMember member;
    // Words as drawn: letters of the section, '*' for a letter it has no glyph for, ' ' a gap.
    std::vector<const char*> accepted;
};

const TextTestCase TextTestCases[] = {
    {"invite", &InviteTextTest, &GameScreen::IsInviteText, {"**vite your **ien**", "**vite your **ien**!"}},
    {"world alive",
     &WorldAliveTextTest,
     &GameScreen::IsWorldAliveText,
     {"world alive!", "*orld alive!", "*orld alive"}},
    {"completed", &CompletedTextTest, &GameScreen::IsCompletedText, {"co**leted!", "co**leted"}},
    {"action button",
     &ActionButtonTextTest,
     &GameScreen::IsActionButtonText,
     {"pay", "*ntinae", "pa", "tayain", "tgain", "tagain", "*ntinue", "te gold", "seet", "*aim rwad"}},
    {"next", &NextTextTest, &GameScreen::IsNextText, {"nxt"}},
    {"end game", &EndGameTextTest, &GameScreen::IsEndGameText, {"ed game"}},
    {"skip", &SkipTextTest, &GameScreen::IsSkipText, {"s*ip>", "skip"}},
    {"continue", &ContinueTextTest, &GameScreen::IsContinueText, {"cntinue"}},
};

// The letters a drawn word reads as: unknown shapes and gaps drop out.
std::string Letters(std::string_view drawn)
{
    std::string letters;
    for (const char c : drawn)
        if (c != '*' && c != ' ')
            letters += c;
    return letters;
}

class ScreenTexts : public testing::Test {
  protected:
    // Draws the word where the test's rectangle reads it and runs the test.
    bool Run(const TextTestCase& c, const std::string& drawn)
    {
        const RECT& offsets = c.test->reading.offsets;
        const int hx = Margin - offsets.left;
        const int hy = Margin - offsets.top;
        const LONG bottom = Margin + (offsets.bottom - offsets.top) - 2; // the trim skips the last row
        if (!scene.Show(
                {{WordGlyphs(c.test->reading.section, drawn), c.test->reading.textColour, {Margin + 2, bottom}}})) {
            ADD_FAILURE() << "the screen never showed \"" << drawn << '"';
            return false;
        }
        return (screen.*c.member)(hx, hy);
    }

    TextScene scene;
    GameScreen screen;
    void SetUp() override
    {
        ResetProcessState();
        screen.gameWindow = scene.window();
    }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(ScreenTexts, AcceptEveryExpectedWording)
{
    for (const TextTestCase& c : TextTestCases)
        for (const char* drawn : c.accepted)
            EXPECT_TRUE(Run(c, drawn)) << c.name << ": \"" << drawn << "\"";
}

TEST_F(ScreenTexts, RejectAWordWithOneLetterChangedOrMissing)
{
    for (const TextTestCase& c : TextTestCases) {
        const auto& entries = BuiltInSection(c.test->reading.section).entries;
        for (const char* accepted : c.accepted) {
            const std::string word = accepted;
            std::vector<std::size_t> letters;
            for (std::size_t i = 0; i < word.size(); ++i)
                if (word[i] != '*' && word[i] != ' ')
                    letters.push_back(i);
            // The middle letter missing; the last letter an unknown shape; the first letter
            // another letter of the section.
            std::string missing = word;
            missing.erase(letters[letters.size() / 2], 1);
            std::string unknown = word;
            unknown[letters.back()] = '*';
            std::string other = word;
            for (const TableEntry& entry : entries)
                if (entry.character != word[letters.front()]) {
                    other[letters.front()] = entry.character;
                    break;
                }
            int tried = 0;
            for (const std::string& nearMiss : {missing, unknown, other}) {
                // Some wordings are another's near miss ("pa" is "pay" without its "y").
                if (IsAcceptedReading(Letters(nearMiss), c.test->accepted))
                    continue;
                ++tried;
                EXPECT_FALSE(Run(c, nearMiss)) << c.name << ": \"" << nearMiss << "\"";
            }
            EXPECT_GE(tried, 2) << c.name << ": \"" << word << "\"";
        }
    }
}

TEST_F(ScreenTexts, RejectAWordInTheWrongColour)
{
    const TextTestCase& next = TextTestCases[4];
    ASSERT_TRUE(Run(next, "nxt"));
    const RECT& offsets = next.test->reading.offsets;
    ASSERT_TRUE(scene.Show({{WordGlyphs(GlyphSectionNext, "nxt"), 0xFFFFFF - 0x0B0B0B, {Margin + 2, Margin + 20}}}));
    EXPECT_FALSE(screen.IsNextText(Margin - offsets.left, Margin - offsets.top));
}

class MovesLeft : public testing::Test {
  protected:
    void SetUp() override
    {
        ResetProcessState();
        screen.gameWindow = scene.window();
        // The reading's rectangle then starts at (Margin, Margin).
        screen.GameAreaAnchor = {Margin - MovesLeftReading.offsets.left,
                                 Margin - MovesLeftReading.offsets.top};
    }
    int ShowAndRead(const std::string& drawn, COLORREF colour = MovesLeftReading.textColour)
    {
        if (!scene.Show({{WordGlyphs(GlyphSectionDigits, drawn), colour, {Margin + 2, Margin + 20}}})) {
            ADD_FAILURE() << "the screen never showed \"" << drawn << '"';
            return -1;
        }
        return screen.ReadMovesLeft();
    }
    void TearDown() override { ResetProcessState(); }
    TextScene scene;
    GameScreen screen;
};

TEST_F(MovesLeft, ReadsNumbersOfOneToThreeDigits)
{
    struct Case {
        const char* drawn;
        int moves;
    };
    const Case cases[] = {
        {"0", 0},   {"1", 1},   {"2", 2},     {"3", 3},     {"4", 4},    {"5", 5},
        {"6", 6},   {"7", 7},   {"8", 8},     {"9", 9},     {"10", 10},  {"25", 25},
        {"47", 47}, {"99", 99}, {"100", 100}, {"386", 386}, {"2*5", 25}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowAndRead(c.drawn), c.moves) << '"' << c.drawn << '"';
}

TEST_F(MovesLeft, ReadsNothingInAnotherColour)
{
    EXPECT_EQ(ShowAndRead("42", 0x00FFFF), 0);
}

} // namespace
