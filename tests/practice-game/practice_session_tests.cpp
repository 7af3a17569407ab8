// One run of the practice game: swaps by presses on the board, the screens that end a level
// in their scripted order, each left by a press on its button, and the state text.
#include "practice_layout.h"
#include "practice_options.h"
#include "practice_session.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// Uses 9 as the board side for the row and column split, as CellAtPoint does with kSide.
POINT CellPoint(int index)
{
    return practice_layout::CellCentre(practice_layout::kBoardAnchor, index / 9, index % 9);
}

// The middle of the showing screen's button.
POINT ButtonPoint(PracticeScreen screen)
{
    RECT area{};
    POINT from{};
    if (screen == PracticeScreen::BoardEndGame) {
        area = practice_layout::kBoardEndGameButton;
        from = practice_layout::kBoardAnchor;
    } else {
        // Pop-up buttons are relative to the layout's hit point, as Press reads them.
        area = FindPopUpLayout(screen)->buttonFromHit;
        from = FindPopUpLayout(screen)->hit;
    }
    // Integer halves round toward zero, so the point can sit half a pixel off the exact middle but
    // stays inside the button.
    return {from.x + (area.left + area.right) / 2, from.y + (area.top + area.bottom) / 2};
}

// The first neighbour pair whose swap the board takes, tried on copies.
std::pair<int, int> FirstValidSwap(const PracticeBoard& board)
{
    // Tries each cell with its right and lower partner; each trial works on a copy, so the board
    // passed in is never changed.
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        for (const int partner : {index + 1, index + 9}) {
            PracticeBoard trial = board;
            if (trial.TrySwap(index, partner))
                return {index, partner};
        }
    // With {-1, -1} the ASSERT in PlayOneSwap stops the test.
    return {-1, -1};
}

std::pair<int, int> FirstRefusedSwap(const PracticeBoard& board)
{
    // index + 1 < kCells keeps the partner on the board.
    for (int index = 0; index + 1 < PracticeBoard::kCells; ++index) {
        PracticeBoard trial = board;
        // Checking AreNeighbours first means the refusal comes from the board's rule, so PressCell
        // reaches TrySwap and counts a rejection.
        if (PracticeBoard::AreNeighbours(index, index + 1) && !trial.TrySwap(index, index + 1))
            return {index, index + 1};
    }
    return {-1, -1};
}

void PlayOneSwap(PracticeSession& session)
{
    const auto [a, b] = FirstValidSwap(session.board());
    // An ASSERT in a void helper ends only the helper; the calling test goes on and fails on its
    // own checks.
    ASSERT_GE(a, 0);
    session.Press(CellPoint(a));
    // Confirms the first press only selected, so the second press is the swap.
    ASSERT_EQ(session.selected(), a);
    session.Press(CellPoint(b));
}

// The state text's lines that start with `key` and a space, without the key.
std::vector<std::string> Lines(const PracticeSession& session, const std::string& key)
{
    std::vector<std::string> lines;
    std::istringstream text(session.StateText());
    for (std::string line; std::getline(text, line);)
        if (line.rfind(key + " ", 0) == 0)
            lines.push_back(line.substr(key.size() + 1));
    return lines;
}

std::string Value(const PracticeSession& session, const std::string& key)
{
    const auto lines = Lines(session, key);
    // "(none)" when the key is missing; with repeated keys the last line wins.
    return lines.empty() ? std::string("(none)") : lines.back();
}

TEST(PracticeSession, TwoPressesOnNeighboursSwapAndCountDown)
{
    // Seed 1, three moves per level, four pop-ups per level.
    PracticeSession session(1, 3, 4);
    const std::string before = session.board().Tokens();
    const auto [a, b] = FirstValidSwap(session.board());
    PlayOneSwap(session);
    EXPECT_EQ(session.swaps(), 1);
    // One of the three moves is used.
    EXPECT_EQ(session.movesLeft(), 2);
    EXPECT_EQ(session.selected(), -1);
    EXPECT_NE(session.board().Tokens(), before);
    EXPECT_EQ(Value(session, "swaps"), "1");
    EXPECT_EQ(Value(session, "moves_left"), "2");
    EXPECT_EQ(Value(session, "screen"), "board");
    EXPECT_EQ(Value(session, "board"), session.board().Tokens());
    const POINT pa = CellPoint(a);
    // Both presses are logged on the board screen, each naming its cell: the first selected, the
    // second swapped.
    EXPECT_EQ(Lines(session, "click"),
              (std::vector<std::string>{"board " + std::to_string(pa.x) + " " + std::to_string(pa.y) +
                                            " cell:" + std::to_string(a),
                                        "board " + std::to_string(CellPoint(b).x) + " " +
                                            std::to_string(CellPoint(b).y) + " cell:" + std::to_string(b)}));
    // The swap line carries the 3 moves left before the swap and the board from before it.
    EXPECT_EQ(Lines(session, "swap"),
              (std::vector<std::string>{std::to_string(a) + " " + std::to_string(b) + " 3 " + before}));
}

TEST(PracticeSession, ARefusedSwapDropsTheSelectionAndCountsAsRejected)
{
    PracticeSession session(2, 3, 4);
    const std::string before = session.board().Tokens();
    const auto [a, b] = FirstRefusedSwap(session.board());
    ASSERT_GE(a, 0);
    session.Press(CellPoint(a));
    session.Press(CellPoint(b));
    // The selection is dropped before TrySwap, so a refusal leaves none.
    EXPECT_EQ(session.selected(), -1);
    EXPECT_EQ(session.swaps(), 0);
    // A refused swap costs no move.
    EXPECT_EQ(session.movesLeft(), 3);
    EXPECT_EQ(session.board().Tokens(), before);
    EXPECT_EQ(Value(session, "rejected"), "1");
    EXPECT_TRUE(Lines(session, "swap").empty());
}

TEST(PracticeSession, APressAwayFromTheSelectionMovesItAndAPressOnItDropsIt)
{
    PracticeSession session(3, 3, 4);
    // Cells 0 and 40 are not neighbours, so the second press moves the selection instead of
    // swapping.
    session.Press(CellPoint(0));
    session.Press(CellPoint(40));
    EXPECT_EQ(session.selected(), 40);
    // A press on the selected cell drops it.
    session.Press(CellPoint(40));
    EXPECT_EQ(session.selected(), -1);
    session.Press({5, 5}); // beside the board
    EXPECT_EQ(session.selected(), -1);
    EXPECT_EQ(session.swaps(), 0);
    // A press beside the board is still logged, with target "none".
    EXPECT_EQ(Lines(session, "click").back(), "board 5 5 none");
}

// The last allowed swap ends the level: the board's end-game button, the level's pop-ups, its
// "next" screen (the level is finished) and the play button, each left by its button (the
// marker by itself), then the next level's board from the next seed.
TEST(PracticeSession, ALevelEndsThroughItsScreensIntoTheNextLevel)
{
    // One move per level, so the first swap ends level 0.
    PracticeSession session(10, 1, 4);
    PlayOneSwap(session);
    const std::vector<PracticeScreen> ending = LevelEnding(10, 0, 4);
    // The end-game button, four pop-ups, "next" and the play button make seven.
    ASSERT_EQ(ending.size(), 7u);
    std::string shown = "board";
    for (const PracticeScreen screen : ending) {
        ASSERT_EQ(session.screen(), screen) << ScreenName(screen);
        shown += "," + std::string(ScreenName(screen));
        // The level number holds through every ending screen; only leaving the last one deals
        // level 1.
        EXPECT_EQ(session.level(), 0);
        if (screen == PracticeScreen::Marker) {
            session.Press({300, 300});
            EXPECT_EQ(session.screen(), screen) << "the marker takes no press";
            // Moves past the marker as the window's timer would.
            session.MoveOnByItself();
            continue;
        }
        EXPECT_FALSE(session.MovesOnByItself());
        // On any screen but the marker this must leave the screen as it is.
        session.MoveOnByItself();
        session.Press({2, 598}); // beside every button
        EXPECT_EQ(session.screen(), screen) << ScreenName(screen);
        EXPECT_EQ(Lines(session, "click").back(), std::string(ScreenName(screen)) + " 2 598 none");
        // games counts on leaving "next", so it reads 1 only on the play button screen that
        // follows.
        EXPECT_EQ(session.games(), screen == PracticeScreen::ActionButton ? 1 : 0);
        session.Press(ButtonPoint(screen));
        // The click line's last word is its target, which a press on the button must make
        // "button".
        EXPECT_EQ(Lines(session, "click").back().substr(Lines(session, "click").back().rfind(' ') + 1),
                  "button")
            << ScreenName(screen);
    }
    EXPECT_EQ(session.screen(), PracticeScreen::Board);
    EXPECT_EQ(session.level(), 1);
    EXPECT_EQ(session.games(), 1);
    EXPECT_EQ(session.movesLeft(), 1);
    // Level 1 deals from seed 10 + 1.
    EXPECT_EQ(session.board().Tokens(), PracticeBoard(11).Tokens());
    // Each ending screen was added to shown, and the new level's board closes the list.
    EXPECT_EQ(Value(session, "screens"), shown + ",board");
}

// Over three levels of four pop-ups each of the twelve shows once, in an order of the run's
// own; without pop-ups a level ends with its button, "next" and the play button.
TEST(PracticeSession, ThreeLevelsShowEveryPopUpInTheRunsOwnOrder)
{
    std::set<std::vector<PracticeScreen>> orders;
    // Twenty runs of three levels each.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::set<PracticeScreen> middle;
        std::vector<PracticeScreen> order;
        for (int level = 0; level < 3; ++level) {
            const std::vector<PracticeScreen> ending = LevelEnding(seed, level, 4);
            ASSERT_EQ(ending.size(), 7u);
            EXPECT_EQ(ending.front(), PracticeScreen::BoardEndGame);
            EXPECT_EQ(ending[5], PracticeScreen::Next);
            EXPECT_EQ(ending[6], PracticeScreen::ActionButton);
            // Positions 1 to 4 hold the pop-ups, between the end-game button at 0 and "next" at 5.
            middle.insert(ending.begin() + 1, ending.begin() + 5);
            order.insert(order.end(), ending.begin() + 1, ending.begin() + 5);
        }
        // Twelve distinct pop-ups over three levels of four means none repeats within a run.
        EXPECT_EQ(middle.size(), 12u) << seed;
        EXPECT_EQ(middle.count(PracticeScreen::Board) + middle.count(PracticeScreen::Next) +
                      middle.count(PracticeScreen::ActionButton),
                  0u);
        orders.insert(order);
    }
    // At least 15 of the 20 runs must differ in order, so the order follows the seed.
    EXPECT_GE(orders.size(), 15u);
    // With no pop-ups only the three fixed screens remain.
    EXPECT_EQ(LevelEnding(3, 0, 0),
              (std::vector<PracticeScreen>{PracticeScreen::BoardEndGame, PracticeScreen::Next,
                                           PracticeScreen::ActionButton}));
}

TEST(PracticeSession, AReloadStartsTheRunAgainWithTheNextSeed)
{
    PracticeSession session(5, 2, 4);
    PlayOneSwap(session);
    session.Reload();
    // 5 + 1000 for the first reload.
    EXPECT_EQ(Value(session, "seed"), "1005");
    EXPECT_EQ(Value(session, "reloads"), "1");
    EXPECT_EQ(session.swaps(), 0);
    EXPECT_EQ(session.movesLeft(), 2);
    EXPECT_EQ(session.board().Tokens(), PracticeBoard(1005).Tokens());
    // A reload clears the press log with everything else.
    EXPECT_TRUE(Lines(session, "click").empty());
    session.Reload();
    // The second reload steps from the first seed, 5 + 2000, not from 1005.
    EXPECT_EQ(Value(session, "seed"), "2005");
    EXPECT_EQ(Value(session, "reloads"), "2");
}

TEST(PracticeSession, TheStateNamesTheHoles)
{
    const PracticeSession session(6, 2, 4);
    std::string holes;
    // Builds the expected holes line the way StateText does.
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        if (session.board().IsHole(index))
            holes += (holes.empty() ? "" : ",") + std::to_string(index);
    EXPECT_EQ(Value(session, "holes"), holes);
    EXPECT_EQ(ScreenNamed("yellow_bar"), PracticeScreen::YellowBar);
    // An unknown name gives no screen.
    EXPECT_EQ(ScreenNamed("nothing"), std::nullopt);
}

TEST(CellAtPoint, EachCellOwnsTheSquareRoundItsCentre)
{
    const POINT anchor = practice_layout::kBoardAnchor;
    // The four corners and the middle of the 9 by 9 board.
    for (const int index : {0, 8, 40, 72, 80}) {
        const POINT centre = practice_layout::CellCentre(anchor, index / 9, index % 9);
        EXPECT_EQ(CellAtPoint(anchor, centre), index);
        // Points 35 across and 31 down from a centre still belong to its cell; one pixel further
        // out from cell 0 misses the board.
        EXPECT_EQ(CellAtPoint(anchor, {centre.x + 35, centre.y + 31}), index);
        EXPECT_EQ(CellAtPoint(anchor, {centre.x - 35, centre.y - 31}), index);
    }
    const POINT first = practice_layout::CellCentre(anchor, 0, 0);
    EXPECT_EQ(CellAtPoint(anchor, {first.x - 36, first.y}), -1);
    EXPECT_EQ(CellAtPoint(anchor, {first.x, first.y - 32}), -1);
    // The anchor itself lies outside every cell.
    EXPECT_EQ(CellAtPoint(anchor, anchor), -1); // the board symbol
}

TEST(PracticeOptions, DefaultsValuesAndRefusals)
{
    // No arguments give every default.
    const auto defaults = ParsePracticeOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->seed, 1u);
    EXPECT_EQ(defaults->moves, 20);
    EXPECT_EQ(defaults->popUps, 4);
    EXPECT_TRUE(defaults->stateFile.empty());
    EXPECT_EQ(defaults->viewWidth, 848);
    EXPECT_EQ(defaults->viewHeight, 600);
    EXPECT_EQ(defaults->markerMs, 2500u);

    // The seed parses as unsigned, so 4000000000 is taken, and --at takes a negative left.
    const auto given = ParsePracticeOptions({"--seed", "4000000000", "--moves", "3", "--popups", "12",
                                             "--state", "C:\\t\\s.txt", "--at", "-5", "20", "--view", "900",
                                             "560", "--marker-ms", "3600000"});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->seed, 4000000000u);
    EXPECT_EQ(given->moves, 3);
    EXPECT_EQ(given->popUps, 12);
    EXPECT_EQ(given->stateFile, "C:\\t\\s.txt");
    EXPECT_EQ(given->left, -5);
    EXPECT_EQ(given->top, 20);
    EXPECT_EQ(given->viewWidth, 900);
    EXPECT_EQ(given->viewHeight, 560);
    EXPECT_EQ(given->markerMs, 3600000u);

    // Each case must be refused: zero moves, 25 pop-ups, a flag without its value, a seed with
    // letters or a minus sign, --at with one value, a 100-wide view, a marker time of 0 or just
    // over an hour, and an unknown flag.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--moves", "0"},
                                               {"--popups", "25"},
                                               {"--moves"},
                                               {"--seed", "12x"},
                                               {"--seed", "-1"},
                                               {"--at", "1"},
                                               {"--view", "100", "600"},
                                               {"--marker-ms", "0"},
                                               {"--marker-ms", "3600001"},
                                               {"--colour"}})
        EXPECT_FALSE(ParsePracticeOptions(bad)) << bad[0];
}

} // namespace
