#include "imaging/geometry.h"
#include "solver/engine.h"
#include "solver/tick_count.h"

#include <system_error>

namespace {

constexpr int kScreenSlots = 12; // status characters 12 to 14 are never acted on

} // namespace

Engine::Engine()
{
    ResetMovePoints();
}

Engine::~Engine()
{
    // Closing must not wait for a long search: ask it to stop, then wait for the worker's
    // last write, so it never touches state that goes away.
    SearchStopRequested.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) {
        worker_.join();
    }
    SearchStopRequested.store(false, std::memory_order_relaxed);
}

ActionList Engine::GetNextAction(std::string status)
{
    // The search's inputs are refreshed only while no worker owns them.
    const bool idle = EngineThinking.load(std::memory_order_acquire) == 0;
    if (idle) {
        SearchBoard = RecognisedBoard;
        CurrentScreenStatus = status;
        SearchMovesLeft = MovesLeft;
    }

    // Runs on every call, so a forced search request is consumed even while a search runs.
    bool changed = LastSearchScreenStatus != CurrentScreenStatus;
    if (BoardsDiffer(SearchBoard, LastSearchBoard)) {
        changed = true;
    }
    if (ForceNewSearch) {
        changed = true;
        ForceNewSearch = 0;
    }

    for (int slot = 0; slot < kScreenSlots && slot < static_cast<int>(status.size()); ++slot) {
        if (status[static_cast<std::size_t>(slot)] == 'X') {
            LastSearchScreenStatus.clear();
            ResetMovePoints();
            return ActionList{slot};
        }
    }

    if (idle && changed) {
        LastSearchScreenStatus = CurrentScreenStatus;
        LastSearchBoard = SearchBoard;
        ResetMovePoints();
        EngineThinking.store(1, std::memory_order_relaxed);
        // The previous worker made its last write before the flag read as clear; joining it
        // only waits for its return.
        if (worker_.joinable()) {
            worker_.join();
        }
        try {
            worker_ = std::thread(&Engine::ThinkThreadProc, this);
        } catch (const std::system_error&) {
            EngineThinking.store(0, std::memory_order_release);
        }
    }

    const POINT first = MovePoints[0].Load();
    if (first.x > -1 && first.y > -1) {
        return ActionList{ActionMove};
    }
    return ActionList{};
}

unsigned Engine::ThinkThreadProc(Engine* engine)
{
    const POINT point = engine->FindMove();
    MovePoints[0].Store(point);
    // Last write of the worker: a reader that sees the flag clear sees both points.
    EngineThinking.store(0, std::memory_order_release);
    return 0;
}

POINT Engine::FindMove()
{
    POINT result{-1, -1};
    int accumulator = 0;
    const Move move = SearchBestMove(SearchBoard, accumulator);
    if (SearchStopRequested.load(std::memory_order_relaxed)) {
        // A stopped search's move is only the best of the part it searched: never shown
        // or played. Its hints cover only that part too.
        ColourBlastHints.clear();
        LineBlastHints.clear();
        SquareBlastHints.clear();
        return result;
    }
    POINT pair{move.first, move.second};
    if (!PointEqualsValue(&pair, -1, false)) {
        result = POINT{SearchBoard[move.first].x, SearchBoard[move.first].y};
        MovePoints[1].Store(POINT{SearchBoard[move.second].x, SearchBoard[move.second].y});
    }
    if (!PointEqualsValue(&result, -1, false)) {
        MoveFoundTime.store(TickCount(), std::memory_order_relaxed);
    }
    return result;
}
