/*
 * Builds screen statuses: the all-absent starting string, the slots that a recognised screen
 * marks, and the choice between two board readings.
 */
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

void MarkScreenSlots(int kind, ScreenStatus& status, const ButtonShowing& buttonShowing)
{
    const ScreenKindRow* row = FindScreenKindRow(kind);
    if (row == nullptr)
        return;
    // Rows without button templates always show their slots, so the next screen marks 8 and 11
    // outright; rows with templates let the callback answer for each slot.
    for (const int slot : row->slots)
        status[static_cast<std::size_t>(slot)] =
            row->button.templates.empty() ? kSlotShowing : buttonShowing(row->button, slot);
}

void KeepBetterReading(Board& reading, Board& best)
{
    if (CountKnownCells(reading) >= CountKnownCells(best))
        best = reading;
    else
        reading = best;
}
