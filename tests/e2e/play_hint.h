// Tessaro.exe's "Play Hint" pressed with real input until a run of it has played a swap in the
// practice game.
#pragma once

#include "dialog_face.h"
#include "practice_game_process.h"

// A press can come to nothing (the program still finding the game area takes no press, or
// gives the run up without a move), so Play Hint is pressed again, but only while no run goes
// (the dialog enables the button exactly then) and once every click of the last run has
// reached the game without a swap. True when a run has ended with a new swap in the game,
// all its clicks logged; false when none did, or a run did not end.
[[nodiscard]] bool PlayHintPlaysASwap(const DialogFace& face, const PracticeGameProcess& game);
