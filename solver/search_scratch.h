// The working state of one search, and the search's steps working in it.
//
// A search on one thread works in the process-wide variables of solver_state.h
// (GlobalScratch): the walk states and ClearedPoints, CascadeLevel and the step lists, the hint
// lists that its first ply fills, and SearchDepth. A search spread over several threads gives
// each thread a scratch of its own (OwnScratch) for the first-ply candidates it simulates, and
// merges what they found in the candidates' order, so no two threads share any of it.
#pragma once

#include "solver/engine.h"
#include "solver/solver_state.h"

#include <deque>

struct SearchScratch {
    PointList& clearedPoints;
    WalkState& rowWalk;
    WalkState& columnWalk;
    int& cascadeLevel;
    std::deque<StepLists>& stepLists;
    PointList& colourBlastHints;
    PointList& lineBlastHints;
    PointList& squareBlastHints;
    int& searchDepth;
};

// The process-wide variables, as the scratch of the thread that searches.
[[nodiscard]] SearchScratch GlobalScratch();

// A scratch of its own, in the state a search starts from (no walk, no cascade, ply -1).
class OwnScratch {
  public:
    OwnScratch();
    OwnScratch(const OwnScratch&) = delete;
    OwnScratch& operator=(const OwnScratch&) = delete;

    [[nodiscard]] SearchScratch& Get() { return view_; }

  private:
    PointList clearedPoints_;
    WalkState rowWalk_;
    WalkState columnWalk_;
    int cascadeLevel_ = -1;
    std::deque<StepLists> stepLists_;
    PointList colourBlastHints_;
    PointList lineBlastHints_;
    PointList squareBlastHints_;
    int searchDepth_ = -1;
    SearchScratch view_;
};

// Engine::EvaluateSwap and Engine::SearchBestMove, working in `scratch`.
int EvaluateSwapIn(SearchScratch& scratch, Board& board, int depth, int first, int second);
[[nodiscard]] Move SearchBestMoveIn(SearchScratch& scratch, const Board& board, int& accumulator);
