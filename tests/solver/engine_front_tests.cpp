// The hand-over between the user-interface thread (the test) and a real worker thread; the
// thread-sanitizer build runs these too.
#include "board_fixture.h"
#include "solver/tick_count.h"
#include "tests/support/process_state.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace solver_testing;

const std::string kNoSlot(15, '.');

std::string StatusWithX(std::initializer_list<int> slots)
{
    std::string status = kNoSlot;
    for (const int slot : slots) {
        status[static_cast<std::size_t>(slot)] = 'X';
    }
    return status;
}

// One move: cell 9 to cell 18 makes a run of three; 9 is at (122, 130), 18 at (122, 193).
Board OneMoveBoard()
{
    return BoardFrom(std::string(kEmptyRow) + "1 . . . . . . . .\n" + "2 1 1 . . . . . .\n" +
                     std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                     std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
}

// The same move three columns to the right: cell 12 at (335, 130) with cell 21 at (335, 193).
Board ShiftedMoveBoard()
{
    return BoardFrom(std::string(kEmptyRow) + ". . . 1 . . . . .\n" + ". . . 2 1 1 . . .\n" +
                     std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                     std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow));
}

Board NoMoveBoard()
{
    return BoardWithBottomRows("1 2 3 1 2 3 1 2 3\n");
}

// Polls like the dialog does; the acquire load makes the worker's writes visible.
bool WaitForWorker()
{
    return WaitUntil([] { return EngineThinking.load(std::memory_order_acquire) == 0; },
                     std::chrono::seconds(20));
}

bool AllMovePointsUnset()
{
    for (const SharedPoint& point : MovePoints) {
        const POINT p = point.Load();
        if (p.x != -1 || p.y != -1) {
            return false;
        }
    }
    return true;
}

void ExpectPoint(POINT p, LONG x, LONG y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

class EngineFront : public SolverTest {
  protected:
    // Runs a search to its end with the given board and returns the first answer after it.
    ActionList SearchToEnd(Engine& engine, const Board& board)
    {
        RecognisedBoard = board;
        (void)engine.GetNextAction(kNoSlot);
        EXPECT_TRUE(WaitForWorker());
        return engine.GetNextAction(kNoSlot);
    }
};

TEST_F(EngineFront, ConstructionResetsTheMovePoints)
{
    MovePoints[5].Store(POINT{3, 3});
    const Engine engine;
    EXPECT_TRUE(AllMovePointsUnset());
}

TEST_F(EngineFront, FirstCallStartsASearchAndAnswersEmpty)
{
    Engine engine;
    RecognisedBoard = NoMoveBoard();
    MovesLeft = 2;
    ColourBlastHints.push_back(POINT{1, 1}); // the search empties it: proof that it ran
    EXPECT_TRUE(engine.GetNextAction(kNoSlot).empty());
    EXPECT_EQ(LastSearchScreenStatus, kNoSlot);
    EXPECT_FALSE(Engine::BoardsDiffer(LastSearchBoard, RecognisedBoard));
    EXPECT_EQ(SearchMovesLeft, 2);
    ASSERT_TRUE(WaitForWorker());
    EXPECT_TRUE(ColourBlastHints.empty());
    ExpectPoint(MovePoints[0].Load(), -1, -1);
    EXPECT_TRUE(engine.GetNextAction(kNoSlot).empty()) << "no move and nothing changed: nothing to do";
    EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0) << "and no new search";
}

TEST_F(EngineFront, FoundMoveIsHandedOverWithItsTime)
{
    Engine engine;
    MoveFoundTime.store(0);
    const std::uint32_t before = TickCount();
    EXPECT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});
    const std::uint32_t after = TickCount();

    ExpectPoint(MovePoints[0].Load(), 122, 130);
    ExpectPoint(MovePoints[1].Load(), 122, 193);
    for (int k = 2; k < kMovePointCount; ++k) {
        ExpectPoint(MovePoints[k].Load(), -1, -1);
    }
    const std::uint32_t found = MoveFoundTime.load();
    EXPECT_LE(found - before, after - before) << "the tick count of the find";
    EXPECT_EQ(SearchDepth, -1);

    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(engine.GetNextAction(kNoSlot), ActionList{ActionMove});
        EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0);
    }
}

// Many short searches, their boards taking turns so that one search's move is told from the
// last one's. Each is read from the user-interface side at once, without a pause between polls.
struct ShortSearch {
    Board board;
    POINT first, second;
};

std::vector<ShortSearch> ShortSearches()
{
    return {{OneMoveBoard(), {122, 130}, {122, 193}}, {ShiftedMoveBoard(), {335, 130}, {335, 193}}};
}

// Searches of each reading test. A thread start costs about 10 ms under Wine, against well
// under 1 ms natively; the native builds, the thread-sanitizer one above all, are where a
// write that comes after the flag shows.
#ifdef _WIN32
constexpr int kShortSearches = 200;
#else
constexpr int kShortSearches = 2000;
#endif

// Polls `done` with no pause, so that what it waits for is seen the moment it happens; false
// after 20 seconds.
bool SpinUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // The clock is read between runs of polls, which keeps the polls close together.
        for (int poll = 0; poll < 1000; ++poll) {
            if (done()) {
                return true;
            }
        }
    }
    return done();
}

TEST_F(EngineFront, AClearFlagComesWithTheSearchsMove)
{
    // As the dialog's wait timer and the board preview read them: the moment the flag reads
    // clear, the move the search chose, its find time and its hint lists are there.
    const std::vector<ShortSearch> searches = ShortSearches();
    SearchThreads = 1; // the worker's hand-over is what is tested: no helpers, more searches
    Engine engine;
    for (int n = 0; n < kShortSearches; ++n) {
        const ShortSearch& search = searches[static_cast<std::size_t>(n) % searches.size()];
        SCOPED_TRACE("search " + std::to_string(n));
        RecognisedBoard = search.board;
        // What the search replaces: an old find time, and hints (a run of three makes none).
        MoveFoundTime.store(TickCount() - 100000u, std::memory_order_relaxed);
        ColourBlastHints.assign(1, POINT{1, 1});
        LineBlastHints.assign(1, POINT{1, 1});
        const std::uint32_t before = TickCount();
        (void)engine.GetNextAction(kNoSlot);

        ASSERT_TRUE(SpinUntil([] { return EngineThinking.load(std::memory_order_acquire) == 0; }));
        const POINT first = MovePoints[0].Load();
        const POINT second = MovePoints[1].Load();
        const std::uint32_t found = MoveFoundTime.load(std::memory_order_relaxed);
        const bool hintsOfThisSearch = ColourBlastHints.empty() && LineBlastHints.empty();
        const std::uint32_t after = TickCount();

        ExpectPoint(first, search.first.x, search.first.y);
        ExpectPoint(second, search.second.x, search.second.y);
        EXPECT_LE(found - before, after - before) << "the tick count of this search's find";
        EXPECT_TRUE(hintsOfThisSearch);
        EXPECT_EQ(engine.GetNextAction(kNoSlot), ActionList{ActionMove});
        if (HasFailure()) {
            break; // one search that shows it is enough
        }
    }
}

TEST_F(EngineFront, ACallThatFindsTheSearchEndedSeesItsWork)
{
    // As the monitor step calls it, every round and without reading the flag itself: the call
    // that finds the last search ended refreshes the search's inputs and answers its move, so
    // it sees all the worker wrote before clearing the flag (the thread-sanitizer build tells
    // a call that does not).
    const std::vector<ShortSearch> searches = ShortSearches();
    SearchThreads = 1;
    Engine engine;
    for (int n = 0; n < kShortSearches / 4; ++n) {
        const ShortSearch& search = searches[static_cast<std::size_t>(n) % searches.size()];
        SCOPED_TRACE("search " + std::to_string(n));
        RecognisedBoard = search.board;
        // The last search's move until it has ended; then this board's search starts and its
        // move comes.
        ASSERT_TRUE(SpinUntil([&] {
            return engine.GetNextAction(kNoSlot) == ActionList{ActionMove} &&
                   !Engine::BoardsDiffer(LastSearchBoard, search.board);
        }));
        ExpectPoint(MovePoints[0].Load(), search.first.x, search.first.y);
        if (HasFailure()) {
            break;
        }
    }
}

TEST_F(EngineFront, ScreenSlotsComeFirst)
{
    struct Case {
        std::string status;
        ActionList expected;
    };
    const Case cases[] = {
        {StatusWithX({3}), {3}},
        {StatusWithX({2, 7}), {2}},
        {StatusWithX({0, 14}), {0}},
        {StatusWithX({11}), {11}},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        Engine engine;
        ASSERT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});
        EXPECT_EQ(engine.GetNextAction(c.status), c.expected) << c.status;
        EXPECT_TRUE(AllMovePointsUnset()) << c.status;
        EXPECT_TRUE(LastSearchScreenStatus.empty()) << c.status;

        // The same board searches again: the remembered status was emptied.
        (void)engine.GetNextAction(kNoSlot);
        EXPECT_EQ(LastSearchScreenStatus, kNoSlot);
        ASSERT_TRUE(WaitForWorker());
        EXPECT_EQ(engine.GetNextAction(kNoSlot), ActionList{ActionMove}) << c.status;
    }
}

TEST_F(EngineFront, SlotsTwelveToFourteenAreNotActedOn)
{
    for (const int slot : {12, 13, 14}) {
        ResetProcessState();
        Engine engine;
        RecognisedBoard = OneMoveBoard();
        const std::string status = StatusWithX({slot});
        // The worker may already have answered when the call looks at the points; either
        // way no slot is reported.
        const ActionList first = engine.GetNextAction(status);
        EXPECT_TRUE(first.empty() || first == ActionList{ActionMove}) << slot;
        EXPECT_EQ(LastSearchScreenStatus, status) << "a search started for slot " << slot;
        ASSERT_TRUE(WaitForWorker());
        EXPECT_EQ(engine.GetNextAction(status), ActionList{ActionMove}) << slot;
    }
}

TEST_F(EngineFront, InputsStayFrozenWhileASearchRuns)
{
    Engine engine;
    ASSERT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});

    // The worker's side of the flag, held without a worker so that the state cannot move.
    EngineThinking.store(1);
    RecognisedBoard = NoMoveBoard();
    MovesLeft = 9;
    ForceNewSearch = 1;
    EXPECT_EQ(engine.GetNextAction(StatusWithX({13})), ActionList{ActionMove});
    EXPECT_FALSE(Engine::BoardsDiffer(SearchBoard, OneMoveBoard())) << "the search keeps its board";
    EXPECT_EQ(SearchMovesLeft, 0);
    EXPECT_EQ(CurrentScreenStatus, kNoSlot);
    EXPECT_EQ(ForceNewSearch, 0) << "consumed although no search could start";
    EXPECT_EQ(LastSearchScreenStatus, kNoSlot) << "no search started";
    EXPECT_EQ(engine.GetNextAction(StatusWithX({4})), ActionList{4}) << "slots are still reported";
    EngineThinking.store(0);
}

TEST_F(EngineFront, ForceNewSearchWhileIdleSearchesAgain)
{
    Engine engine;
    ASSERT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});
    ForceNewSearch = 1;
    SquareBlastHints.push_back(POINT{1, 1});
    (void)engine.GetNextAction(kNoSlot);
    EXPECT_EQ(ForceNewSearch, 0);
    ASSERT_TRUE(WaitForWorker());
    EXPECT_TRUE(SquareBlastHints.empty()) << "a new search ran";
    EXPECT_EQ(engine.GetNextAction(kNoSlot), ActionList{ActionMove});
}

TEST_F(EngineFront, ChangesTheComparisonIgnoresStartNoSearch)
{
    Engine engine;
    ASSERT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});
    RecognisedBoard[40].locked = 1;
    RecognisedBoard[41].sinker = 1;
    EXPECT_EQ(engine.GetNextAction(kNoSlot), ActionList{ActionMove}) << "points not reset: no search";
    EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0);
}

TEST_F(EngineFront, LeavingTheBoardScreenSearchesAnEmptyBoard)
{
    Engine engine;
    ASSERT_EQ(SearchToEnd(engine, OneMoveBoard()), ActionList{ActionMove});
    RecognisedBoard.clear(); // what screen analysis does on another screen
    ResetMovePoints();
    EXPECT_TRUE(engine.GetNextAction(kNoSlot).empty());
    EXPECT_TRUE(LastSearchBoard.empty());
    ASSERT_TRUE(WaitForWorker());
    ExpectPoint(MovePoints[0].Load(), -1, -1);
    EXPECT_TRUE(engine.GetNextAction(kNoSlot).empty());
}

TEST_F(EngineFront, DestructionWaitsForTheWorker)
{
    // A busy board: its search takes a while, and the engine goes away in the middle.
    Board busy = Board::Full();
    for (int k = 0; k < Board::kCells; ++k) {
        busy[k].colour = static_cast<std::uint32_t>((k * 7 + k / 9) % 4 + 1);
        busy[k].x = k;
        busy[k].y = k;
    }
    RecognisedBoard = busy;
    {
        Engine engine;
        (void)engine.GetNextAction(kNoSlot);
    }
    EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0) << "the worker had finished";
    EXPECT_EQ(SearchDepth, -1);
}

// Boards of special pieces only, as a misread screen can hand the solver: a full three-ply
// search of either takes millions of evaluations, the longest searches there are.
std::string LongSearchBoardText(const char* name)
{
    std::ifstream file(std::string(TESSARO_TEST_BOARDS) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(file.good()) << name;
    return text.str();
}

// Line pieces everywhere but column 0, where the first candidate (cell 0 down to cell 9)
// makes a run of four: its hint is written before the long look-ahead below it starts.
std::string HintFirstThenLineBlasts()
{
    std::string text;
    for (const char* first : {"1", "2", "1", "1", "1", "B", "B", "B", "B"}) {
        text += std::string(first) + " B B B B B B B B\n";
    }
    return text;
}

TEST_F(EngineFront, DestructionStopsALongSearchAtOnceAndPublishesNothing)
{
    struct Case {
        std::string name;
        std::string board;
    };
    const Case cases[] = {
        {"all-colour-blasts", LongSearchBoardText("all-colour-blasts.txt")},
        {"alternating-line-blasts", LongSearchBoardText("alternating-line-blasts.txt")},
        {"a run of four first", HintFirstThenLineBlasts()},
    };
    for (const Case& c : cases) {
        const std::string& name = c.name;
        ResetProcessState();
        // On one thread the whole search takes seconds, so a stall of this thread cannot pass
        // for a search that ran on.
        SearchThreads = 1;
        RecognisedBoard = BoardFrom(c.board);
        MoveFoundTime.store(7);
        std::optional<Engine> engine(std::in_place);
        (void)engine->GetNextAction(kNoSlot);
        // Well into the search: its first moves have been scored, so it holds a best move.
        ASSERT_TRUE(WaitUntil([] { return SearchEvaluations.load(std::memory_order_relaxed) >= 3000; },
                              std::chrono::seconds(60)))
            << name;

        engine.reset();

        // A whole search of each board takes seven to ten million evaluations; one stopped at
        // once stays far below that, even when a busy machine holds this thread a while.
        EXPECT_LT(SearchEvaluations.load(), 5000000u) << name << ": the search ran on";
        EXPECT_EQ(EngineThinking.load(std::memory_order_acquire), 0) << name;
        EXPECT_EQ(SearchDepth, -1) << name;
        EXPECT_TRUE(AllMovePointsUnset()) << name << ": the stopped search's move was handed over";
        EXPECT_EQ(MoveFoundTime.load(), 7u) << name;
        EXPECT_TRUE(ColourBlastHints.empty() && LineBlastHints.empty() && SquareBlastHints.empty()) << name;
        EXPECT_FALSE(SearchStopRequested.load()) << name << ": the next engine's searches would stop at once";
    }
}

} // namespace
