// tessaro-bench [N]: a three-ply search (no moves-left limit) over fixed, seeded boards on
// one thread. Prints each board's time, the median and maximum, and the total number of
// evaluations: a signature that changes only when the solver's behaviour changes.
// An argument that is not understood ends it with status 2 and the reason on standard error.
#include "bench/solver/bench_boards.h"
#include "solver/engine.h"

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

} // namespace

// An optional argument limits the run to the first N boards (for profiling).
int main(int argc, char** argv)
{
    std::vector<BenchBoard> boards = MakeBenchBoards();
    std::size_t boardCount = boards.size();
    bool countGiven = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (!countGiven && ParseCount(arg, 1, boards.size(), boardCount)) {
            countGiven = true;
            continue;
        }
        std::fprintf(stderr,
                     "tessaro-bench: argument %d \"%s\" is not understood\n"
                     "usage: tessaro-bench [N]  (N: only the first 1 to %zu boards)\n",
                     k, argv[k], boards.size());
        return 2;
    }
    boards.resize(boardCount);
    std::vector<double> times;
    std::uint64_t totalEvaluations = 0;
    double totalSeconds = 0;

    std::printf("%-6s %-10s %10s %12s %10s %8s\n", "board", "kind", "ms", "evaluations", "total", "move");
    for (std::size_t n = 0; n < boards.size(); ++n) {
        const auto start = std::chrono::steady_clock::now();
        const BenchSearch search = SearchBenchBoard(boards[n].board);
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
    std::printf("median ms    %.2f\n", median);
    std::printf("maximum ms   %.2f\n", sorted.back());
    std::printf("evaluations  %llu\n", static_cast<unsigned long long>(totalEvaluations));
    std::printf("evals/s      %.0f\n",
                totalSeconds > 0 ? static_cast<double>(totalEvaluations) / totalSeconds : 0.0);
    return 0;
}
