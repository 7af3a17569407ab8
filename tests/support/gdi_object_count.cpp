/*
 * Counts the current process's GDI objects for leak checks. GetGuiResources answers first. Only
 * when it reports 0 does CountFromHandleTable walk the shared GDI handle table, reached through
 * the process environment block. That walk counts the in-use cells owned by this process or
 * carrying owner id 0.
 */
#include "tests/support/gdi_object_count.h"

#include <winternl.h>

#include <cstdint>
#include <cstring>

namespace testing_support {

namespace {

struct HandleCell {
    std::uint64_t object;
    std::uint16_t processId;
    std::uint16_t count;
    std::uint16_t upper;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
// Indexing table[i] relies on this exact 24-byte cell size; any other size would read shifted
// cells.
static_assert(sizeof(HandleCell) == 24);

constexpr std::size_t kHandleTableCells = 0x10000;
constexpr std::size_t kPebHandleTableOffset = 0xF8; // x64

const HandleCell* SharedHandleTable()
{
    PROCESS_BASIC_INFORMATION info{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof(info),
                                  nullptr) != 0)
        return nullptr;
    const auto* peb = reinterpret_cast<const std::uint8_t*>(info.PebBaseAddress);
    const HandleCell* table = nullptr;
    // memcpy reads the table pointer stored at that offset without assuming how it is aligned.
    std::memcpy(&table, peb + kPebHandleTableOffset, sizeof(table));
    return table;
}

DWORD CountFromHandleTable()
{
    const HandleCell* table = SharedHandleTable();
    if (table == nullptr)
        return 0;
    // Wine's table is the process's own and leaves the owner id 0.
    const auto self = static_cast<std::uint16_t>(GetCurrentProcessId());
    DWORD count = 0;
    for (std::size_t i = 0; i < kHandleTableCells; ++i)
        if (table[i].type != 0 && (table[i].processId == self || table[i].processId == 0))
            ++count;
    return count;
}

} // namespace

DWORD GdiObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // A reported 0 is taken as no answer, so the table walk runs instead.
    return reported != 0 ? reported : CountFromHandleTable();
}

} // namespace testing_support
