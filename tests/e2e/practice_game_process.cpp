#include "practice_game_process.h"

#include "tests/practice-game/practice_layout.h"
#include "tests/practice-game/practice_window.h"
#include "tests/support/mouse_input.h"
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

PracticeGameProcess::PracticeGameProcess(std::uint32_t seed, int moves, POINT at, SIZE view, int popUps,
                                         DWORD markerMs)
    : stateFile_(NewStateFile()),
      process_(ProgramFolder() + "PracticeGame.exe",
               "--seed " + std::to_string(seed) + " --moves " + std::to_string(moves) + " --popups " +
                   std::to_string(popUps) + " --state \"" + stateFile_ + "\" --at " + std::to_string(at.x) +
                   " " + std::to_string(at.y) + " --view " + std::to_string(view.cx) + " " +
                   std::to_string(view.cy) +
                   (markerMs == 0 ? "" : " --marker-ms " + std::to_string(markerMs)))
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

namespace {

// How long a read waits for the file while the game replaces it.
constexpr DWORD kReplacedFileMs = 2000;

// The state file's lines as (key, rest of the line) pairs, in order. While the game replaces
// the file a read can find none: the read is tried again for a short while.
std::vector<std::pair<std::string, std::string>> StateLines(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> lines;
    testing_support::PumpUntil(
        [&] {
            std::ifstream file(path);
            for (std::string line; std::getline(file, line);) {
                const std::size_t space = line.find(' ');
                if (space != std::string::npos)
                    lines.emplace_back(line.substr(0, space), line.substr(space + 1));
            }
            return !lines.empty();
        },
        kReplacedFileMs);
    return lines;
}

} // namespace

std::map<std::string, std::string> PracticeGameProcess::State() const
{
    std::map<std::string, std::string> state;
    for (auto& [key, value] : StateLines(stateFile_))
        state[key] = value;
    return state;
}

std::vector<std::string> PracticeGameProcess::Records(const std::string& key) const
{
    std::vector<std::string> records;
    for (auto& [name, value] : StateLines(stateFile_))
        if (name == key)
            records.push_back(value);
    return records;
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

bool PracticeGameProcess::Reload()
{
    const int reloads = StateNumber("reloads");
    // The toolbar's reload button, in the game window's client area.
    const RECT& button = practice_layout::kReloadButton;
    const LPARAM at = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    PostMessageA(top_, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(top_, WM_LBUTTONUP, 0, at);
    return WaitForState(
        [&](const std::map<std::string, std::string>& state) {
            const auto found = state.find("reloads");
            return found != state.end() && std::atoi(found->second.c_str()) > reloads;
        },
        testing_support::kDeadlineMs);
}

bool PracticeGameProcess::EarlierInputArrived() const
{
    // Of two points the one the pointer is not at: a move to where it is would not reach the game.
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(view_, &pointer);
    const POINT quiet = kQuietViewPoint;
    const POINT at = pointer.x == quiet.x && pointer.y == quiet.y ? POINT{quiet.x + 2, quiet.y} : quiet;
    POINT onScreen = at;
    ClientToScreen(view_, &onScreen);
    testing_support::MoveMouseTo(onScreen);
    const std::string there = std::to_string(at.x) + " " + std::to_string(at.y);
    return testing_support::PumpUntil([&] { return State()["pointer"] == there; });
}

void PracticeGameProcess::EndMarkerTime() const
{
    PostMessageA(top_, kMarkerTimeUpMessage, 0, 0);
}

bool PracticeGameProcess::Close(DWORD timeoutMs)
{
    PostMessageA(top_, WM_CLOSE, 0, 0);
    return process_.WaitForExit(timeoutMs);
}

POINT PracticeGameProcess::WindowPointOfView(POINT viewPoint) const
{
    RECT frame{};
    GetWindowRect(top_, &frame);
    POINT onScreen = viewPoint;
    ClientToScreen(view_, &onScreen);
    return {onScreen.x - frame.left, onScreen.y - frame.top};
}
