#include "practice_game_process.h"

#include "tests/support/test_window.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindGameTop(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (owner == search->processId && std::string(className) == "Chrome_WidgetWin_1" &&
        IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

PracticeGameProcess::PracticeGameProcess(std::uint32_t seed, int moves)
{
    static int started = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    stateFile_ = std::string(temp) + "tessaro_practice_" + std::to_string(GetCurrentProcessId()) + "_" +
                 std::to_string(++started) + ".txt";
    DeleteFileA(stateFile_.c_str());

    const std::string exe = ProgramFolder() + "PracticeGame.exe";
    std::string command = "\"" + exe + "\" --seed " + std::to_string(seed) + " --moves " +
                          std::to_string(moves) + " --state \"" + stateFile_ + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    WindowSearch search{process_.dwProcessId, nullptr};
    testing_support::PumpUntil(
        [&] {
            EnumWindows(FindGameTop, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        15000);
    top_ = search.found;
    if (top_ != nullptr)
        view_ = FindWindowExA(top_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
}

PracticeGameProcess::~PracticeGameProcess()
{
    if (process_.hProcess != nullptr) {
        if (top_ != nullptr)
            PostMessageA(top_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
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

POINT PracticeGameProcess::WindowPointOfView(POINT viewPoint) const
{
    RECT frame{};
    GetWindowRect(top_, &frame);
    POINT onScreen = viewPoint;
    ClientToScreen(view_, &onScreen);
    return {onScreen.x - frame.left, onScreen.y - frame.top};
}
