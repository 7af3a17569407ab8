// The run walk behind Engine::FloodRow and Engine::FloodColumn, in a header so that the swap
// evaluation, which walks every cell of every simulated step, can have it inlined.
//
// The visiting order is behaviour: start, then the cells forward (right or down) near to
// far, then backward (left or up) near to far; `ClearedPoints` and the special-cell list
// follow it, and the hint lists and fired specials follow them. The walk is described as a
// recursion with a visited list; a loop that stops at the first cell past each end visits
// the same cells in the same order and needs neither.
#pragma once

#include "solver/engine.h"
#include "solver/sinkers_above.h"
#include "solver/solver_state.h"

// What a walk adds up over the run's cells that were not yet marked.
struct RunCounts {
    int locks = 0;
    int underlays = 0;
    int sinkers = 0; // the sinkers above each counted cell
};

class RunWalk {
  public:
    // counts or specials may be null when the caller does not need them (the evaluation
    // counts a run only once it knows the run is scored); the run and the marks are the same.
    // `cleared` is the search's ClearedPoints.
    RunWalk(Board& board, WalkState& state, PointList& cleared, bool mark, RunCounts* counts,
            IndexList* specials)
        : board_(board), state_(state), cleared_(cleared), mark_(mark), counts_(counts), specials_(specials)
    {
    }

    // step 1 walks the row, step 9 the column. Returns the run's length, 0 without colour.
    int Run(int start, int step)
    {
        ++state_.depth;
        cleared_.clear();
        const std::uint32_t seed = board_[start].colour;
        state_.seedColour = seed;
        int length = 0;
        if (seed != 0) {
            // The first and last cell of start's line: its row, or its column.
            const int first = step == 1 ? start - start % Board::kSide : start % Board::kSide;
            const int last = step == 1 ? first + Board::kSide - 1 : first + Board::kCells - Board::kSide;
            Take(start);
            length = 1;
            for (int n = start + step; n <= last && board_[n].colour == seed; n += step) {
                Take(n);
                ++length;
            }
            for (int n = start - step; n >= first && board_[n].colour == seed; n -= step) {
                Take(n);
                ++length;
            }
        }
        --state_.depth;
        return length;
    }

  private:
    // Cell k belongs to the run.
    void Take(int k)
    {
        mainType& cell = board_[k];
        // A cell marked earlier still belongs to the run but was counted when it was marked.
        if (!cell.marked) {
            if (counts_ != nullptr) {
                counts_->locks += cell.locked ? 1 : 0;
                counts_->underlays += cell.underlay ? 1 : 0;
                counts_->sinkers += SinkersAbove(board_, k);
            }
            if (specials_ != nullptr && cell.IsSpecial()) {
                specials_->push_back(k);
            }
        }
        if (mark_) {
            cleared_.push_back(POINT{cell.x, cell.y});
            cell.marked = 1;
            Engine::HitNeighbours(board_, k);
        }
    }

    Board& board_;
    WalkState& state_;
    PointList& cleared_;
    bool mark_;
    RunCounts* counts_;
    IndexList* specials_;
};
