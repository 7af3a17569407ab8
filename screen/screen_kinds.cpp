/*
 * Finds a screen kind's row by scanning kScreenKinds in order.
 */
#include "screen/screen_kinds.h"

const ScreenKindRow* FindScreenKindRow(int kind)
{
    for (const ScreenKindRow& row : kScreenKinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}
