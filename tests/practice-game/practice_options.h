// The practice game's command line:
//   PracticeGame.exe [--seed N] [--moves N] [--popups N] [--state FILE] [--at X Y] [--view W H]
//                    [--marker-ms N]
// --seed: the first level's board (default 1); --moves: swaps per level (default 20, at least
// 1); --popups: pop-up screens between a level's end and its "next" screen (default 4, 0 to
// 24); --state: a file rewritten after every change with what happened (see StateText);
// --at: the window's top-left screen point (default 0 0); --view: the page view's size at the
// start (default 848 600, the size the screen reader brings a browser's view to);
// --marker-ms: how long the marker screen stays before the game goes on by itself (default
// 2500, 1 to 3600000): a test that reads the marker holds it with a long time, then ends it
// with kMarkerTimeUpMessage (practice_window.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PracticeOptions {
    std::uint32_t seed = 1;
    int moves = 20;
    int popUps = 4;
    std::string stateFile;
    int left = 0;
    int top = 0;
    int viewWidth = 848;
    int viewHeight = 600;
    unsigned markerMs = 2500;
};

// Empty on an unknown option or a missing or malformed value.
[[nodiscard]] std::optional<PracticeOptions> ParsePracticeOptions(const std::vector<std::string>& args);
