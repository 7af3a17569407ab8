/*
 * Carries out the solver tool's two commands. The arguments are checked first and the board text
 * is parsed next; only then is ResetSolverState called and either the full search or a single swap
 * evaluation run. Both commands write text lines into output. The hint lists and the evaluation
 * counter are solver globals, so each command sets or clears the ones it prints before calling the
 * engine.
 */
#include "tools/solve/solve_command.h"

#include "solver/engine.h"
#include "tools/solve/board_text.h"
#include "tools/solve/shown_word.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kDeepestPly = 2;

bool ParseIndex(const std::string& word, int& value)
{
    std::istringstream in(word);
    // The whole word must be used up: "12" passes, but "12x" fails because the x is left unread.
    return (in >> value) && in.eof();
}

// The swaps the search evaluates: two cells side by side in one row, or one above the other.
bool AreNeighbours(int first, int second)
{
    const int distance = std::abs(first - second);
    // A distance of 1 counts only within one row, since the last cell of a row and the first cell
    // of the next also differ by 1. A distance of kSide is the cell directly below.
    return (distance == 1 && Engine::IsSameRow(first, second)) || distance == Board::kSide;
}

// Reads the FIRST, SECOND and DEPTH of evaluate; false with the argument it is about in error.
bool ReadSwap(const std::vector<std::string>& args, int& first, int& second, int& depth, std::string& error)
{
    const auto readCell = [&](const char* name, const std::string& word, int& cell) {
        // The cast turns a negative index into a large unsigned value before IsOnBoard sees it.
        if (ParseIndex(word, cell) && Engine::IsOnBoard(static_cast<std::uint32_t>(cell))) {
            return true;
        }
        error = std::string(name) + " \"" + ShowWord(word) + "\" is not a cell index 0 to " +
                std::to_string(Board::kCells - 1);
        return false;
    };
    // args[1] to args[3] exist because RunSolveCommand calls this only when there are exactly four
    // arguments.
    if (!readCell("FIRST", args[1], first) || !readCell("SECOND", args[2], second)) {
        return false;
    }
    // The search evaluates its first move at depth 0 and two look-ahead plies at 1 and 2.
    if (!ParseIndex(args[3], depth) || depth < 0 || depth > kDeepestPly) {
        error = "DEPTH \"" + ShowWord(args[3]) + "\" is not 0 to " + std::to_string(kDeepestPly) +
                ", the plies the search evaluates";
        return false;
    }
    // This check comes last, so both indices are already known to be cells on the board.
    if (!AreNeighbours(first, second)) {
        error = "cells " + std::to_string(first) + " and " + std::to_string(second) +
                " are not neighbours in one row or one column, the only swaps the search evaluates";
        return false;
    }
    return true;
}

std::string FormatHints()
{
    return "colour " + FormatPoints(ColourBlastHints) + "\nline " + FormatPoints(LineBlastHints) +
           "\nsquare " + FormatPoints(SquareBlastHints) + "\n";
}

POINT CellPoint(const Board& board, int index)
{
    // A negative move index is written as -1,-1 rather than being used to index the board.
    if (index < 0) {
        return POINT{-1, -1};
    }
    return POINT{board[index].x, board[index].y};
}

std::string Search(const BoardText& parsed)
{
    // The search reads its move budget and counts its evaluations through these globals, so they
    // are set before the call and read back after it.
    SearchMovesLeft = parsed.movesLeft;
    SearchEvaluations = 0;
    int total = 0;
    const Move move = Engine::SearchBestMove(parsed.board, total);
    std::ostringstream out;
    out << "move " << move.first << ' ' << move.second << '\n';
    out << "total " << total << '\n';
    out << "points "
        << FormatPoints({CellPoint(parsed.board, move.first), CellPoint(parsed.board, move.second)}) << '\n';
    out << FormatHints();
    out << "evaluations " << SearchEvaluations << '\n';
    return out.str();
}

std::string Evaluate(const BoardText& parsed, int first, int second, int depth)
{
    // The hint lists are emptied so the printed lists hold only what this one evaluation adds.
    ColourBlastHints.clear();
    LineBlastHints.clear();
    SquareBlastHints.clear();
    // The swap is made on a copy, and that copy is what gets printed after EvaluateSwap.
    Board copy = parsed.board;
    Engine::SwapCells(copy, second, first);
    const int score = Engine::EvaluateSwap(copy, depth, first, second);
    return "score " + std::to_string(score) + "\n" + FormatBoardText(copy) + FormatHints();
}

} // namespace

bool RunSolveCommand(const std::vector<std::string>& args, std::string_view input, std::string& output,
                     std::string& error)
{
    // The exact argument count picks the command: "search" alone, or "evaluate" with three more
    // words. Anything else gets the usage text.
    const bool search = args.size() == 1 && args[0] == "search";
    const bool evaluate = args.size() == 4 && args[0] == "evaluate";
    if (!search && !evaluate) {
        error = "usage: tessaro-solve search | evaluate FIRST SECOND DEPTH  (board on standard input)";
        return false;
    }
    int first = 0;
    int second = 0;
    int depth = 0;
    // Arguments are checked before the board, so a bad argument is reported even when the input is
    // also bad.
    if (evaluate && !ReadSwap(args, first, second, depth, error)) {
        return false;
    }
    BoardText parsed;
    if (!ParseBoardText(input, parsed, error)) {
        return false;
    }
    // This runs only after all input has been accepted, so a refused command never reaches it.
    ResetSolverState();
    output = search ? Search(parsed) : Evaluate(parsed, first, second, depth);
    return true;
}
