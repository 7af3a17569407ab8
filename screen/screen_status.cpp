#include "screen/screen_status.h"

#include "screen/board_reading.h"
#include "screen/button_layout.h"
#include "screen/screen_state.h"

void InitEmptyScreenStatus()
{
    EmptyScreenStatus.clear();
    for (int slot = 0; slot < ButtonSlotCount; ++slot)
        EmptyScreenStatus += kSlotAbsent;
}

void MarkScreenSlots(int kind, ScreenStatus& status, const std::function<char(int slot)>& buttonShowing)
{
    const auto set = [&](int slot, char value) { status[static_cast<std::size_t>(slot)] = value; };
    switch (kind) {
    case 1:
        set(1, buttonShowing(1));
        break;
    case 2:
        set(2, buttonShowing(2));
        break;
    case 3:
        set(3, kSlotShowing);
        break;
    case 4:
        set(4, buttonShowing(4));
        break;
    case 5:
        set(5, kSlotShowing);
        break;
    case 6:
        set(6, kSlotShowing);
        break;
    case 7:
        set(7, kSlotShowing);
        break;
    case 8: // the next button also finishes the level
        set(8, kSlotShowing);
        set(11, kSlotShowing);
        break;
    case 9:
        set(9, buttonShowing(9));
        break;
    case 12:
        set(0, kSlotShowing);
        break;
    case 13:
        set(10, buttonShowing(10));
        break;
    default:
        break;
    }
}

void KeepBetterReading(Board& reading, Board& best)
{
    if (CountKnownCells(reading) >= CountKnownCells(best))
        best = reading;
    else
        reading = best;
}
