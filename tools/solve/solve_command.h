// The commands of tessaro-solve, separate from main so they can be run in-process by tests.
//   search                        the best move with its total, points, hints and evaluations
//   evaluate FIRST SECOND DEPTH   the score and settled board of one swap of two neighbouring
//                                 cells (one row or one column) at a depth the search uses
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs one command on the board text in input; false with a reason in error on bad input.
[[nodiscard]] bool RunSolveCommand(const std::vector<std::string>& args, std::string_view input,
                                   std::string& output, std::string& error);
