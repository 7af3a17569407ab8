// The main loop's decisions, driven by sequences of events as the timers would feed them.
#include "app/loop_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One IDT_AUTOPLAY event as the user override sees it.
struct OverrideEvent {
    bool buttonDown;
    // Cursor position at this event. The tests show the distance from the anchor must be strictly
    // over 15 pixels to restart the period: (110, 112) is about 15.6 pixels from (100, 100) and
    // restarts it, while (109, 112) is exactly 15.0 (9² + 12² = 15²) and does not.
    POINT cursor;
    // The event's tick in milliseconds. The wrap case expects elapsed time to be taken modulo
    // 2^32: starting at 0xFFFFFC00, 1024 ms before zero, 3000 ms later falls at 1976, which is
    // where the stop is expected.
    DWORD tick;
    bool expectStop;
    // A release event starts the period at its tick, and a later press moves that start to the
    // press only inside (start, event tick]. With a release at 1000 and a press at 1250, the stop
    // comes at 4250. Presses at 900 (before 1000) or 2100 (after the event at 2000) change
    // nothing, so the stop stays at 4000.
    std::optional<DWORD> pressedAt = std::nullopt; // the user's press as the input layer saw it
};

// A sequence of events that is fed, in order, to one rule. `why` is only a label, because the
// generated test names use the case index.
struct OverrideCase {
    const char* why;
    std::vector<OverrideEvent> events;
};

// Each OverrideCase becomes one test instance, named "caseN" by the name generator below.
class UserOverrideTest : public testing::TestWithParam<OverrideCase> {};

// One UserOverride sees every event of a case, so its anchor and period carry from event to event.
// In the drift case, 10 pixels from the anchor does not restart the period, but 20 pixels at tick
// 3000 does, so the stop comes at 6000.
TEST_P(UserOverrideTest, StopsOnlyAfterThreeSecondsHeldStill)
{
    UserOverride rule;
    for (std::size_t i = 0; i < GetParam().events.size(); ++i) {
        const OverrideEvent& e = GetParam().events[i];
        // The second argument, the playing flag, is always true here. The event index is streamed
        // so that a failure names which event of the sequence broke.
        EXPECT_EQ(rule.HeldStill(e.buttonDown, true, e.cursor, e.tick, e.pressedAt), e.expectStop) << "event " << i;
    }
}

// The anchor starts at (0, 0): the first held event far from it restarts the period.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserOverrideTest,
    testing::Values(OverrideCase{"held still from 1000 to 4000",
                                 {{false, {0, 0}, 500, false},
                                  {true, {100, 100}, 1000, false},
                                  {true, {100, 100}, 3999, false},
                                  {true, {100, 100}, 4000, true}}},
                    OverrideCase{"a move of more than 15 pixels restarts the 3 s",
                                 {{true, {100, 100}, 1000, false},
                                  {true, {110, 112}, 3000, false}, // 15.6 px
                                  {true, {110, 112}, 4500, false},
                                  {true, {110, 112}, 6000, true}}},
                    OverrideCase{"exactly 15.0 pixels from the anchor does not restart",
                                 {{true, {100, 100}, 1000, false},
                                  {true, {109, 112}, 3000, false}, // 15.0 px
                                  {true, {109, 112}, 4000, true}}},
                    OverrideCase{"releasing the button restarts the period",
                                 {{true, {100, 100}, 1000, false},
                                  {false, {100, 100}, 3000, false},
                                  {true, {100, 100}, 3500, false},
                                  {true, {100, 100}, 5999, false},
                                  {true, {100, 100}, 6000, true}}},
                    OverrideCase{"the anchor follows small drifts only through a jump",
                                 {{true, {100, 100}, 1000, false},
                                  {true, {110, 100}, 2000, false},
                                  {true, {120, 100}, 3000, false}, // 20 px from the anchor
                                  {true, {120, 100}, 5999, false},
                                  {true, {120, 100}, 6000, true}}},
                    OverrideCase{"the hold counts from the user's press, not from the event before it",
                                 {{false, {5, 5}, 1000, false},
                                  {true, {5, 5}, 1301, false, 1250},
                                  {true, {5, 5}, 4001, false, 1250},
                                  {true, {5, 5}, 4249, false, 1250},
                                  {true, {5, 5}, 4250, true, 1250}}},
                    OverrideCase{"a press before the period began, or after the event, moves nothing",
                                 {{false, {5, 5}, 1000, false},
                                  {true, {5, 5}, 1300, false, 900},
                                  {true, {5, 5}, 2000, false, 2100},
                                  {true, {5, 5}, 4000, true, 900}}},
                    OverrideCase{"tick count wrapping through zero",
                                 {{true, {100, 100}, 0xFFFFFC00u, false}, // 1024 ms before the wrap
                                  {true, {100, 100}, 0x00000100u, false},
                                  {true, {100, 100}, 1975u, false},
                                  {true, {100, 100}, 1976u, true}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The first event a rule ever sees starts the period, even at (5, 5), which is too near the (0, 0)
// anchor to count as a jump. Holding from 100000 therefore stops at 103000.
TEST(UserOverride, FirstEventOfTheProgramStartsThePeriodEvenWithTheButtonHeld)
{
    UserOverride rule;
    // The anchor (0, 0) is near, so no jump resets the tick: the first event must.
    EXPECT_FALSE(rule.HeldStill(true, true, POINT{5, 5}, 100000));
    // 102999 is 2999 ms into the hold, one short of the three seconds.
    EXPECT_FALSE(rule.HeldStill(true, true, POINT{5, 5}, 102999));
    EXPECT_TRUE(rule.HeldStill(true, true, POINT{5, 5}, 103000));
}

// A call with the playing flag false returns false and restarts the period at its own tick. The
// stop therefore comes at 8000 (5000 + 3000), not at 4000.
TEST(UserOverride, NotPlayingNeverStopsAndRestartsThePeriod)
{
    UserOverride rule;
    EXPECT_FALSE(rule.HeldStill(true, true, POINT{50, 50}, 1000));
    EXPECT_FALSE(rule.HeldStill(true, false, POINT{50, 50}, 5000));
    EXPECT_FALSE(rule.HeldStill(true, true, POINT{50, 50}, 7999));
    EXPECT_TRUE(rule.HeldStill(true, true, POINT{50, 50}, 8000));
}

// One rule sees all the steps, so a Wait armed earlier still counts after the window returns.
// PeriodAfter maps each action to the next timer period: 3000 ms after Wait, 500 ms after Recheck
// or BringToFront.
TEST(KeepForegroundRule, LostFrontIsAnsweredAfterOneWaitThenRechecked)
{
    using A = KeepForegroundAction;
    // inFront and buttonDown are the inputs to Next; expect and period are what that step must
    // produce.
    struct Step {
        bool inFront, buttonDown;
        A expect;
        UINT period;
    };
    const Step steps[] = {
        {true, false, A::Recheck, 500},
        {false, false, A::Wait, 3000},        // lost: wait 3 s
        {false, false, A::BringToFront, 500}, // still lost: bring it back
        {false, true, A::Recheck, 500},       // button held: never pull the window away
        {false, false, A::Wait, 3000},
        {true, false, A::Recheck, 500},       // came back meanwhile: the wait stays armed
        {false, false, A::BringToFront, 500}, // so the next loss is answered at once
    };
    KeepForegroundRule rule;
    for (const Step& s : steps) {
        // The action found here feeds PeriodAfter, so each step also checks the timer period the
        // loop would arm next.
        const A action = rule.Next(s.inFront, s.buttonDown);
        EXPECT_EQ(action, s.expect);
        EXPECT_EQ(KeepForegroundRule::PeriodAfter(action), s.period);
    }
}

// Choices 0 to 5 start a timer of 1, 2, 4, 8, 16 and 24 hours in milliseconds (for example 3600000
// = 60 × 60 × 1000). Choice 6 kills the timer, and 7, −1 and 9 keep it as it is.
TEST(PlayTimeTimerFor, TableOfChoices)
{
    using K = PlayTimeTimerChange::Kind;
    const struct {
        int playTime;
        K kind;
        UINT ms;
    } cases[] = {
        {0, K::Start, 3600000},  {1, K::Start, 7200000},  {2, K::Start, 14400000}, {3, K::Start, 28800000},
        {4, K::Start, 57600000}, {5, K::Start, 86400000}, {6, K::Kill, 0},         {7, K::Keep, 0},
        {-1, K::Keep, 0},        {9, K::Keep, 0},
    };
    for (const auto& c : cases) {
        const PlayTimeTimerChange change = PlayTimeTimerFor(c.playTime);
        EXPECT_EQ(change.kind, c.kind) << c.playTime;
        // periodMs is compared only for Start, since Kill and Keep carry no period the test relies
        // on.
        if (c.kind == K::Start) {
            EXPECT_EQ(change.periodMs, c.ms) << c.playTime;
        }
    }
}

// Slot 11 set: a finished level; slot 0 set: the action-buttons screen.
const std::string kFinished = "...........X...";
// The X at index 6 is neither slot 0 nor slot 11, so IsEndOfGame is false for this string. The
// tests use it as "some other screen".
const std::string kBoard = "......X........";

// games and armed are passed by reference and carry across calls. Only the first finished screen
// seen while armed increments games, and that screen disarms the rule.
TEST(CountFinishedLevel, ScreenSeenInManyRoundsCountsOnce)
{
    int games = 0;
    bool armed = true;
    EXPECT_TRUE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_FALSE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_FALSE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_EQ(games, 1);
    // Another screen with the game in front re-arms; the next finished level counts.
    EXPECT_FALSE(CountFinishedLevel(kBoard, false, true, games, armed));
    EXPECT_TRUE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_EQ(games, 2);
}

// With the third argument false, the other screen leaves armed cleared, so the next finished
// screen does not count.
TEST(CountFinishedLevel, OtherScreenBehindAnotherWindowDoesNotReArm)
{
    int games = 0;
    bool armed = true;
    EXPECT_TRUE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_FALSE(CountFinishedLevel(kBoard, false, false, games, armed));
    EXPECT_FALSE(CountFinishedLevel(kFinished, false, true, games, armed));
    EXPECT_EQ(games, 1);
}

// With the second argument true, the call returns true and clears armed but leaves games at 4.
// GamesText formats the count as "Games: N".
TEST(CountFinishedLevel, MarkerOnLeftRewritesTheTextWithoutCounting)
{
    int games = 4;
    bool armed = true;
    EXPECT_TRUE(CountFinishedLevel(kFinished, true, true, games, armed));
    EXPECT_EQ(games, 4);
    EXPECT_FALSE(armed);
    EXPECT_EQ(GamesText(games), "Games: 4");
}

// Index 0 or 11 holding X makes it an end of game. An empty string gives false instead of reading
// past its end.
TEST(IsEndOfGame, SlotsZeroAndElevenOnly)
{
    EXPECT_TRUE(IsEndOfGame(kFinished));
    EXPECT_TRUE(IsEndOfGame("X.............."));
    EXPECT_FALSE(IsEndOfGame(kBoard));
    EXPECT_FALSE(IsEndOfGame("..............."));
    EXPECT_FALSE(IsEndOfGame("")); // no status read yet
}

// Spans are in 100-nanosecond units (10^7 per second). The text is the span modulo one day as
// hh:mm:ss, with the fraction dropped (59.5 s gives 00:00:59). A negative span gives 00:00:00.
TEST(ElapsedClockText, TimeOfDayOfTheSpan)
{
    constexpr std::int64_t kSecond = 10000000;
    const struct {
        std::int64_t span;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {kSecond * 59 + kSecond / 2, "00:00:59"},
        {kSecond * (3600 + 61), "01:01:01"},
        {kSecond * (23 * 3600 + 59 * 60 + 59), "23:59:59"},
        {kSecond * 86400, "00:00:00"},     // a whole day wraps
        {kSecond * 25 * 3600, "01:00:00"}, // 25 hours of play
        {-kSecond * 5, "00:00:00"},        // clock set back
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedClockText(c.span), c.text) << c.span;
}

// A true first argument to MonitorStatusText wins regardless of the second. For
// NotLocatedStatusText, a false first argument gives "Game Not Found", and the second argument
// then only chooses the lower- or upper-case "searching".
TEST(StatusTexts, MonitoringAndNotLocated)
{
    EXPECT_STREQ(MonitorStatusText(true, true), "Thinking...");
    EXPECT_STREQ(MonitorStatusText(true, false), "Thinking...");
    EXPECT_STREQ(MonitorStatusText(false, true), "Playing...");
    EXPECT_STREQ(MonitorStatusText(false, false), "Monitoring game...");
    EXPECT_STREQ(NotLocatedStatusText(false, true), "Game Not Found");
    EXPECT_STREQ(NotLocatedStatusText(true, true), "searching for game area");
    EXPECT_STREQ(NotLocatedStatusText(true, false), "Searching for game area");
}

// The mean DPI is integer-divided, so 97/96 gives 96, and 96 or less yields no size. Means of
// 97–120 give 233 × 387, 121–144 give 233 × 396, and 145 or more give 233 × 455, up to 192 in
// these cases.
TEST(HighDpiWindowSize, FactorsByMeanDpi)
{
    const struct {
        int dpiX, dpiY;
        std::optional<SIZE> size;
    } cases[] = {
        {96, 96, std::nullopt},     {97, 96, std::nullopt}, // (97 + 96) / 2 rounds down to 96
        {97, 97, SIZE{233, 387}},   {120, 120, SIZE{233, 387}}, {121, 121, SIZE{233, 396}},
        {144, 144, SIZE{233, 396}}, {145, 145, SIZE{233, 455}}, {192, 192, SIZE{233, 455}},
    };
    for (const auto& c : cases) {
        const std::optional<SIZE> size = HighDpiWindowSize(c.dpiX, c.dpiY, 227, 328);
        // ASSERT stops the case on a mismatch, so c.size is dereferenced below only when both
        // optionals hold a value.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.dpiX << "/" << c.dpiY;
        if (size) {
            EXPECT_EQ(size->cx, c.size->cx) << c.dpiX;
            EXPECT_EQ(size->cy, c.size->cy) << c.dpiX;
        }
    }
}

} // namespace
