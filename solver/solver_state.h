// The solver's process-wide state, in one place so a reader finds it and tests can reset it.
//
// Ownership: while `EngineThinking` is set, the worker thread owns everything below except
// `MovePoints`, `EngineThinking`, `ForceNewSearch`, `RecognisedBoard` and `MovesLeft`; the
// user-interface thread owns the rest while the flag is clear. `MovePoints`,
// `EngineThinking` and `MoveFoundTime` are read and written by both threads: the worker
// clears `EngineThinking` last with release order, and a reader that loads it as 0 with
// acquire order sees the final move points. `SearchStopRequested` is set by the
// user-interface thread while a search runs, and `SearchThreads` before one starts. The helper
// threads of a search write none of the plain variables below: they work in scratch states of
// their own (search_scratch.h), and only read `SearchBoard` and `SearchMovesLeft`, which stay
// unchanged while a search runs.
#pragma once

#include "imaging/win_types.h"
#include "solver/board.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

using IndexList = std::vector<int>;
using PointList = std::vector<POINT>;

// State of one run walk direction: the row walk and the column walk each have their own.
struct WalkState {
    int depth = -1;               // -1 when no walk of this direction runs, 0 while one runs
    std::uint32_t seedColour = 0; // the colour of the cell the walk started at
};

// A window point that both threads access; each coordinate is one atomic 32-bit value.
class SharedPoint {
  public:
    [[nodiscard]] POINT Load() const
    {
        return POINT{x_.load(std::memory_order_relaxed), y_.load(std::memory_order_relaxed)};
    }
    void Store(POINT p)
    {
        x_.store(p.x, std::memory_order_relaxed);
        y_.store(p.y, std::memory_order_relaxed);
    }

  private:
    std::atomic<LONG> x_{-1};
    std::atomic<LONG> y_{-1};
};

// Run walking: the points of the cells that the last marking walk marked.
extern PointList ClearedPoints;
extern WalkState RowWalk;
extern WalkState ColumnWalk;

// Swap evaluation: -1 between evaluations, 0 for the swap itself, 1 or more in cascades.
extern int CascadeLevel;
// The two index lists of one evaluation. Cascades nest, so each cascade level keeps its own
// pair in StepListPool (index = level); the pairs are reused from search to search, so the
// hot path allocates only when a list grows past anything seen before. A deque keeps outer
// levels' references valid while a deeper cascade adds its pair.
struct StepLists {
    IndexList specialCells;    // special pieces that the walks met
    IndexList newSpecialCells; // special pieces that this step makes
};
extern std::deque<StepLists> StepListPool;
// Cells of the runs of 5 or more, of exactly 4, and of the L/T/+ shapes that the candidate
// first moves make directly.
extern PointList ColourBlastHints;
extern PointList LineBlastHints;
extern PointList SquareBlastHints;

// Move search: the ply of the running search, -1 at rest.
extern int SearchDepth;
// Calls of the swap evaluation made by the search's candidates (cascades not counted); a
// signature of the search's behaviour for the benchmark and the solve tool. Only the search
// writes it; atomic so that another thread may watch a running search's progress.
extern std::atomic<std::uint64_t> SearchEvaluations;
// Threads that a search spreads its first ply's candidates over; 0 (at start) means one per
// core of the machine. Set before a search starts (tools and tests).
extern std::atomic<int> SearchThreads;
// Asks a running search to end: it is tested before every candidate's simulation, and a
// stopped search's move and hints are thrown away (the engine sets it when it goes away).
extern std::atomic<bool> SearchStopRequested;

// Engine front.
inline constexpr int kMovePointCount = 100;
extern std::array<SharedPoint, kMovePointCount> MovePoints;
extern std::atomic<std::uint8_t> EngineThinking;
extern std::uint8_t ForceNewSearch; // set and cleared on the user-interface thread only
extern Board SearchBoard;
extern Board LastSearchBoard;
extern std::string CurrentScreenStatus;
extern std::string LastSearchScreenStatus;
extern int SearchMovesLeft;
extern std::atomic<std::uint32_t> MoveFoundTime;

// Inputs that the screen reader writes on the user-interface thread. They live here because
// the solver, which the screen reader builds on, reads them when it starts a search.
extern Board RecognisedBoard;
extern int MovesLeft;

// Sets every point of `MovePoints` to (-1, -1).
void ResetMovePoints();

// Puts every variable above back to its start value. Only while no worker runs (tests).
void ResetSolverState();
