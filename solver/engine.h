// The solver: board operations, run walking, swap evaluation, move search and the front
// that hands a search to a worker thread.
//
// The board and walking operations read nothing of the Engine object; they are static.
// Their shared working state (walk states, `ClearedPoints`, `CascadeLevel`, `SearchDepth`,
// the hint lists) lives in solver_state.h, so only one search may run at a time.
#pragma once

#include "imaging/win_types.h"
#include "solver/board.h"
#include "solver/solver_state.h"

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// An entry of the list that Engine::GetNextAction returns: 0 to 11 is a screen slot to act
// on, `ActionMove` the move held in `MovePoints`.
using ActionCode = std::int32_t;
using ActionList = std::vector<ActionCode>;
inline constexpr ActionCode ActionMove = 14;

// A swap: first is the cell whose tests produced it, second the cell it is swapped with.
struct Move {
    int first = -1;
    int second = -1;
};

class Engine {
  public:
    Engine();
    // Stops a running search and waits for its worker, so the worker never touches state
    // that goes away; the stopped search publishes nothing.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- cell and board operations ---
    // The bound is the board's full size, not the number of cells a board holds; a negative
    // index taken as unsigned is never on the board.
    [[nodiscard]] static bool IsOnBoard(std::uint32_t index) { return index < std::uint32_t{Board::kCells}; }
    // Truncating division: -8 to -1 count as row 0, so callers test bounds first.
    [[nodiscard]] static bool IsSameRow(int a, int b) { return a / Board::kSide == b / Board::kSide; }
    [[nodiscard]] static bool HasColourAt(std::uint32_t index, std::uint32_t colour, const Board& board);
    static bool SwapCells(Board& board, int a, int b);
    // Compares the cell count, then per cell the point, colour, lineBlast, squareBlast,
    // underlay, fixedObstacle, spareFlag5 and movableObstacle; nothing else.
    [[nodiscard]] static bool BoardsDiffer(const Board& a, const Board& b);

    // --- run walking and clearing (cells are only marked, never removed) ---
    // Length of the same-colour run through start; counters count cells not yet marked.
    static int FloodRow(Board& board, int start, bool mark, int& lockCount, int& underlayCount,
                        int& sinkerCount, IndexList& specialCells);
    static int FloodColumn(Board& board, int start, bool mark, int& lockCount, int& underlayCount,
                           int& sinkerCount, IndexList& specialCells);
    // Colour 0 clears the row (byRow) or column of index, else every cell of that colour.
    static int ClearLineOrColour(Board& board, bool byRow, int index, std::uint32_t colour,
                                 int& underlayCount, int& sinkerCount);
    static int ClearSquare(Board& board, int centre, int radius, int& underlayCount, int& sinkerCount);
    static int TriggerSpecial(Board& board, int index, int& underlayCount, int& sinkerCount);
    static void HitNeighbours(Board& board, int index);
    static int CollectBottomSinkers(Board& board);
    [[nodiscard]] static int FindPieceAbove(const Board& board, int index);
    [[nodiscard]] static int FindRunEnd(const Board& board, int index);
    [[nodiscard]] static bool IsInSameRun(const Board& board, int start, int target, bool column);
    [[nodiscard]] static bool IsVisited(const IndexList& list, int index);

    // --- swap evaluation and search ---
    // Scores the swap already made on board (first now holds the partner's piece) and leaves
    // the settled board after all cascades.
    static int EvaluateSwap(Board& board, int depth, int first, int second);
    // Adds the best total to accumulator; (-1, -1) when no candidate totals more than 0.
    [[nodiscard]] static Move SearchBestMove(const Board& board, int& accumulator);
    static void UpdateBestMove(const Board& board, int total, int& best, Move& chosen, int first, int second);

    // --- front ---
    // Called on the user-interface thread with the latest 15-character screen status.
    [[nodiscard]] ActionList GetNextAction(std::string status);
    static unsigned ThinkThreadProc(Engine* engine);
    // Searches `SearchBoard`; returns the first cell's point and writes the second's into
    // point 1 of `MovePoints`. A search stopped by `SearchStopRequested` returns (-1, -1)
    // and writes nothing.
    POINT FindMove();

  private:
    std::thread worker_;
};
