// Fuzz target: the solve tool's board text and its commands.
//
// Input: the first line holds the command's arguments, the rest is the board text.
// Properties, besides no crash, leak or undefined behaviour:
//   - a refused text says why, naming the line;
//   - a reason is one line of printable ASCII of bounded length, whatever bytes the input holds
//     (a word in it is cut and escaped), so no input floods or drives a terminal;
//   - a board that parses prints as text that parses back to the same cells and prints the
//     same again (print-parse round trip);
//   - a command either answers or gives a reason, never both.
// A search runs only on boards with one move left (one ply): a full three-ply search of a
// board of special pieces takes minutes, and its deeper plies repeat the same evaluation.
#include "fuzz/fuzz_check.h"
#include "solver/solver_state.h"
#include "tools/solve/board_text.h"
#include "tools/solve/solve_command.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every field of a cell but its position, which comes from the anchor, not from the tokens.
bool SameContent(const mainType& a, const mainType& b)
{
    constexpr std::uint8_t mainType::*kFlags[] = {
        &mainType::movableObstacle, &mainType::spareFlag5,  &mainType::fixedObstacle, &mainType::blastsColumn,
        &mainType::blastsRow,       &mainType::spareFlag9,  &mainType::marked,        &mainType::locked,
        &mainType::sinker,          &mainType::colourBlast, &mainType::underlay,      &mainType::squareBlast,
        &mainType::lineBlast,
    };
    for (const auto flag : kFlags) {
        if (a.*flag != b.*flag) {
            return false;
        }
    }
    return a.colour == b.colour;
}

// The longest reason: a fixed text, a line number and one word of 40 bytes, each written as a
// four-byte escape.
constexpr std::size_t kLongestReason = 300;

void CheckReason(const std::string& reason)
{
    Require(!reason.empty() && reason.size() <= kLongestReason, "a reason is short");
    for (const char ch : reason) {
        Require(ch >= 0x20 && ch <= 0x7E, "a reason is one line of printable ASCII");
    }
}

void CheckRoundTrip(const Board& board)
{
    const std::string printed = FormatBoardText(board);
    BoardText again;
    std::string error;
    Require(ParseBoardText(printed, again, error), "a printed board parses");
    for (int k = 0; k < Board::kCells; ++k) {
        Require(SameContent(board[k], again.board[k]), "a printed board parses to the same cells");
    }
    Require(FormatBoardText(again.board) == printed, "a reparsed board prints the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A search on this thread alone: helper threads would make the coverage that steers the
    // next inputs differ from run to run.
    SearchThreads = 1;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view argumentLine = input.substr(0, lineEnd);
    const std::string_view text =
        lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);

    BoardText parsed;
    std::string error;
    const bool isBoard = ParseBoardText(text, parsed, error);
    if (isBoard) {
        CheckRoundTrip(parsed.board);
    } else {
        Require(error.rfind("line ", 0) == 0, "a refused text names the line");
        CheckReason(error);
    }

    const std::vector<std::string> args = SplitWords(argumentLine);
    if (!args.empty() && args[0] == "search" && isBoard && parsed.movesLeft != 1) {
        return 0;
    }
    std::string output;
    error.clear();
    if (RunSolveCommand(args, text, output, error)) {
        Require(!output.empty(), "an answered command prints its answer");
    } else {
        Require(!error.empty() && output.empty(), "a refused command gives a reason and no answer");
        CheckReason(error);
    }
    return 0;
}
