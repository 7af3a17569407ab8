#include "tools/solve/solve_command.h"

#include "solver/engine.h"
#include "tools/solve/board_text.h"

#include <sstream>

namespace {

constexpr int kDeepestPly = 2;

bool ParseIndex(const std::string& word, int& value)
{
    std::istringstream in(word);
    return (in >> value) && in.eof();
}

std::string FormatHints()
{
    return "colour " + FormatPoints(ColourBlastHints) + "\nline " + FormatPoints(LineBlastHints) +
           "\nsquare " + FormatPoints(SquareBlastHints) + "\n";
}

POINT CellPoint(const Board& board, int index)
{
    if (index < 0) {
        return POINT{-1, -1};
    }
    return POINT{board[index].x, board[index].y};
}

std::string Search(const BoardText& parsed)
{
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
    ColourBlastHints.clear();
    LineBlastHints.clear();
    SquareBlastHints.clear();
    Board copy = parsed.board;
    Engine::SwapCells(copy, second, first);
    const int score = Engine::EvaluateSwap(copy, depth, first, second);
    return "score " + std::to_string(score) + "\n" + FormatBoardText(copy) + FormatHints();
}

} // namespace

bool RunSolveCommand(const std::vector<std::string>& args, std::string_view input, std::string& output,
                     std::string& error)
{
    const bool search = args.size() == 1 && args[0] == "search";
    int first = 0;
    int second = 0;
    int depth = 0;
    const bool evaluate = args.size() == 4 && args[0] == "evaluate" && ParseIndex(args[1], first) &&
                          ParseIndex(args[2], second) && ParseIndex(args[3], depth);
    if (!search && !evaluate) {
        error = "usage: tessaro-solve search | evaluate FIRST SECOND DEPTH  (board on standard input)";
        return false;
    }
    if (evaluate && (!Engine::IsOnBoard(static_cast<std::uint32_t>(first)) ||
                     !Engine::IsOnBoard(static_cast<std::uint32_t>(second)))) {
        error = "FIRST and SECOND must be cell indices 0 to 80";
        return false;
    }
    // The search evaluates its first move at depth 0 and two look-ahead plies at 1 and 2.
    if (evaluate && (depth < 0 || depth > kDeepestPly)) {
        error = "DEPTH must be 0 to " + std::to_string(kDeepestPly) + ", the plies the search evaluates";
        return false;
    }
    BoardText parsed;
    if (!ParseBoardText(input, parsed, error)) {
        return false;
    }
    ResetSolverState();
    output = search ? Search(parsed) : Evaluate(parsed, first, second, depth);
    return true;
}
