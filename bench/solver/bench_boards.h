// The fixed, seeded boards of the solver benchmark, and one bench search of a board. The
// solver tests run a few of them and compare their signature with a recorded one.
#pragma once

#include "solver/board.h"
#include "solver/engine.h"

#include <cstdint>
#include <string>
#include <vector>

struct BenchBoard {
    std::string kind;
    Board board;
};

// The same boards on every machine and build: the generator's raw output is mapped by
// modulo, never through the library's distributions, whose results are not specified.
[[nodiscard]] std::vector<BenchBoard> MakeBenchBoards();

// What one bench search found: the move, its total, and the evaluations it made (the share of
// the signature, which changes only when the search's behaviour changes).
struct BenchSearch {
    Move move;
    int total = 0;
    std::uint64_t evaluations = 0;
};

// The three-ply search of `board` from this thread, from the solver's start state and without
// a moves-left limit, its first ply spread over `threads` threads (0: one per core).
[[nodiscard]] BenchSearch SearchBenchBoard(const Board& board, int threads);
