// tessaro-pass-bench [--commit ID] [--passes N] [--seed N]: whole reading passes
// (GameScreen::Analyse) against the practice game, run in its own process as a browser
// stand-in on the board screen. It times N located passes (the game area known, the search
// around the last hit) and N cold passes (the location forgotten before each, so the passes
// walk the six search regions and find the board in one of them), and prints per kind the
// median and maximum wall time and the CPU time per pass of this thread and of this process
// (GetThreadTimes, GetProcessTimes: the X server and the wineserver are not included). Every
// located pass must read the same whole board as the passes before the timing; the program
// fails when one does not.
// Run it under Wine on a 24-bit display: bench/pass/run builds it and passes the commit.
#include "state/app_state.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"
#include "solver/solver_state.h"
#include "tests/support/test_window.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string commit = "(not given)";
    int passes = 60;
    unsigned seed = 7;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (arg == "--commit")
            options.commit = value;
        else if (arg == "--passes")
            options.passes = std::atoi(value);
        else if (arg == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else
            return false;
    }
    return options.passes >= 1;
}

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path);
    return file.substr(0, file.find_last_of("\\/") + 1);
}

// The practice game in its own process, closed (or ended) when this object goes.
class PracticeGame {
  public:
    explicit PracticeGame(unsigned seed)
    {
        const std::string exe = ProgramFolder() + "PracticeGame.exe";
        std::string command = "\"" + exe + "\" --seed " + std::to_string(seed) + " --moves 50";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process_))
            process_ = {};
    }
    ~PracticeGame()
    {
        if (process_.hProcess == nullptr)
            return;
        if (window_ != nullptr)
            PostMessageA(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    PracticeGame(const PracticeGame&) = delete;
    PracticeGame& operator=(const PracticeGame&) = delete;

    // Waits for the game's browser-like window.
    [[nodiscard]] bool WaitForWindow()
    {
        return process_.hProcess != nullptr && testing_support::PumpUntil([&] {
                   EnumWindows(&PracticeGame::FindWindowOfProcess, reinterpret_cast<LPARAM>(this));
                   return window_ != nullptr;
               });
    }

  private:
    static BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM parameter)
    {
        auto* game = reinterpret_cast<PracticeGame*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char className[64] = {};
        GetClassNameA(window, className, sizeof className);
        if (owner == game->process_.dwProcessId && std::string(className) == "Chrome_WidgetWin_1" &&
            IsWindowVisible(window)) {
            game->window_ = window;
            return FALSE;
        }
        return TRUE;
    }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

double NowMs()
{
    static const double ticksPerMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / ticksPerMs;
}

double Ms(FILETIME t)
{
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
           10000.0;
}

// User plus kernel time of this thread and of this process, in milliseconds.
struct CpuTimes {
    double thread = 0;
    double process = 0;
};

CpuTimes CpuNow()
{
    FILETIME created, exited, kernel, user;
    CpuTimes times;
    if (GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        times.thread = Ms(kernel) + Ms(user);
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        times.process = Ms(kernel) + Ms(user);
    return times;
}

std::string BoardDigits(const Board& board)
{
    std::string digits;
    for (int index = 0; index < board.size(); ++index)
        digits += static_cast<char>('0' + board[index].colour);
    return digits;
}

struct Series {
    const char* name;
    std::vector<double> ms;
    CpuTimes cpu;
    int boardPasses = 0; // passes that recognised the board screen
};

void Report(const Series& s)
{
    std::vector<double> sorted = s.ms;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("%-8s passes %3zu  median %7.2f ms  max %7.2f ms  min %7.2f ms  CPU/pass thread %6.2f ms  "
                "process %6.2f ms  board seen %d\n",
                s.name, n, median, sorted.back(), sorted.front(), s.cpu.thread / static_cast<double>(n),
                s.cpu.process / static_cast<double>(n), s.boardPasses);
}

// Runs `passes` analyses, `before` ahead of each (untimed). With `board`, fails on a pass that
// does not read that board.
bool RunSeries(Series& series, GameScreen& screen, int passes, const std::string* board, void (*before)())
{
    const CpuTimes start = CpuNow();
    for (int pass = 0; pass < passes; ++pass) {
        before();
        const double t0 = NowMs();
        (void)screen.Analyse();
        series.ms.push_back(NowMs() - t0);
        if (ScreenKind == kBoardScreenKind)
            ++series.boardPasses;
        if (board != nullptr && (ScreenKind != kBoardScreenKind || BoardDigits(RecognisedBoard) != *board)) {
            std::fprintf(stderr, "%s pass %d did not read the board read before\n", series.name, pass);
            return false;
        }
    }
    const CpuTimes end = CpuNow();
    series.cpu = CpuTimes{end.thread - start.thread, end.process - start.process};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: tessaro-pass-bench [--commit ID] [--passes N] [--seed N]\n");
        return 2;
    }
    PracticeGame game(options.seed);
    if (!game.WaitForWindow()) {
        std::fprintf(stderr, "the practice game did not start\n");
        return 1;
    }

    InitEmptyScreenStatus();
    GameScreen screen;
    // The first pass loads what a program loads once. Then passes until the board has been
    // read alike three times in a row: the game has drawn it whole.
    const double firstStart = NowMs();
    (void)screen.Analyse();
    const double firstMs = NowMs() - firstStart;
    std::string board;
    int alike = 0;
    const bool settled = testing_support::PumpUntil([&] {
        (void)screen.Analyse();
        const std::string reading = ScreenKind == kBoardScreenKind ? BoardDigits(RecognisedBoard) : "";
        alike = !reading.empty() && reading == board ? alike + 1 : 0;
        board = reading;
        return alike >= 2;
    });
    if (!settled) {
        std::fprintf(stderr, "the board screen was not read\n");
        return 1;
    }

    Series located{"located", {}, {}, 0};
    Series cold{"cold", {}, {}, 0};
    // Located: each pass searches the 51 x 51 pixels around the last hit and reads the board.
    if (!RunSeries(located, screen, options.passes, &board, [] {}))
        return 1;
    // Cold: the location forgotten before each pass, which searches the next of the six regions.
    if (!RunSeries(cold, screen, options.passes, nullptr, [] { AreaFound = 0; }))
        return 1;

    std::printf("tessaro-pass-bench  commit %s  practice game seed %u\n", options.commit.c_str(),
                options.seed);
    std::printf("first pass (loads the templates) %.2f ms\n", firstMs);
    Report(located);
    Report(cold);
    return 0;
}
