// Boards for the solver tests, written in the solve tool's text form (row 0 first; cell
// (r, c) gets x = 122 + 71c and y = 67 + 63r), and a fixture that starts every test from the
// process's start state.
#pragma once

#include "solver/engine.h"
#include "solver/solver_state.h"
#include "tests/support/process_state_test.h"
#include "tools/solve/board_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace solver_testing {

// Nine rows of nine "." cells, so that tests only write the rows they need.
inline constexpr std::string_view kEmptyRow = ". . . . . . . . .\n";

inline Board BoardFrom(std::string_view text)
{
    BoardText parsed;
    std::string error;
    EXPECT_TRUE(ParseBoardText(text, parsed, error)) << error << "\n" << text;
    return parsed.board;
}

// A board whose rows above the given bottom rows are empty.
inline Board BoardWithBottomRows(std::string_view bottomRows)
{
    std::string text;
    const auto lines = static_cast<int>(std::count(bottomRows.begin(), bottomRows.end(), '\n'));
    for (int row = 0; row < Board::kSide - lines; ++row) {
        text += kEmptyRow;
    }
    text += bottomRows;
    return BoardFrom(text);
}

inline int Index(int row, int column)
{
    return row * Board::kSide + column;
}

inline std::vector<int> MarkedCells(const Board& board)
{
    std::vector<int> marked;
    for (int k = 0; k < board.size(); ++k) {
        if (board[k].marked) {
            marked.push_back(k);
        }
    }
    return marked;
}

inline std::string Text(const Board& board)
{
    return FormatBoardText(board);
}

class SolverTest : public testing_support::ProcessStateTest {};

// Polls `done` every millisecond until it holds (true) or `limit` has passed (false): for
// what other threads do.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace solver_testing
