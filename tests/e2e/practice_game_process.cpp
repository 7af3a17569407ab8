#include "practice_game_process.h"

#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// A state file of this test process's own, fresh for each game.
std::string NewStateFile()
{
    static int started = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "tessaro_practice_" + std::to_string(GetCurrentProcessId()) +
                             "_" + std::to_string(++started) + ".txt";
    DeleteFileA(path.c_str());
    return path;
}

} // namespace

PracticeGameProcess::PracticeGameProcess(std::uint32_t seed, int moves, POINT at, SIZE view)
    : stateFile_(NewStateFile()),
      process_(ProgramFolder() + "PracticeGame.exe",
               "--seed " + std::to_string(seed) + " --moves " + std::to_string(moves) + " --state \"" +
                   stateFile_ + "\" --at " + std::to_string(at.x) + " " + std::to_string(at.y) + " --view " +
                   std::to_string(view.cx) + " " + std::to_string(view.cy))
{
    top_ = process_.WaitForWindow("Chrome_WidgetWin_1", 15000);
    if (top_ != nullptr)
        view_ = FindWindowExA(top_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
}

PracticeGameProcess::~PracticeGameProcess()
{
    // A picture of the screen while the game still shows, for a test that failed.
    if (::testing::Test::HasFailure())
        SaveScreenPicture(::testing::UnitTest::GetInstance()->current_test_info()->name());
    DeleteFileA(stateFile_.c_str());
}

std::map<std::string, std::string> PracticeGameProcess::State() const
{
    std::map<std::string, std::string> state;
    std::ifstream file(stateFile_);
    std::string key;
    std::string value;
    while (file >> key >> value)
        state[key] = value;
    return state;
}

int PracticeGameProcess::StateNumber(const std::string& key) const
{
    const auto state = State();
    const auto found = state.find(key);
    return found == state.end() ? -1 : std::atoi(found->second.c_str());
}

bool PracticeGameProcess::WaitForState(
    const std::function<bool(const std::map<std::string, std::string>&)>& done, DWORD timeoutMs) const
{
    return testing_support::PumpUntil([&] { return done(State()); }, timeoutMs);
}

bool PracticeGameProcess::WaitUntilShown(DWORD timeoutMs) const
{
    return testing_support::PumpUntil(
        [&] {
            RECT view{};
            GetClientRect(view_, &view);
            const auto state = State();
            const auto shown = state.find("shown");
            return shown != state.end() &&
                   shown->second == std::to_string(view.right) + "x" + std::to_string(view.bottom);
        },
        timeoutMs);
}

POINT PracticeGameProcess::WindowPointOfView(POINT viewPoint) const
{
    RECT frame{};
    GetWindowRect(top_, &frame);
    POINT onScreen = viewPoint;
    ClientToScreen(view_, &onScreen);
    return {onScreen.x - frame.left, onScreen.y - frame.top};
}
