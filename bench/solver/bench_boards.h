// The fixed, seeded boards of the solver benchmark.
#pragma once

#include "solver/board.h"

#include <string>
#include <vector>

struct BenchBoard {
    std::string kind;
    Board board;
};

// The same boards on every machine and build: the generator's raw output is mapped by
// modulo, never through the library's distributions, whose results are not specified.
[[nodiscard]] std::vector<BenchBoard> MakeBenchBoards();
