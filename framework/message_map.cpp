/*
 * Dispatch walks the chained tables from the most derived class's table to the base's and runs the
 * first matching entry whose handler reports the message handled. OnCmdMsg reuses this path by
 * packing the id and notification code into a WM_COMMAND. The root table is empty and has a null
 * base, which ends every walk.
 */
#include "framework/message_map.h"

bool EntryMatches(const MessageEntry& entry, UINT message, WPARAM wParam)
{
    if (entry.message != message)
        return false;
    // Messages other than WM_COMMAND match on the message alone; raw entries match every command.
    if (message != WM_COMMAND || entry.anyCommand)
        return true;
    const UINT id = LOWORD(wParam);
    // For example, MAKEWPARAM(1003, 0) matches an entry whose notifyCode is 0 and whose id range
    // is 1003 to 1003.
    return HIWORD(wParam) == entry.notifyCode && id >= entry.firstId && id <= entry.lastId;
}

bool CCmdTarget::DispatchToHandlers(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageEntry& entry = map->entries[i];
            // A handler that returns false lets the search go on to later entries and to the base
            // tables.
            if (EntryMatches(entry, message, wParam) && entry.handler(*this, wParam, lParam, result))
                return true;
        }
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT notifyCode)
{
    LRESULT ignored = 0;
    return DispatchToHandlers(WM_COMMAND, MAKEWPARAM(id, notifyCode), 0, ignored);
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    static const MessageMap root{nullptr, nullptr, 0};
    return &root;
}
