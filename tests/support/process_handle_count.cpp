/*
 * Counts the kernel handles held by the current process. ProcessHandleCount asks
 * GetProcessHandleCount first and returns any nonzero answer. If that call fails or answers zero,
 * it falls back to CountFromSystemList. The fallback fetches the system-wide handle list through
 * NtQuerySystemInformation and counts the entries whose owner id equals this process's id. It
 * returns 0 when the query ends with any status other than success.
 */
#include "tests/support/process_handle_count.h"

#include <winternl.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

// One entry of the SystemHandleInformation list.
struct HandleEntry {
    ULONG ownerProcessId;
    UCHAR objectType;
    UCHAR flags;
    USHORT handle;
    PVOID object;
    ACCESS_MASK access;
};

DWORD CountFromSystemList()
{
    // Starts at 64 KiB and doubles on each kInfoLengthMismatch answer, so the loop ends once the
    // whole list fits or another status comes back.
    std::vector<std::uint8_t> buffer(1 << 16);
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), nullptr)) ==
           kInfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return 0;
    ULONG entries = 0;
    std::memcpy(&entries, buffer.data(), sizeof entries);
    // The entries follow the count at pointer alignment.
    const auto* entry = reinterpret_cast<const HandleEntry*>(buffer.data() + sizeof(void*));
    const DWORD self = GetCurrentProcessId();
    DWORD count = 0;
    for (ULONG i = 0; i < entries; ++i)
        if (entry[i].ownerProcessId == self)
            ++count;
    return count;
}

} // namespace

DWORD ProcessHandleCount()
{
    DWORD reported = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &reported) && reported != 0)
        return reported;
    return CountFromSystemList();
}

} // namespace testing_support
