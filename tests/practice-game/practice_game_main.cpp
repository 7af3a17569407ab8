// PracticeGame.exe: a stand-in for a browser showing the match-three game, for the end-to-end
// tests and the demo. See practice_options.h for its command line.
#include "practice_options.h"
#include "practice_window.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::string> args(__argv + 1, __argv + __argc);
    const std::optional<PracticeOptions> options = ParsePracticeOptions(args);
    if (!options)
        return 2;
    PracticeWindow game(*options);
    if (!game.Create(instance))
        return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
