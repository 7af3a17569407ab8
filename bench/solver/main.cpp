// tessaro-bench [N] [--threads T]: a three-ply search (no moves-left limit) over fixed, seeded
// boards, each search's first ply spread over T threads (default 0: one per core; 1 searches
// on one thread). Prints each board's time, the median and maximum, and the total number of
// evaluations: a signature that changes only when the solver's behaviour changes, whatever T.
// An argument that is not understood ends it with status 2 and one line on standard error that
// names it.
#include "bench/solver/bench_boards.h"
#include "solver/engine.h"
#include "tools/solve/shown_word.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A whole decimal number from low to high, nothing before or after it.
bool ParseCount(std::string_view text, std::size_t low, std::size_t high, std::size_t& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc{} && stop == end && value >= low && value <= high;
}

struct BenchArguments {
    std::size_t boardCount = 0;
    std::size_t threads = 0; // 0: one per core
};

constexpr std::size_t kMostThreads = 1024;

// Reads [N] [--threads T]; false with one line naming the argument that is not understood.
bool ReadArguments(const std::vector<std::string_view>& args, std::size_t boardCount,
                   BenchArguments& read, std::string& error)
{
    read.boardCount = boardCount;
    bool countGiven = false;
    bool threadsGiven = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const auto refuse = [&](std::size_t index, const std::string& reason) {
            error = "argument " + std::to_string(index + 1) + " \"" + ShowWord(args[index]) + "\" " + reason;
            return false;
        };
        if (args[k] == "--threads") {
            if (threadsGiven) {
                return refuse(k, "is given twice");
            }
            if (k + 1 == args.size()) {
                return refuse(k, "needs a thread count after it, 1 to " + std::to_string(kMostThreads));
            }
            if (!ParseCount(args[k + 1], 1, kMostThreads, read.threads)) {
                return refuse(k + 1, "is not a thread count 1 to " + std::to_string(kMostThreads));
            }
            threadsGiven = true;
            ++k;
            continue;
        }
        if (countGiven) {
            return refuse(k, "is a second board count");
        }
        if (!ParseCount(args[k], 1, boardCount, read.boardCount)) {
            return refuse(k, "is not a board count 1 to " + std::to_string(boardCount));
        }
        countGiven = true;
    }
    return true;
}

} // namespace

// An optional argument limits the run to the first N boards (for profiling).
int main(int argc, char** argv)
{
    std::vector<BenchBoard> boards = MakeBenchBoards();
    BenchArguments arguments;
    std::string error;
    if (!ReadArguments(std::vector<std::string_view>(argv + 1, argv + argc), boards.size(), arguments, error)) {
        std::fprintf(stderr, "tessaro-bench: %s; usage: tessaro-bench [N] [--threads T]\n", error.c_str());
        return 2;
    }
    const std::size_t boardCount = arguments.boardCount;
    const std::size_t threads = arguments.threads;
    boards.resize(boardCount);
    std::vector<double> times;
    std::uint64_t totalEvaluations = 0;
    double totalSeconds = 0;

    std::printf("%-6s %-10s %10s %12s %10s %8s\n", "board", "kind", "ms", "evaluations", "total", "move");
    for (std::size_t n = 0; n < boards.size(); ++n) {
        const auto start = std::chrono::steady_clock::now();
        const BenchSearch search = SearchBenchBoard(boards[n].board, static_cast<int>(threads));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        times.push_back(elapsed.count() * 1000.0);
        totalSeconds += elapsed.count();
        totalEvaluations += search.evaluations;
        std::printf("%-6zu %-10s %10.2f %12llu %10d %4d,%-3d\n", n, boards[n].kind.c_str(), times.back(),
                    static_cast<unsigned long long>(search.evaluations), search.total, search.move.first,
                    search.move.second);
    }

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    std::printf("\nboards       %zu\n", boards.size());
    std::printf("threads      %s\n", threads == 0 ? "one per core" : std::to_string(threads).c_str());
    std::printf("median ms    %.2f\n", median);
    std::printf("maximum ms   %.2f\n", sorted.back());
    std::printf("evaluations  %llu\n", static_cast<unsigned long long>(totalEvaluations));
    std::printf("evals/s      %.0f\n",
                totalSeconds > 0 ? static_cast<double>(totalEvaluations) / totalSeconds : 0.0);
    return 0;
}
