// The screen status: one character per button slot of the game screen, "X" where that screen
// or button is showing and "." elsewhere; slot k is ButtonRects[k] and the engine's action k.
#pragma once

#include "screen/screen_kinds.h"
#include "solver/board.h"

#include <functional>
#include <string>

using ScreenStatus = std::string;

inline constexpr char kSlotShowing = 'X';
inline constexpr char kSlotAbsent = '.';

// Fills EmptyScreenStatus with fifteen ".": every analysis starts its result from it.
void InitEmptyScreenStatus();

// Marks the slots that the pop-up screen `kind` shows (its row of kScreenKinds). Screens whose
// button is not always there ask `buttonShowing(check, slot)`, which answers kSlotShowing or
// kSlotAbsent. The board (whose end-game button is tested apart) and the marker screen mark
// nothing.
using ButtonShowing = std::function<char(const ButtonCheck& check, int slot)>;
void MarkScreenSlots(int kind, ScreenStatus& status, const ButtonShowing& buttonShowing);

// Keeps the better of a new reading and the best one since the counters last changed: the
// one with more known cells, the new one on a tie. Both boards hold it afterwards.
void KeepBetterReading(Board& reading, Board& best);
