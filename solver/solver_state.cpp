/*
 * Defines the process-wide solver state: walk scratch, search scratch, the engine front's handoff
 * fields and the recognised inputs. ResetMovePoints marks "no move", and ResetSolverState returns
 * everything to its start values.
 */
#include "solver/solver_state.h"

#include "solver/tick_count.h"

namespace {

// `ClearedPoints` holds one run at the most; the hint lists grow with the candidates of a
// search and are reserved for a busy one. Reserving once keeps the hot path free of allocations.
constexpr std::size_t kWalkReserve = Board::kSide;
constexpr std::size_t kHintReserve = 1024;

// Returns an empty list that already has capacity n, for use in the initialisers below.
PointList Reserved(std::size_t n)
{
    PointList list;
    list.reserve(n);
    return list;
}

} // namespace

PointList ClearedPoints = Reserved(kWalkReserve);
WalkState RowWalk;
WalkState ColumnWalk;

int CascadeLevel = -1;
std::deque<StepLists> StepListPool;
PointList ColourBlastHints = Reserved(kHintReserve);
PointList LineBlastHints = Reserved(kHintReserve);
PointList SquareBlastHints = Reserved(kHintReserve);

// SearchBestMoveIn increments this on entry, so the top ply is 0. At ply 0 it also clears the hint
// lists.
int SearchDepth = -1;
std::atomic<std::uint64_t> SearchEvaluations{0};
std::atomic<bool> SearchStopRequested{false};

std::array<SharedPoint, kMovePointCount> MovePoints;
// This is 1 while a worker owns the search inputs. GetNextAction copies new inputs only while it
// reads 0.
std::atomic<std::uint8_t> EngineThinking{0};
std::uint8_t ForceNewSearch = 0;
Board SearchBoard;
Board LastSearchBoard;
std::string CurrentScreenStatus;
std::string LastSearchScreenStatus;
int SearchMovesLeft = 0;
std::atomic<std::uint32_t> MoveFoundTime{TickCount()};

// GetNextAction copies this into SearchBoard only while no search runs.
Board RecognisedBoard;
int MovesLeft = 0;

// The point (-1, -1) means "no move". GetNextAction reports ActionMove only when point 0 holds a
// point other than this.
void ResetMovePoints()
{
    for (SharedPoint& point : MovePoints) {
        point.Store(POINT{-1, -1});
    }
}

void ResetSolverState()
{
    ClearedPoints.clear();
    RowWalk = WalkState{};
    ColumnWalk = WalkState{};
    CascadeLevel = -1;
    StepListPool.clear();
    ColourBlastHints.clear();
    LineBlastHints.clear();
    SquareBlastHints.clear();
    SearchDepth = -1;
    SearchEvaluations = 0;
    SearchStopRequested = false;
    ResetMovePoints();
    // Release store, matching the worker's final write that clears the flag.
    EngineThinking.store(0, std::memory_order_release);
    ForceNewSearch = 0;
    SearchBoard.clear();
    LastSearchBoard.clear();
    CurrentScreenStatus.clear();
    LastSearchScreenStatus.clear();
    SearchMovesLeft = 0;
    MoveFoundTime.store(TickCount(), std::memory_order_relaxed);
    RecognisedBoard.clear();
    MovesLeft = 0;
}
